/*
 * Turns the fan model's state and the supplied services into strings, flags and maps for QML, and
 * QML's calls back into calls on them. A button press is worked out as a Move by the onboarding
 * functions and applied in one place, move(). The notification and microphone states are cached
 * here and refreshed by refreshPermissions(). Helper, focus and preference values are read from
 * the model at each call, so its signals only have to be passed on.
 */
#include "Views/Onboarding/OnboardingPresenter.h"

#include "Platform/JsonCoding.h"
#include "Views/Settings/WebPage.h"

#include <QCoro/QCoroTask>
#include <QMetaEnum>

namespace aerlo {

OnboardingPresenter::OnboardingPresenter(FanModel& model, Services services, QObject* parent)
    : QObject(parent), model_(model), services_(std::move(services)) {
    // The helper's status decides the main button on the helper page as well as the helper texts,
    // so both signals go out.
    connect(&model_, &FanModel::helperStatusChanged, this, [this] {
        Q_EMIT helperChanged();
        Q_EMIT buttonsChanged();
    });
    // helperError is notified by helperChanged, so a new error text must raise it even when the
    // status stays the same.
    connect(&model_, &FanModel::errorMessageChanged, this, &OnboardingPresenter::helperChanged);
    connect(&model_.focus(), &FocusMonitor::accessChanged, this, &OnboardingPresenter::permissionsChanged);
    connect(&model_, &FanModel::launchesAtLoginChanged, this, &OnboardingPresenter::launchesAtLoginChanged);
    connect(&model_, &FanModel::temperatureUnitChanged, this, &OnboardingPresenter::temperatureUnitChanged);
    connect(&model_, &FanModel::showsMenuBarIconChanged, this, &OnboardingPresenter::placementChanged);
    connect(&model_, &FanModel::showsDockIconChanged, this, &OnboardingPresenter::placementChanged);
    // The microphone is read once here, while notifications stay notAsked until the first
    // refreshPermissions(). A missing service gives nullopt and so notAsked, which differs from a
    // service answering false: that reads as refused.
    microphone_ = microphoneState(services_.microphoneAvailable ? std::optional(services_.microphoneAvailable())
                                                                : std::nullopt);
}

QString OnboardingPresenter::mainButtonTitle() const {
    switch (onboarding::mainButton(page_)) {
    case onboarding::MainButton::getStarted: return tr("Get Started");
    case onboarding::MainButton::startUsing: return tr("Start Using Aerlo");
    case onboarding::MainButton::continueOn: break;
    }
    return tr("Continue");
}

bool OnboardingPresenter::mainButtonEnabled() const {
    return onboarding::mainButtonEnabled(page_, model_.helperStatus() == FanModel::HelperStatus::ready);
}

// Pages count from 0 and the label from 1: page 2 reads "Step 3 of 5".
QString OnboardingPresenter::stepLabel() const { return tr("Step %1 of %2").arg(page_ + 1).arg(pageCount()); }

// QML receives the enumerator's own name, so renaming one in HelperStatus changes the string that
// QML compares with.
QString OnboardingPresenter::helperStatus() const {
    return QString::fromLatin1(QMetaEnum::fromType<FanModel::HelperStatus>().valueToKey(int(model_.helperStatus())));
}

QVariantMap OnboardingPresenter::helperLook(FanModel::HelperStatus status) {
    using Status = FanModel::HelperStatus;
    // Every status other than ready and needsApproval falls into the install case. Checking and
    // installing therefore share its caption and button, and differ only by "busy".
    const bool ready = status == Status::ready;
    const bool waiting = status == Status::needsApproval;
    QString caption;
    QString button;
    if (ready) {
        caption = tr("The helper is installed and allowed.");
    } else if (waiting) {
        // Approving is answering the administrator prompt, which the button asks again.
        caption = tr("Approve it when your system asks for your password. Aerlo notices as soon as you do.");
        button = tr("Ask Again");
    } else {
        caption = tr("First install the helper. Your system may ask for your password.");
        button = tr("Install Helper");
    }
    //: A two-line headline: the line break splits it into its first line and its second, greyer one.
    const QString allSet = tr("All set.\nAerlo can run your fans.");
    //: A two-line headline: the line break splits it into its first line and its second, greyer one.
    const QString allow = tr("Allow Aerlo\nto control your fans.");
    return {{QStringLiteral("headline"), ready ? allSet : allow},
            {QStringLiteral("isOn"), ready},
            {QStringLiteral("switchOn"), ready || waiting},
            {QStringLiteral("isHighlighted"), waiting},
            {QStringLiteral("isDimmed"), !ready && !waiting},
            {QStringLiteral("caption"), caption},
            {QStringLiteral("button"), button},
            {QStringLiteral("busy"), status == Status::checking || status == Status::installing}};
}

// An error the model still holds is hidden once the helper is ready, so an old failure does not
// show beside the success headline.
QString OnboardingPresenter::helperError() const {
    if (model_.helperStatus() == FanModel::HelperStatus::ready || !model_.errorMessage()) return {};
    return QString::fromStdString(*model_.errorMessage());
}

// The sharing choice is stored before the page changes or finished() goes out, so listeners to
// either signal find it already written. A finishing Move leaves page_ where it is; restart() is
// what takes it back to 0. A Move to the current page emits nothing, which makes a press on a
// disabled button silent.
void OnboardingPresenter::move(const onboarding::Move& move) {
    if (move.sharing && services_.setSharing) services_.setSharing(*move.sharing);
    if (move.finishes) {
        Q_EMIT finished();
        return;
    }
    if (move.page == page_) return;
    page_ = move.page;
    Q_EMIT pageChanged();
    // Whether the main button is enabled depends on the page too, but its property listens to
    // buttonsChanged and not to pageChanged.
    Q_EMIT buttonsChanged();
}

void OnboardingPresenter::pressMain() {
    move(onboarding::pressMain(page_, model_.helperStatus() == FanModel::HelperStatus::ready));
}

void OnboardingPresenter::back() { move(onboarding::pressBack(page_)); }

void OnboardingPresenter::continueWithoutSharing() { move(onboarding::pressContinueWithoutSharing(page_)); }

// The Move carries no sharing choice, so starting over leaves the stored one alone.
void OnboardingPresenter::restart() {
    setBrowserFailure({});
    move({0, std::nullopt, false});
}

void OnboardingPresenter::installHelper() { model_.installHelper(); }

OnboardingPresenter::PermissionState
OnboardingPresenter::notificationState(std::optional<NotificationPermission> permission) {
    // No service and a permission not listed below both read as notAsked; only an explicit denial
    // becomes refused.
    if (!permission) return PermissionState::notAsked;
    switch (*permission) {
    case NotificationPermission::denied: return PermissionState::refused;
    case NotificationPermission::authorized:
    case NotificationPermission::provisional: return PermissionState::allowed;
    default: return PermissionState::notAsked;
    }
}

OnboardingPresenter::PermissionState OnboardingPresenter::focusState(FocusMonitor::Access access) {
    switch (access) {
    case FocusMonitor::Access::allowed: return PermissionState::allowed;
    case FocusMonitor::Access::denied: return PermissionState::refused;
    case FocusMonitor::Access::notDetermined: break;
    }
    return PermissionState::notAsked;
}

// Three outcomes from an optional bool: nullopt is notAsked, true is allowed and false is refused.
OnboardingPresenter::PermissionState OnboardingPresenter::microphoneState(std::optional<bool> available) {
    if (!available) return PermissionState::notAsked;
    return *available ? PermissionState::allowed : PermissionState::refused;
}

QString OnboardingPresenter::stateName(PermissionState state) {
    switch (state) {
    case PermissionState::allowed: return QStringLiteral("allowed");
    case PermissionState::refused: return QStringLiteral("refused");
    case PermissionState::notAsked: break;
    }
    return QStringLiteral("notAsked");
}

// Notifications and the microphone are compared with their cached states, and permissionsChanged
// goes out only if one differs.
void OnboardingPresenter::refreshPermissions() {
    const auto notifications = notificationState(
        services_.notificationPermission ? std::optional(services_.notificationPermission()) : std::nullopt);
    const auto microphone = microphoneState(services_.microphoneAvailable
                                                ? std::optional(services_.microphoneAvailable())
                                                : std::nullopt);
    // This comes before the early return so that focus is read again even when the other two are
    // unchanged. A change in it reaches QML through the accessChanged connection made in the
    // constructor.
    model_.focus().refresh();
    if (notifications == notifications_ && microphone == microphone_) return;
    notifications_ = notifications;
    microphone_ = microphone;
    Q_EMIT permissionsChanged();
}

// A name outside these three gives nullopt, which callers treat as nothing to do.
std::optional<OnboardingPresenter::Permission> OnboardingPresenter::permissionNamed(const QString& name) const {
    if (name == QLatin1String("notifications")) return Permission::notifications;
    if (name == QLatin1String("focus")) return Permission::focus;
    if (name == QLatin1String("microphone")) return Permission::microphone;
    return std::nullopt;
}

void OnboardingPresenter::requestPermission(const QString& name) {
    const auto permission = permissionNamed(name);
    if (!permission) return;
    // The desktop asks nobody about notifications or the microphone: asking is looking again.
    if (*permission == Permission::focus) QCoro::connect(model_.focus().requestAccess(), this, [] {});
    else refreshPermissions();
}

// True when the desktop's opener for this permission was supplied. Focus shares the notification
// settings, so both names give the same answer.
bool OnboardingPresenter::opensSettings(const QString& name) const {
    const auto permission = permissionNamed(name);
    if (!permission) return false;
    return bool(*permission == Permission::microphone ? services_.openSoundSettings
                                                      : services_.openNotificationSettings);
}

void OnboardingPresenter::openSettings(const QString& name) {
    const auto permission = permissionNamed(name);
    // An empty std::function throws when called, so the opener is checked before it is used.
    if (!permission || !opensSettings(name)) return;
    if (*permission == Permission::microphone) services_.openSoundSettings();
    else services_.openNotificationSettings();
}

void OnboardingPresenter::setLaunchesAtLogin(bool on) {
    model_.setLaunchesAtLogin(on);
    // A refused change springs back: the switch must show the real state again.
    if (model_.launchesAtLogin() != on) Q_EMIT launchesAtLoginChanged();
}

QString OnboardingPresenter::temperatureUnit() const {
    // Only a pointer is passed, without a length, so the raw value has to end in a null character.
    return QString::fromUtf8(json::rawValue(model_.temperatureUnit()).data());
}

void OnboardingPresenter::setTemperatureUnit(const QString& unit) {
    // A text that matches no unit is ignored and the model keeps its current one.
    if (const auto value = json::fromRawValue<TemperatureUnit>(unit.toStdString())) model_.setTemperatureUnit(*value);
}

QString OnboardingPresenter::placement() const {
    switch (onboarding::placementOf(model_.showsMenuBarIcon(), model_.showsDockIcon())) {
    case onboarding::Placement::menuBar: return QStringLiteral("menuBar");
    case onboarding::Placement::dock: return QStringLiteral("dock");
    case onboarding::Placement::both: break;
    }
    return QStringLiteral("both");
}

void OnboardingPresenter::setPlacement(const QString& name) {
    using onboarding::Placement;
    std::optional<Placement> placement;
    if (name == QLatin1String("both")) placement = Placement::both;
    else if (name == QLatin1String("menuBar")) placement = Placement::menuBar;
    else if (name == QLatin1String("dock")) placement = Placement::dock;
    if (!placement) return;
    // The settings are written one at a time in the order given. Going from dock to menuBar turns
    // the menu bar icon on first and the dock icon off second; the other way round, both would be
    // off in between.
    for (const auto& setting : onboarding::placementSettings(*placement)) {
        if (setting.icon == onboarding::IconSetting::Icon::menuBar) model_.setShowsMenuBarIcon(setting.on);
        else model_.setShowsDockIcon(setting.on);
    }
}

bool OnboardingPresenter::checksAutomatically() const {
    // Without an updater service this is false and nothing is called.
    return services_.checksAutomatically && services_.checksAutomatically();
}

void OnboardingPresenter::setChecksAutomatically(bool on) {
    if (services_.setChecksAutomatically) services_.setChecksAutomatically(on);
}

void OnboardingPresenter::openPrivacyPolicy() {
    // The message from an earlier attempt is cleared first, so text shown afterwards belongs to
    // this one. Opening the page is left to the receiver of browserRequested; a failure is shown
    // by calling setBrowserFailure().
    setBrowserFailure({});
    Q_EMIT browserRequested(QString::fromStdString(url(WebPage::privacyPolicy)));
}

void OnboardingPresenter::setBrowserFailure(const QString& text) {
    if (text == browserFailure_) return;
    browserFailure_ = text;
    Q_EMIT browserFailureChanged();
}

} // namespace aerlo
