#pragma once

#include "Model/UninstallStage.h"
#include "Sensing/HardwareInfo.h"
#include "Views/Health/HealthSettings.h"
#include "Views/Insights/InsightsPresenter.h"
#include "Views/Insights/PlusDiagnosticsPresenter.h"
#include "Views/Noise/CalibrationPresenter.h"
#include "Views/Settings/DiagnoseSettings.h"
#include "Views/Settings/SharingSettings.h"
#include "Views/Settings/FocusSettings.h"
#include "Views/Settings/NoiseSettings.h"
#include "Views/Settings/OverallProfileSettings.h"
#include "Views/Settings/SettingsLogic.h"
#include "Views/Settings/TemperatureModeSettings.h"
#include "Views/Settings/WidgetSettings.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <string>

namespace aerlo {

class FanModel;

// What the Settings window reads of the app model and the settings it owns, in values QML holds: tabs and pages
// by name, the uninstall stage as its kind and text, the notification permission by name ("" while unread).
// The window keeps no navigation state of its own: the tab, the pushed pages and the uninstall stage are the
// model's, so any part of the app can open Settings anywhere. Actions that belong to the app (windows, the
// browser, the uninstaller) go out as signals.
class SettingsPresenter final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app over its FanModel")

    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(QStringList path READ path WRITE setPath NOTIFY pathChanged)
    // The path's names joined by "/", made at once: a view that joined `path` itself would read the whole list
    // again for each name.
    Q_PROPERTY(QString pathText READ pathText NOTIFY pathChanged)
    Q_PROPERTY(QStringList sidebarTabs READ sidebarTabs CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)

    Q_PROPERTY(bool launchesAtLogin READ launchesAtLogin WRITE setLaunchesAtLogin NOTIFY launchesAtLoginChanged)
    // Why changes cannot be saved now; empty while they can.
    Q_PROPERTY(QString saveProblem READ saveProblem NOTIFY saveProblemChanged)
    Q_PROPERTY(bool showsDockIcon READ showsDockIcon WRITE setShowsDockIcon NOTIFY showsDockIconChanged)
    Q_PROPERTY(bool showsMenuBarIcon READ showsMenuBarIcon WRITE setShowsMenuBarIcon NOTIFY showsMenuBarIconChanged)
    Q_PROPERTY(QString temperatureUnit READ temperatureUnit WRITE setTemperatureUnit NOTIFY temperatureUnitChanged)

    Q_PROPERTY(QString temperatureSubtitle READ temperatureSubtitle NOTIFY temperatureSubtitleChanged)
    Q_PROPERTY(QString noiseState READ noiseState NOTIFY noiseStateChanged)
    Q_PROPERTY(bool focusRuleEnabled READ focusRuleEnabled NOTIFY focusRuleEnabledChanged)
    Q_PROPERTY(bool autoOnSleep READ autoOnSleep WRITE setAutoOnSleep NOTIFY autoOnSleepChanged)
    Q_PROPERTY(QString helperStatus READ helperStatus NOTIFY helperStatusChanged)
    // Whether the helper is a system service or runs in the user's session.
    Q_PROPERTY(bool helperIsSystemService READ helperIsSystemService CONSTANT)

    Q_PROPERTY(bool keepsCoolingStandby READ keepsCoolingStandby WRITE setKeepsCoolingStandby NOTIFY keepsCoolingStandbyChanged)

    Q_PROPERTY(QString notificationPermission READ notificationPermission NOTIFY notificationPermissionChanged)
    Q_PROPERTY(bool opensNotificationSettings READ opensNotificationSettings CONSTANT)
    Q_PROPERTY(bool checksAutomatically READ checksAutomatically NOTIFY checksAutomaticallyChanged)
    Q_PROPERTY(bool notifiesAboutUpdates READ notifiesAboutUpdates WRITE setNotifiesAboutUpdates NOTIFY notifiesAboutUpdatesChanged)
    Q_PROPERTY(bool remindsToCheckFans READ remindsToCheckFans WRITE setRemindsToCheckFans NOTIFY remindsToCheckFansChanged)
    Q_PROPERTY(int reminderDays READ reminderDays WRITE setReminderDays NOTIFY reminderDaysChanged)
    Q_PROPERTY(QVariantList reminderIntervals READ reminderIntervals CONSTANT)

    Q_PROPERTY(aerlo::TemperatureModeSettings* temperatureMode READ temperatureMode CONSTANT)
    Q_PROPERTY(aerlo::FocusSettings* focus READ focus CONSTANT)
    Q_PROPERTY(aerlo::OverallProfileSettings* overallProfile READ overallProfile CONSTANT)
    Q_PROPERTY(aerlo::DiagnoseSettings* diagnose READ diagnose CONSTANT)
    Q_PROPERTY(aerlo::SharingSettings* sharing READ sharing CONSTANT)
    Q_PROPERTY(aerlo::HealthSettings* health READ health CONSTANT)
    Q_PROPERTY(aerlo::NoiseSettings* noise READ noise CONSTANT)
    Q_PROPERTY(aerlo::InsightsPresenter* insights READ insights CONSTANT)
    Q_PROPERTY(aerlo::PlusDiagnosticsPresenter* plusDiagnostics READ plusDiagnostics CONSTANT)
    Q_PROPERTY(aerlo::WidgetSettings* widget READ widget CONSTANT)
    // The calibration sheet, which the window presents while the model wants it.
    Q_PROPERTY(aerlo::CalibrationPresenter* calibration READ calibration CONSTANT)

    Q_PROPERTY(QString uninstallStage READ uninstallStage NOTIFY uninstallStageChanged)
    Q_PROPERTY(QObject* benchmark READ benchmark CONSTANT)
    // The updater and the release notes for the Updates tab: without release notes the tab is unavailable,
    // without an updater (no valid update key) it offers no checking.
    Q_PROPERTY(QObject* updater READ updater CONSTANT)
    Q_PROPERTY(QObject* releaseNotes READ releaseNotes CONSTANT)
    Q_PROPERTY(QString uninstallText READ uninstallText NOTIFY uninstallStageChanged)

public:
    struct Services {
        // The operating system's version text, which decides whether live activities exist.
        std::optional<std::string> systemVersion;
        // The app's version and build number.
        std::optional<std::string> shortVersion;
        std::optional<std::string> build;
        // Reads the notification permission now.
        std::function<NotificationPermission()> notificationPermission;
        // Opens the desktop's notification settings; none when the desktop has no page Aerlo knows.
        std::function<void()> openNotificationSettings;
        // Whether the updater checks for new versions by itself; off without an updater.
        std::function<bool()> checksAutomatically;
        // This Mac's model identifier, chip and system, as the Diagnose page names them.
        HardwareInfo hardware{"Unknown", "Unknown", "Unknown"};
        // The Thermal Benchmark sheet's presenter, which the learning pages open; none shows no benchmark.
        QObject* benchmark = nullptr;
        QObject* updater = nullptr;
        QObject* releaseNotes = nullptr;
    };

    SettingsPresenter(FanModel& model, Services services, QObject* parent = nullptr);

    QString tab() const;
    void setTab(const QString& tab);
    QStringList path() const;
    void setPath(const QStringList& path);
    QString pathText() const { return path().join(QLatin1Char('/')); }
    QStringList sidebarTabs() const { return sidebarTabs_; }
    QString versionText() const;

    bool launchesAtLogin() const;
    QString saveProblem() const;
    void setLaunchesAtLogin(bool on);
    bool showsDockIcon() const;
    void setShowsDockIcon(bool on);
    bool showsMenuBarIcon() const;
    void setShowsMenuBarIcon(bool on);
    QString temperatureUnit() const;
    void setTemperatureUnit(const QString& unit);

    QString temperatureSubtitle() const;
    QString noiseState() const;
    bool focusRuleEnabled() const;
    bool autoOnSleep() const;
    void setAutoOnSleep(bool on);
    QString helperStatus() const;
    bool helperIsSystemService() const;

    bool keepsCoolingStandby() const;
    void setKeepsCoolingStandby(bool on);

    QString notificationPermission() const;
    bool opensNotificationSettings() const { return bool(services_.openNotificationSettings); }
    QObject* benchmark() const { return services_.benchmark; }
    QObject* updater() const { return services_.updater; }
    QObject* releaseNotes() const { return services_.releaseNotes; }
    bool checksAutomatically() const { return checksAutomatically_; }
    bool notifiesAboutUpdates() const { return notifiesAboutUpdates_; }
    void setNotifiesAboutUpdates(bool on);
    bool remindsToCheckFans() const { return remindsToCheckFans_; }
    void setRemindsToCheckFans(bool on);
    int reminderDays() const { return reminderDays_; }
    // 30, 90 or 180; anything else is ignored.
    void setReminderDays(int days);
    // [{days, title}] in the picker's order.
    QVariantList reminderIntervals() const;

    // The pages pushed from the tabs.
    TemperatureModeSettings* temperatureMode() { return &temperatureMode_; }
    FocusSettings* focus() { return &focus_; }
    OverallProfileSettings* overallProfile() { return &overallProfile_; }
    DiagnoseSettings* diagnose() { return &diagnose_; }
    SharingSettings* sharing() { return &sharing_; }
    // The Health tab, and the records it leads to.
    HealthSettings* health() { return &health_; }
    NoiseSettings* noise() { return &noise_; }
    CalibrationPresenter* calibration() { return &calibration_; }
    // The learning pages.
    InsightsPresenter* insights() { return &insights_; }
    PlusDiagnosticsPresenter* plusDiagnostics() { return &plusDiagnostics_; }
    // The Widget tab.
    WidgetSettings* widget() { return &widget_; }

    // "", "confirm", "working" or "failed".
    QString uninstallStage() const;
    QString uninstallText() const;
    // An uninstall stage in the running language.
    static QString uninstallStepText(const UninstallStage& stage);

    // The detail column's stack.
    Q_INVOKABLE void push(const QString& destination);
    Q_INVOKABLE void pop();

    // The helper row's actions. Approving asks for the administrator's password again, the desktop's way.
    Q_INVOKABLE void installHelper();
    Q_INVOKABLE void removeHelper();

    // The Notifications tab: the permission read again (when the tab shows, when the app comes forward).
    Q_INVOKABLE void refreshNotifications();
    Q_INVOKABLE void openNotificationSettings();

    // The uninstall sheet: the About tab asks to confirm; the sheet's buttons go on or back.
    Q_INVOKABLE void requestUninstall();
    Q_INVOKABLE void confirmUninstall();
    Q_INVOKABLE void dismissUninstall();

    // The app's part.
    Q_INVOKABLE void openWindow(const QString& id) { Q_EMIT windowRequested(id); }
    // Opens a web address in the browser; refuses (and answers false) anything but http and https.
    Q_INVOKABLE bool openInBrowser(const QString& address);

    Q_SIGNAL void tabChanged();
    Q_SIGNAL void pathChanged();
    Q_SIGNAL void launchesAtLoginChanged();
    Q_SIGNAL void saveProblemChanged();
    Q_SIGNAL void showsDockIconChanged();
    Q_SIGNAL void showsMenuBarIconChanged();
    Q_SIGNAL void temperatureUnitChanged();
    Q_SIGNAL void temperatureSubtitleChanged();
    Q_SIGNAL void noiseStateChanged();
    Q_SIGNAL void focusRuleEnabledChanged();
    Q_SIGNAL void autoOnSleepChanged();
    Q_SIGNAL void helperStatusChanged();
    Q_SIGNAL void keepsCoolingStandbyChanged();
    Q_SIGNAL void notificationPermissionChanged();
    Q_SIGNAL void checksAutomaticallyChanged();
    Q_SIGNAL void notifiesAboutUpdatesChanged();
    Q_SIGNAL void remindsToCheckFansChanged();
    Q_SIGNAL void reminderDaysChanged();
    Q_SIGNAL void uninstallStageChanged();

    // Open (and bring forward) the window "main", "onboarding" or "settings".
    Q_SIGNAL void windowRequested(const QString& id);
    Q_SIGNAL void browserRequested(const QString& address);
    Q_SIGNAL void uninstallConfirmed();

private:
    FanModel& model_;
    Services services_;
    QStringList sidebarTabs_;
    std::optional<NotificationPermission> permission_;
    bool checksAutomatically_ = false;
    bool notifiesAboutUpdates_ = true;
    bool remindsToCheckFans_ = true;
    int reminderDays_ = 90;
    TemperatureModeSettings temperatureMode_{model_};
    FocusSettings focus_{model_};
    OverallProfileSettings overallProfile_{model_};
    DiagnoseSettings diagnose_{model_, services_.hardware};
    SharingSettings sharing_{model_};
    HealthSettings health_{model_};
    NoiseSettings noise_{model_};
    CalibrationPresenter calibration_{model_};
    InsightsPresenter insights_{model_};
    PlusDiagnosticsPresenter plusDiagnostics_{model_};
    WidgetSettings widget_{model_};
};

} // namespace aerlo
