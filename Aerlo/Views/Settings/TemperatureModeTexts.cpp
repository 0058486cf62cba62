#include "Views/Settings/TemperatureModeTexts.h"
#include "Model/SourceTitles.h"

#include <QCoreApplication>
#include <QStringList>

namespace aerlo::temperatureModeTexts {

namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::temperatureModeTexts", text); }
QString text(const std::string& value) { return QString::fromStdString(value); }
QString degrees(double celsius, TemperatureUnit unit) { return text(formatTemperature(celsius, unit)); }

QString sourceSentence(TemperatureSource source) {
    switch (source) {
    case TemperatureSource::overall: return tr("Overall shows how warm your Mac is as a whole.");
    case TemperatureSource::cpu: return tr("CPU uses the hottest processor core.");
    default: break;
    }
    const QString name = sourceTitle(source);
    return tr("%1 uses the hottest %1 sensor.").arg(name);
}

QString responsivenessSentence(Responsiveness responsiveness) {
    switch (responsiveness) {
    case Responsiveness::automatic: return tr("Auto is gentle near the target and quick when the temperature is far from it.");
    case Responsiveness::gradual: return tr("Gradual changes speed slowly and quietly; the temperature can drift for longer.");
    case Responsiveness::fast: return tr("Fast holds the temperature tightly; fan speed changes are more noticeable.");
    }
    return {};
}

// The state part of the subtitle; none without a reading (unless an activity is anticipated).
std::optional<QString> stateText(const Status& status) {
    if (status.anticipatedActivity) return tr("Getting ready for %1").arg(text(*status.anticipatedActivity));
    if (!status.reading) return std::nullopt;
    if (status.holdStatusText) return text(*status.holdStatusText);
    const double difference = *status.reading - status.target;
    if (difference > 2) return tr("Cooling down");
    if (difference < -2) return tr("Below target");
    return tr("On target");
}

QString focusName(Responsiveness responsiveness) {
    switch (responsiveness) {
    case Responsiveness::automatic: return tr("Auto for Focus");
    case Responsiveness::gradual: return tr("Gradual for Focus");
    case Responsiveness::fast: return tr("Fast for Focus");
    }
    return {};
}

} // namespace

QString name(Responsiveness responsiveness) {
    switch (responsiveness) {
    case Responsiveness::automatic: return tr("Auto");
    case Responsiveness::gradual: return tr("Gradual");
    case Responsiveness::fast: return tr("Fast");
    }
    return {};
}

QString statusTitle(const Status& status, TemperatureUnit unit) {
    return status.holding ? tr("Holding %1").arg(degrees(status.target, unit)) : tr("Not Holding");
}

QString statusSubtitle(const Status& status) {
    if (!status.holding) return tr("Temperature mode is selected, but macOS is controlling the fans.");
    QStringList parts{sourceTitle(status.source)};
    if (const auto state = stateText(status)) parts.append(*state);
    parts.append(status.focusResponsiveness ? focusName(*status.focusResponsiveness) : name(status.responsiveness));
    return parts.join(QStringLiteral(" · "));
}

QString sourceOption(TemperatureSource source, std::optional<double> reading, TemperatureUnit unit) {
    return sourceTitle(source) + QStringLiteral(" · ") + (reading ? degrees(*reading, unit) : tr("Unavailable"));
}

QString footer(TemperatureSource source, Responsiveness responsiveness, TemperatureUnit unit) {
    const TargetRange range = targetRange(source);
    //: %1 says what the source measures, %4 how the responsiveness behaves; both are whole sentences.
    return tr("%1 Targets from %2 to %3. %4")
        .arg(sourceSentence(source), degrees(range.lower, unit), degrees(range.upper, unit),
             responsivenessSentence(responsiveness));
}

} // namespace aerlo::temperatureModeTexts
