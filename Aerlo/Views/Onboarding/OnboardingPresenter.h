#pragma once

#include "Model/FanModel.h"
#include "Model/FocusRules.h"
#include "Views/Onboarding/OnboardingFlow.h"
#include "Views/Settings/SettingsLogic.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace aerlo {

// What the first-run window reads and changes: the page shown and its buttons, the helper's state, the optional
// permissions and the first preferences, in values QML holds. The page lives here, not in the view, because the
// window is kept when closed: opening it again starts over at the welcome page (`restart`). Finishing goes to
// the app as `finished`, which records it and swaps the windows.
class OnboardingPresenter final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the app over its FanModel")

    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    Q_PROPERTY(QString mainButtonTitle READ mainButtonTitle NOTIFY pageChanged)
    Q_PROPERTY(bool mainButtonEnabled READ mainButtonEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY pageChanged)
    Q_PROPERTY(bool showsContinueWithoutSharing READ showsContinueWithoutSharing NOTIFY pageChanged)
    Q_PROPERTY(QString stepLabel READ stepLabel NOTIFY pageChanged)

    // "checking", "ready", "notInstalled", "needsApproval", "outdated", "installing" or
    // "notResponding".
    Q_PROPERTY(QString helperStatus READ helperStatus NOTIFY helperChanged)
    // What the helper page shows in this state (helperLook).
    Q_PROPERTY(QVariantMap helperLook READ helperLook NOTIFY helperChanged)
    // The last failure's text while the helper is not ready; empty otherwise.
    Q_PROPERTY(QString helperError READ helperError NOTIFY helperChanged)

    // "notAsked", "allowed" or "refused" for each optional permission.
    Q_PROPERTY(QString notificationState READ notificationState NOTIFY permissionsChanged)
    Q_PROPERTY(QString focusState READ focusState NOTIFY permissionsChanged)
    Q_PROPERTY(QString microphoneState READ microphoneState NOTIFY permissionsChanged)

    Q_PROPERTY(bool launchesAtLogin READ launchesAtLogin WRITE setLaunchesAtLogin NOTIFY launchesAtLoginChanged)
    Q_PROPERTY(QString temperatureUnit READ temperatureUnit WRITE setTemperatureUnit NOTIFY temperatureUnitChanged)
    // Whether there is an updater whose automatic checks the preferences page can switch.
    Q_PROPERTY(bool offersAutomaticUpdates READ offersAutomaticUpdates CONSTANT)
    // "both", "menuBar" or "dock".
    Q_PROPERTY(QString placement READ placement WRITE setPlacement NOTIFY placementChanged)
    // Why the privacy page did not open (no browser took it), said beside its link; empty otherwise.
    Q_PROPERTY(QString browserFailure READ browserFailure NOTIFY browserFailureChanged)

public:
    enum class Permission { notifications, focus, microphone };
    enum class PermissionState { notAsked, allowed, refused };

    struct Services {
        // The desktop's notification service as a permission.
        std::function<NotificationPermission()> notificationPermission;
        // Whether the sound server offers a microphone to record from.
        std::function<bool()> microphoneAvailable;
        // The desktop's settings pages; none where the desktop has none Aerlo knows. Do-not-disturb, the
        // desktop's Focus, is set among its notification settings.
        std::function<void()> openNotificationSettings;
        std::function<void()> openSoundSettings;
        // The updater's automatic checks; none without an updater.
        std::function<bool()> checksAutomatically;
        std::function<void(bool)> setChecksAutomatically;
        // Turns both usage-sharing options on or off.
        std::function<void(bool)> setSharing;
    };

    OnboardingPresenter(FanModel& model, Services services, QObject* parent = nullptr);

    int page() const { return page_; }
    int pageCount() const { return onboarding::pageCount; }
    QString mainButtonTitle() const;
    bool mainButtonEnabled() const;
    bool showsBack() const { return onboarding::showsBack(page_); }
    bool showsContinueWithoutSharing() const { return onboarding::showsContinueWithoutSharing(page_); }
    QString stepLabel() const;

    QString helperStatus() const;
    QVariantMap helperLook() const { return helperLook(model_.helperStatus()); }
    QString helperError() const;

    QString notificationState() const { return stateName(notifications_); }
    QString focusState() const { return stateName(focusState(model_.focus().access())); }
    QString microphoneState() const { return stateName(microphone_); }

    bool launchesAtLogin() const { return model_.launchesAtLogin(); }
    void setLaunchesAtLogin(bool on);
    QString temperatureUnit() const;
    void setTemperatureUnit(const QString& unit);
    bool offersAutomaticUpdates() const { return bool(services_.setChecksAutomatically); }
    QString placement() const;
    void setPlacement(const QString& placement);

    // The navigation bar.
    Q_INVOKABLE void pressMain();
    Q_INVOKABLE void back();
    Q_INVOKABLE void continueWithoutSharing();
    // The welcome page again, as when the window first opened.
    Q_INVOKABLE void restart();

    // The helper page's button: installs, or while approval is pending asks for it again.
    Q_INVOKABLE void installHelper();

    // The permission states read again (when the card shows, when the app comes forward).
    Q_INVOKABLE void refreshPermissions();
    // "notifications", "focus" or "microphone".
    Q_INVOKABLE void requestPermission(const QString& permission);
    Q_INVOKABLE bool opensSettings(const QString& permission) const;
    Q_INVOKABLE void openSettings(const QString& permission);

    // The automatic-update switch: its state now, and a change written through.
    Q_INVOKABLE bool checksAutomatically() const;
    Q_INVOKABLE void setChecksAutomatically(bool on);

    Q_INVOKABLE void openPrivacyPolicy();
    QString browserFailure() const { return browserFailure_; }
    void setBrowserFailure(const QString& text);

    // The helper page in a helper state: the headline's two lines, the preview's state ("isOn": ready,
    // "switchOn", the ring "isHighlighted", "isDimmed") with its caption, and the button ("button": its title, empty for
    // none; "busy": a spinner and no press).
    static QVariantMap helperLook(FanModel::HelperStatus status);
    // The permission states by their sources.
    static PermissionState notificationState(std::optional<NotificationPermission> permission);
    static PermissionState focusState(FocusMonitor::Access access);
    static PermissionState microphoneState(std::optional<bool> available);

    Q_SIGNAL void pageChanged();
    Q_SIGNAL void buttonsChanged();
    Q_SIGNAL void helperChanged();
    Q_SIGNAL void permissionsChanged();
    Q_SIGNAL void launchesAtLoginChanged();
    Q_SIGNAL void temperatureUnitChanged();
    Q_SIGNAL void placementChanged();
    // The last page's button: the app records the end of onboarding and swaps the windows.
    Q_SIGNAL void finished();
    Q_SIGNAL void browserRequested(const QString& address);
    Q_SIGNAL void browserFailureChanged();

private:
    static QString stateName(PermissionState state);
    void move(const onboarding::Move& move);
    std::optional<Permission> permissionNamed(const QString& name) const;

    FanModel& model_;
    Services services_;
    int page_ = 0;
    PermissionState notifications_ = PermissionState::notAsked;
    PermissionState microphone_ = PermissionState::notAsked;
    QString browserFailure_;
};

} // namespace aerlo
