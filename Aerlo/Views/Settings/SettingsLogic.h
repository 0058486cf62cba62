#pragma once

#include "Model/FanModel.h"
#include "Model/SettingsNavigation.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// The notification permission as the Notifications tab shows it; none while it has not been read yet.
enum class NotificationPermission { notDetermined, denied, authorized, provisional, ephemeral };

constexpr std::array<std::pair<NotificationPermission, const char*>, 5> rawValues(NotificationPermission) {
    return {{{NotificationPermission::notDetermined, "notDetermined"},
             {NotificationPermission::denied, "denied"},
             {NotificationPermission::authorized, "authorized"},
             {NotificationPermission::provisional, "provisional"},
             {NotificationPermission::ephemeral, "ephemeral"}}};
}

// The Settings window's rules: which tabs the sidebar lists, what each tab and page is called, and the texts and
// looks of the rows that change with the model. Tabs and pages cross from QML by their names ("fanControl",
// "diagnose"); a row's look is a map with "symbol", "tint" (a colour name of the Theme), "title", "subtitle"
// and "control". Nothing here keeps state.
class SettingsLogic final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The sidebar: every tab in order, the Live Activity tab only where live activities exist.
    static std::vector<SettingsTab> sidebarTabs(bool liveActivitiesAvailable);
    // Live activities need macOS 27.3 or later; `systemVersion` is worded as "Version 27.3 (Build 27D50)".
    // An unreadable version counts as older.
    static bool liveActivitiesAvailable(const std::optional<std::string>& systemVersion);
    // Exact names only; any other text, in any letter case, gives none.
    static std::optional<SettingsTab> tabFromRawValue(const QString& raw);
    static std::optional<SettingsDestination> destinationFromRawValue(const QString& raw);
    // "K (V)" for each entry, in the dictionary's order.
    static std::vector<std::string> describedKeys(const std::map<std::string, std::string>& dictionary);
    // Whether this version has the tab's page; the others show a page that says so.
    static bool isAvailable(SettingsTab tab);

    static QString title(SettingsTab tab);
    static QString symbol(SettingsTab tab);
    static QString tint(SettingsTab tab);
    static QString title(SettingsDestination destination);

    // "Version 2.1 (45)", with "–" for a part that is missing.
    static QString versionText(const std::optional<std::string>& shortVersion, const std::optional<std::string>& build);
    // "Version 2.1 (45) · 2.2 (46) is available": both texts as given, whatever they hold.
    Q_INVOKABLE static QString availableVersionText(const QString& versionText, const QString& available);
    // Fan Control's mode rows.
    static QString temperatureSubtitle(TemperatureSource source, Responsiveness responsiveness);
    static QString noiseState(bool isCalibrated, std::optional<double> noiseCap);
    static QVariantMap helperRow(FanModel::HelperStatus status);
    static QVariantMap permissionRow(std::optional<NotificationPermission> permission);

    // For QML, by name.
    Q_INVOKABLE QString tabTitle(const QString& tab) const;
    Q_INVOKABLE QString tabSymbol(const QString& tab) const;
    Q_INVOKABLE QString tabTint(const QString& tab) const;
    Q_INVOKABLE bool isTabAvailable(const QString& tab) const;
    Q_INVOKABLE QString destinationTitle(const QString& destination) const;
    // By the helper status's name ("needsApproval") and the permission's ("" while unread).
    Q_INVOKABLE QVariantMap helperRowLook(const QString& status) const;
    Q_INVOKABLE QVariantMap permissionRowLook(const QString& permission) const;
    Q_INVOKABLE QString refusedAddressText() const;
    // The help and legal pages by raw value ("helpCentre"), and the maker's pages opened in the browser.
    Q_INVOKABLE QString webPageTitle(const QString& page) const;
    Q_INVOKABLE QString webPageAddress(const QString& page) const;
    Q_INVOKABLE QVariantMap makerLinks() const;
};

} // namespace aerlo
