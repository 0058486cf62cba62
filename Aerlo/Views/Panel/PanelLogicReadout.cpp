// The temperature readout, the helper banner and the texts shared by the panels.
#include "Model/SourceTitles.h"
#include "Views/Kit/ViewValues.h"
#include "Views/Panel/PanelLogic.h"

namespace aerlo {

using namespace views;

// The other texts that name a source by its title take it from here, so the panels agree on the
// wording.
QString PanelLogic::sourceName(const QString& key) const {
    return sourceTitle(source(key));
}

QVariantMap PanelLogic::sourceRange(const QString& key) const {
    const auto range = targetRange(source(key));
    // Uses the same "lower" and "upper" keys as fanRange, so a slider can be bound to either in
    // the same way.
    return {{QStringLiteral("lower"), range.lower}, {QStringLiteral("upper"), range.upper}};
}

QString PanelLogic::formatTemperature(const QVariant& celsius, const QString& unitName) const {
    const auto value = reading(celsius);
    if (!value) return noValue;
    // The namespace must be spelled out: inside this method the plain name finds the member, which
    // hides the free function.
    return QString::fromStdString(aerlo::formatTemperature(*value, unit(unitName)));
}

QString PanelLogic::formatPercent(double fraction) const {
    // Labels built in C++ and in QML both come through here, so a limit reads the same on a mark
    // and in the Focus note.
    return percent(fraction);
}

QString PanelLogic::readoutText(const QString& key, const QVariant& celsius, const QString& unitName) const {
    return sourceName(key) + QLatin1Char(' ') + formatTemperature(celsius, unitName);
}

bool PanelLogic::isHot(const QVariant& cpuCelsius) const {
    const auto cpu = reading(cpuCelsius);
    // Always judged by the CPU in Celsius, whatever source or unit the readout shows. Exactly 90
    // is hot, 89.9 is not, and a missing reading is not.
    return cpu && *cpu >= 90;
}

QString PanelLogic::readoutTooltip(const QString& key) const {
    // The overall value is an estimate over many sensors, not one part's temperature, so it gets
    // an explanation of its own.
    if (source(key) == TemperatureSource::overall)
        return tr("Overall temperature: how warm your Mac is as a whole, estimated from all its sensors. "
                  "Change the source in Settings.");
    return tr("%1 temperature. Change the source in Settings.").arg(sourceName(key));
}

QString PanelLogic::focusNote(double focusSpeedLimit) const {
    // A limit of 1 or more holds nothing back, so only a smaller one, such as 0.6, is named as a
    // percentage.
    if (focusSpeedLimit < 1) return tr("Focus is on: fans are limited to %1.").arg(formatPercent(focusSpeedLimit));
    return tr("Focus is on: your Focus settings apply.");
}

// The status arrives as the name of a FanModel::HelperStatus value, from PanelModel::helperStatus.
// The literals below must match those names exactly: after a renaming the code would still
// compile, but that status would show no banner.
QVariantMap PanelLogic::helperBanner(const QString& status, bool systemService) const {
    auto banner = [](const QString& title, const QString& message, const QString& button) {
        return QVariantMap{{QStringLiteral("title"), title},
                           {QStringLiteral("message"), message},
                           {QStringLiteral("button"), button}};
    };
    if (status == QLatin1String("outdated"))
        return banner(tr("Helper Needs Reinstalling"),
                      tr("Aerlo's helper isn't responding. This can happen after Aerlo is moved or updated."),
                      tr("Reinstall Helper"));
    if (status == QLatin1String("notResponding"))
        return banner(tr("Helper Not Responding"),
                      tr("Aerlo's helper has stopped answering. Auto chosen meanwhile applies as soon as it answers "
                         "again."),
                      tr("Reinstall Helper"));
    if (status == QLatin1String("needsApproval"))
        return banner(tr("Approval Required"),
                      tr("Aerlo's helper was not allowed. Ask again, and approve it with an administrator's "
                         "password when you are asked."),
                      tr("Ask Again"));
    // An installation under way keeps the same banner as a missing helper, so it does not vanish
    // the moment the status moves from one to the other. Only this message depends on how the
    // helper is installed, since only the system service asks for a password.
    if (status == QLatin1String("notInstalled") || status == QLatin1String("installing"))
        return banner(tr("Helper Required"),
                      systemService ? tr("Changing fan speeds needs a background helper with administrator rights. "
                                         "You will be asked for an administrator's password to install it.")
                                    : tr("Changing fan speeds needs a background helper, which runs while Aerlo "
                                         "is open."),
                      tr("Install Helper"));
    // Any status not handled above ends here and shows no banner.
    return {};
}

// Ids count from 0 and names from 1, so id 0 is "Fan 1".
QString PanelLogic::fanDisplayName(int id) const { return tr("Fan %1").arg(id + 1); }

QString PanelLogic::fanStatusSentence(const QVariantList& list, bool holdsNoise, bool isHoldingTemperature,
                                      DragGoal goal) const {
    const bool toNoise = goal == DragGoal::noise;
    // The order decides. If no fan is manual, macOS is named whatever the hold flags say; then
    // noise goes before temperature, and Speed mode is what remains once both are ruled out. Each
    // sentence is a complete text of its own, so a translation can order its words freely.
    if (isAutomatic(list))
        return toNoise ? tr("macOS is controlling the fans. Drag to set a target noise.")
                       : tr("macOS is controlling the fans. Drag to set a target temperature.");
    if (holdsNoise)
        return toNoise ? tr("The fans are following Noise mode. Drag to set a target noise instead.")
                       : tr("The fans are following Noise mode. Drag to set a target temperature instead.");
    if (isHoldingTemperature)
        return toNoise ? tr("The fans are following Temperature mode. Drag to set a target noise instead.")
                       : tr("The fans are following Temperature mode. Drag to set a target temperature instead.");
    return toNoise ? tr("The fans are following Speed mode. Drag to set a target noise instead.")
                   : tr("The fans are following Speed mode. Drag to set a target temperature instead.");
}

QString PanelLogic::fanTileSpeed(const QVariant& rpm) const {
    const auto actual = reading(rpm);
    if (!actual) return noValue;
    const QString digits = whole(*actual);
    // Formatting can yield the placeholder too, and that must not be followed by a unit.
    return digits == noValue ? noValue : tr("%1 RPM").arg(digits);
}

} // namespace aerlo
