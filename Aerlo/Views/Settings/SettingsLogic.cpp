/*
 * Supplies the names, symbols, tints and row descriptions that Settings shows for its tabs, pages,
 * helper and notification permission. The typed functions hold the actual tables; the string
 * versions towards the end turn a raw name into its enum value, call those tables and choose a
 * fallback when the name is unknown. Nothing is kept between calls, so results depend on the
 * arguments, fixed constants and the current language. The rows are maps whose control entry is a
 * word naming what stands at the trailing edge, so those words are shared with whoever draws them.
 */
#include "Views/Settings/SettingsLogic.h"
#include "Model/SourceTitles.h"

#include "Platform/JsonCoding.h"
#include "Views/Settings/WebPage.h"
#include "Widgets/LiveActivity.h"

#include <QMetaEnum>

#include <cmath>

namespace aerlo {

// The order is that of the rawValues table, so moving an entry there moves the tab in the sidebar.
// The live activity tab is the one that can be left out.
std::vector<SettingsTab> SettingsLogic::sidebarTabs(bool liveActivitiesAvailable) {
    std::vector<SettingsTab> tabs;
    for (const auto& [tab, raw] : rawValues(SettingsTab{}))
        if (tab != SettingsTab::liveActivity || liveActivitiesAvailable) tabs.push_back(tab);
    return tabs;
}

bool SettingsLogic::liveActivitiesAvailable(const std::optional<std::string>& systemVersion) {
    return liveActivitiesSupported(systemVersion);
}

// A name that matches no tab gives nullopt, and the string versions below rest on that for their
// fallbacks.
std::optional<SettingsTab> SettingsLogic::tabFromRawValue(const QString& raw) {
    return json::fromRawValue<SettingsTab>(raw.toStdString());
}

std::optional<SettingsDestination> SettingsLogic::destinationFromRawValue(const QString& raw) {
    return json::fromRawValue<SettingsDestination>(raw.toStdString());
}

// One text per entry in key order, as the map is sorted: {"b": "2", "a": "1"} gives "a (1)", then
// "b (2)".
std::vector<std::string> SettingsLogic::describedKeys(const std::map<std::string, std::string>& dictionary) {
    std::vector<std::string> texts;
    texts.reserve(dictionary.size());
    for (const auto& [key, value] : dictionary) texts.push_back(key + " (" + value + ")");
    return texts;
}

// Each tab is listed and there is no default, so the compiler can warn when a new tab is missing;
// until it is added here, that tab counts as unavailable. The live activity tab is true here even
// where sidebarTabs leaves it out, as that depends on the system and not on the tab.
bool SettingsLogic::isAvailable(SettingsTab tab) {
    switch (tab) {
    case SettingsTab::general:
    case SettingsTab::fanControl:
    case SettingsTab::liveActivity:
    case SettingsTab::health:
    case SettingsTab::notifications:
    case SettingsTab::widget:
    case SettingsTab::updates:
    case SettingsTab::about: return true;
    }
    return false;
}

// The empty string at the end serves values outside the enum. As in the tables below, the order of
// the cases has no effect on the sidebar.
QString SettingsLogic::title(SettingsTab tab) {
    switch (tab) {
    case SettingsTab::general: return tr("General");
    case SettingsTab::fanControl: return tr("Fan Control");
    case SettingsTab::health: return tr("Health");
    case SettingsTab::widget: return tr("Widget");
    case SettingsTab::liveActivity: return tr("Live Activity");
    case SettingsTab::notifications: return tr("Notifications");
    case SettingsTab::updates: return tr("Updates");
    case SettingsTab::about: return tr("About Aerlo");
    }
    return {};
}

// The symbol is a name for the icon code to look up, not words for the user, so it stays out of
// translation.
QString SettingsLogic::symbol(SettingsTab tab) {
    switch (tab) {
    case SettingsTab::general: return QStringLiteral("gearshape.fill");
    case SettingsTab::fanControl: return QStringLiteral("fan.fill");
    case SettingsTab::health: return QStringLiteral("heart.text.square.fill");
    case SettingsTab::widget: return QStringLiteral("widget.grid.2x1.rectangle.fill");
    case SettingsTab::liveActivity: return QStringLiteral("clock.badge.fill");
    case SettingsTab::notifications: return QStringLiteral("bell.badge.fill");
    case SettingsTab::updates: return QStringLiteral("arrow.triangle.2.circlepath");
    case SettingsTab::about: return QStringLiteral("info.circle.fill");
    }
    return {};
}

QString SettingsLogic::tint(SettingsTab tab) {
    switch (tab) {
    case SettingsTab::general: return QStringLiteral("gray");
    case SettingsTab::fanControl: return QStringLiteral("blue");
    case SettingsTab::health: return QStringLiteral("pink");
    case SettingsTab::widget: return QStringLiteral("teal");
    // The desktop's own blue; the Theme's blue already is the system one.
    case SettingsTab::liveActivity: return QStringLiteral("blue");
    case SettingsTab::notifications: return QStringLiteral("red");
    case SettingsTab::updates: return QStringLiteral("green");
    case SettingsTab::about: return QStringLiteral("indigo");
    }
    return {};
}

// Overload for the pages reached from within a tab; the argument's type picks between this table
// and the one for tabs.
QString SettingsLogic::title(SettingsDestination destination) {
    switch (destination) {
    case SettingsDestination::diagnose: return tr("Diagnose");
    case SettingsDestination::temperatureMode: return tr("Temperature");
    case SettingsDestination::noise: return tr("Noise");
    case SettingsDestination::focus: return tr("Focus");
    case SettingsDestination::overallProfile: return tr("Overall Temperature Profile");
    case SettingsDestination::calibrationRecords: return tr("Calibration Records");
    case SettingsDestination::learningInsights: return tr("Learning & Insights");
    case SettingsDestination::learningData: return tr("Learning Data");
    case SettingsDestination::plusDiagnostics: return tr("Advanced Diagnostics");
    }
    return {};
}

// Either part may be missing and is then shown as a dash: version 2.1 without a build reads
// "Version 2.1 (–)".
QString SettingsLogic::versionText(const std::optional<std::string>& shortVersion, const std::optional<std::string>& build) {
    const auto part = [](const std::optional<std::string>& text) {
        return text ? QString::fromStdString(*text) : QStringLiteral("–");
    };
    return tr("Version %1 (%2)").arg(part(shortVersion), part(build));
}

// Expects versionText to be finished text, such as the result of versionText(). Both parts go in
// with one arg call, so a percent sign and digit in the first can't swallow the second.
QString SettingsLogic::availableVersionText(const QString& versionText, const QString& available) {
    return tr("%1 · %2 is available").arg(versionText, available);
}

// Only the responsiveness is worded here; the source's own title comes from sourceTitle. A value
// outside the enum leaves the part after the dot empty.
QString SettingsLogic::temperatureSubtitle(TemperatureSource source, Responsiveness responsiveness) {
    QString word;
    switch (responsiveness) {
    case Responsiveness::automatic: word = tr("Auto"); break;
    case Responsiveness::gradual: word = tr("Gradual"); break;
    case Responsiveness::fast: word = tr("Fast"); break;
    }
    return sourceTitle(source) + QStringLiteral(" · ") + word;
}

// Calibration is checked first, so a limit left over without a calibration is not mentioned.
QString SettingsLogic::noiseState(bool isCalibrated, std::optional<double> noiseCap) {
    if (!isCalibrated) return tr("Not calibrated");
    // A limit that is not finite reads as no limit. The test must come before the cast below, as
    // turning infinity or a non-number into an integer is undefined in C++.
    if (!noiseCap || !std::isfinite(*noiseCap)) return tr("Calibrated");
    // The fraction is cut off, not rounded: a limit of 6.9 reads "+6 dB".
    return tr("Calibrated · Limit +%1 dB").arg(static_cast<long long>(std::trunc(*noiseCap)));
}

// One row for each helper state. The symbol stays the same throughout; the tint, the words and the
// control tell the states apart. Checking and installing have no subtitle and show a spinner, as
// there is nothing to press until the status moves on.
QVariantMap SettingsLogic::helperRow(FanModel::HelperStatus status) {
    using Status = FanModel::HelperStatus;
    // Titles and subtitles arrive already translated, while the tint and control are fixed ASCII
    // words that must reach the page unchanged.
    const auto row = [](const char* tint, QString title, QString subtitle, const char* control) {
        return QVariantMap{{QStringLiteral("symbol"), QStringLiteral("lock.shield.fill")},
                           {QStringLiteral("tint"), QString::fromLatin1(tint)},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("subtitle"), subtitle},
                           {QStringLiteral("control"), QString::fromLatin1(control)}};
    };
    switch (status) {
    case Status::checking: return row("gray", tr("Checking"), {}, "spinner");
    case Status::ready: return row("green", tr("Installed"), tr("Aerlo can control fan speed."), "uninstall");
    case Status::notInstalled:
        return row("gray", tr("Not Installed"), tr("Fan speed can't be changed until it is installed."), "install");
    case Status::needsApproval:
        // The desktop has no approval page: approving is answering the administrator prompt, asked again here.
        return row("orange", tr("Waiting for Approval"), tr("Approve the helper when your system asks for your password."),
                   "approve");
    // Outdated and not responding offer the same control, "reinstall", and differ only in their
    // words.
    case Status::outdated:
        return row("orange", tr("Needs Reinstalling"),
                   tr("The helper isn't responding. This can happen after Aerlo is moved or updated."), "reinstall");
    case Status::installing: return row("gray", tr("Installing"), {}, "spinner");
    case Status::notResponding:
        return row("orange", tr("Not Responding"),
                   tr("The helper has stopped answering. Aerlo keeps asking it; reinstalling starts it afresh."),
                   "reinstall");
    }
    return {};
}

// Unlike helperRow, the symbol changes with the state too. No permission yet means the answer is
// still awaited, so it gets the checking row.
QVariantMap SettingsLogic::permissionRow(std::optional<NotificationPermission> permission) {
    const auto row = [](const char* symbol, const char* tint, QString title, QString subtitle, const char* control) {
        return QVariantMap{{QStringLiteral("symbol"), QString::fromLatin1(symbol)},
                           {QStringLiteral("tint"), QString::fromLatin1(tint)},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("subtitle"), subtitle},
                           {QStringLiteral("control"), QString::fromLatin1(control)}};
    };
    // Built before the switch because three paths return it: no value, the ephemeral state and a
    // value outside the enum.
    const auto checking = row("bell", "gray", tr("Checking"), {}, "spinner");
    if (!permission) return checking;
    switch (*permission) {
    case NotificationPermission::notDetermined:
        return row("bell", "gray", tr("Not Set Up"), tr("Aerlo hasn't asked to send notifications yet."), "allow");
    case NotificationPermission::denied:
        return row("bell.slash.fill", "red", tr("Not Allowed"),
                   tr("Your desktop has no notification service running, so Aerlo can't show notifications."),
                   "openSettings");
    case NotificationPermission::authorized:
        return row("bell.fill", "red", tr("Allowed"), tr("Aerlo can show notifications."), "chevron");
    case NotificationPermission::provisional:
        return row("bell.fill", "red", tr("Allowed Quietly"),
                   tr("Notifications go straight to Notification Centre without a banner."), "chevron");
    case NotificationPermission::ephemeral: return checking;
    }
    return checking;
}

QString SettingsLogic::tabTitle(const QString& tab) const {
    const auto value = tabFromRawValue(tab);
    return value ? title(*value) : QString();
}

QString SettingsLogic::tabSymbol(const QString& tab) const {
    const auto value = tabFromRawValue(tab);
    return value ? symbol(*value) : QString();
}

// An unknown tab gets gray instead of an empty string, so the caller still has a colour name to
// use. The title and symbol versions return empty text.
QString SettingsLogic::tabTint(const QString& tab) const {
    const auto value = tabFromRawValue(tab);
    return value ? tint(*value) : QStringLiteral("gray");
}

// An unknown name is simply not available; the && keeps the empty optional from being read.
bool SettingsLogic::isTabAvailable(const QString& tab) const {
    const auto value = tabFromRawValue(tab);
    return value && isAvailable(*value);
}

QString SettingsLogic::destinationTitle(const QString& destination) const {
    const auto value = destinationFromRawValue(destination);
    return value ? title(*value) : QString();
}

// Here the name is the enumerator's own spelling, such as "notInstalled", looked up through Qt's
// meta-object, so the enum must stay registered with it. Renaming an enumerator changes which
// strings are accepted.
QVariantMap SettingsLogic::helperRowLook(const QString& status) const {
    bool known = false;
    const int value = QMetaEnum::fromType<FanModel::HelperStatus>().keyToValue(status.toLatin1().constData(), &known);
    // keyToValue returns -1 for an unknown key, so the known flag decides, and such a name shows
    // the checking row.
    return helperRow(known ? FanModel::HelperStatus(value) : FanModel::HelperStatus::checking);
}

// An unknown name becomes nullopt, which permissionRow shows as checking.
QVariantMap SettingsLogic::permissionRowLook(const QString& permission) const {
    return permissionRow(json::fromRawValue<NotificationPermission>(permission.toStdString()));
}

// The qualification is needed: inside this method the bare name would find the method itself and
// not the constant in the namespace.
QString SettingsLogic::refusedAddressText() const { return tr(aerlo::refusedAddressText); }

QString SettingsLogic::webPageTitle(const QString& page) const {
    // Written out so the catalogue carries each title.
    switch (webPageFromRawValue(page.toStdString()).value_or(WebPage(-1))) {
    case WebPage::helpCentre: return tr("Help Centre");
    case WebPage::privacyPolicy: return tr("Privacy Policy");
    case WebPage::termsOfService: return tr("Terms of Service");
    }
    return {};
}

// Shares its lookup with webPageTitle, so a name unknown to one is unknown to the other and both
// give empty text.
QString SettingsLogic::webPageAddress(const QString& page) const {
    const auto value = webPageFromRawValue(page.toStdString());
    return value ? QString::fromStdString(url(*value)) : QString();
}

QVariantMap SettingsLogic::makerLinks() const {
    // The length is passed along with the data, so the conversion doesn't depend on a closing null
    // character.
    const QString site = QString::fromUtf8(makerWebSite.data(), qsizetype(makerWebSite.size()));
    return {{QStringLiteral("website"), site + QStringLiteral("/aerlo/product-page.html")},
            {QStringLiteral("websiteShort"), QString(site).remove(QStringLiteral("https://")) + QStringLiteral("/aerlo")},
            {QStringLiteral("social"), QString::fromUtf8(makerSocialPage.data(), qsizetype(makerSocialPage.size()))},
            {QStringLiteral("socialHandle"), QString::fromUtf8(makerSocialHandle.data(), qsizetype(makerSocialHandle.size()))}};
}

} // namespace aerlo
