/*
 * Turns the fan model's state into the names, texts and switches that the Settings window binds
 * to, and carries the window's edits back. Most getters read the model afresh and most setters
 * hand the value to it; the model's own change signals, forwarded in the constructor, then make
 * QML read again. The notification permission, the updater's automatic checking, the update
 * notices and the reminder choices are instead cached here, and their methods emit the change
 * signals themselves. The permission stays empty until refreshNotifications runs. Uninstalling
 * goes through a stage held in the model, which is requested, confirmed or dismissed here, while
 * the work itself is left to whoever receives uninstallConfirmed.
 */
#include "Views/Settings/SettingsPresenter.h"

#include "Health/FanCheckReminder.h"
#include "Helper/HelperClient.h"
#include "Model/FailureTexts.h"
#include "Model/FanModel.h"
#include "Model/SettingsKeys.h"
#include "Platform/JsonCoding.h"
#include "Platform/UserDefaults.h"
#include "Views/Settings/WebPage.h"

#include <QMetaEnum>

namespace aerlo {

namespace {

// Only the pointer is passed on, without a length, so fromUtf8 reads up to the terminating zero.
// The raw value must therefore be a zero-terminated text, as the literals in the notification
// permission's table are.
QString nameOf(auto value) { return QString::fromUtf8(json::rawValue(value).data()); }

} // namespace

// The settings objects declared after model_ and services_ are built from them, the Diagnose page
// from services_.hardware, so those two must stay declared first. The argument has been moved from
// by the time the body runs; read services_ here, not services.
SettingsPresenter::SettingsPresenter(FanModel& model, Services services, QObject* parent)
    : QObject(parent), model_(model), services_(std::move(services)) {
    // Worked out once, as the property is constant: the system version decides here whether the
    // Live Activity tab is listed, for as long as this object lives.
    for (SettingsTab tab : SettingsLogic::sidebarTabs(SettingsLogic::liveActivitiesAvailable(services_.systemVersion)))
        sidebarTabs_.append(nameOf(tab));

    auto& defaults = model_.defaults();
    // With nothing stored yet, update notices count as on.
    notifiesAboutUpdates_ = defaults.boolean(settingsKey::notifiesAboutUpdates).value_or(true);
    remindsToCheckFans_ = FanCheckReminder::isEnabled(defaults);
    reminderDays_ = FanCheckReminder::days(FanCheckReminder::interval(defaults));
    // Calling an empty std::function throws, so a missing service is tested first and counts as
    // not checking.
    checksAutomatically_ = services_.checksAutomatically && services_.checksAutomatically();

    // Signals are connected straight to signals, so a getter's new value reaches QML only if its
    // model signal is listed here. The temperature subtitle and the noise state are each made from
    // two model values and so hang on two signals each.
    connect(&model_, &FanModel::settingsTabChanged, this, &SettingsPresenter::tabChanged);
    connect(&model_, &FanModel::settingsPathChanged, this, &SettingsPresenter::pathChanged);
    connect(&model_, &FanModel::launchesAtLoginChanged, this, &SettingsPresenter::launchesAtLoginChanged);
    connect(&model_, &FanModel::saveProblemChanged, this, &SettingsPresenter::saveProblemChanged);
    connect(&model_, &FanModel::showsDockIconChanged, this, &SettingsPresenter::showsDockIconChanged);
    connect(&model_, &FanModel::showsMenuBarIconChanged, this, &SettingsPresenter::showsMenuBarIconChanged);
    connect(&model_, &FanModel::temperatureUnitChanged, this, &SettingsPresenter::temperatureUnitChanged);
    connect(&model_, &FanModel::temperatureSourceChanged, this, &SettingsPresenter::temperatureSubtitleChanged);
    connect(&model_, &FanModel::responsivenessChanged, this, &SettingsPresenter::temperatureSubtitleChanged);
    connect(&model_, &FanModel::noiseCalibrationChanged, this, &SettingsPresenter::noiseStateChanged);
    connect(&model_, &FanModel::noiseCapChanged, this, &SettingsPresenter::noiseStateChanged);
    connect(&model_, &FanModel::focusRuleChanged, this, &SettingsPresenter::focusRuleEnabledChanged);
    connect(&model_, &FanModel::autoOnSleepChanged, this, &SettingsPresenter::autoOnSleepChanged);
    connect(&model_, &FanModel::helperStatusChanged, this, &SettingsPresenter::helperStatusChanged);
    connect(&model_, &FanModel::keepsCoolingStandbyChanged, this, &SettingsPresenter::keepsCoolingStandbyChanged);
    connect(&model_, &FanModel::uninstallStageChanged, this, &SettingsPresenter::uninstallStageChanged);
}

QString SettingsPresenter::tab() const { return nameOf(model_.settingsTab()); }

void SettingsPresenter::setTab(const QString& tab) {
    // A tab the app does not have (the sidebar deselected) changes nothing.
    if (const auto value = SettingsLogic::tabFromRawValue(tab)) model_.setSettingsTab(*value);
}

QStringList SettingsPresenter::path() const {
    QStringList names;
    for (SettingsDestination destination : model_.settingsPath()) names.append(nameOf(destination));
    return names;
}

// Names that match no page are dropped and the others keep their order, so one page name followed
// by an unknown one gives a path of one page. An empty list leads back to the tab itself.
void SettingsPresenter::setPath(const QStringList& path) {
    std::vector<SettingsDestination> destinations;
    for (const QString& name : path)
        if (const auto destination = SettingsLogic::destinationFromRawValue(name)) destinations.push_back(*destination);
    model_.setSettingsPath(destinations);
}

QString SettingsPresenter::versionText() const {
    return SettingsLogic::versionText(services_.shortVersion, services_.build);
}

bool SettingsPresenter::launchesAtLogin() const { return model_.launchesAtLogin(); }

QString SettingsPresenter::saveProblem() const {
    const auto problem = model_.saveProblem();
    return problem ? QString::fromStdString(*problem) : QString();
}
void SettingsPresenter::setLaunchesAtLogin(bool on) { model_.setLaunchesAtLogin(on); }
bool SettingsPresenter::showsDockIcon() const { return model_.showsDockIcon(); }
void SettingsPresenter::setShowsDockIcon(bool on) {
    model_.setShowsDockIcon(on);
    // A refused change leaves the model as it was; the switch must show that again.
    if (model_.showsDockIcon() != on) Q_EMIT showsDockIconChanged();
}
bool SettingsPresenter::showsMenuBarIcon() const { return model_.showsMenuBarIcon(); }
void SettingsPresenter::setShowsMenuBarIcon(bool on) {
    model_.setShowsMenuBarIcon(on);
    // As with the Dock icon, a change the model did not take is announced anyway, so that the
    // switch reads the old value again.
    if (model_.showsMenuBarIcon() != on) Q_EMIT showsMenuBarIconChanged();
}

QString SettingsPresenter::temperatureUnit() const { return nameOf(model_.temperatureUnit()); }
// A name that matches no unit leaves the model as it is.
void SettingsPresenter::setTemperatureUnit(const QString& unit) {
    if (const auto value = json::fromRawValue<TemperatureUnit>(unit.toStdString())) model_.setTemperatureUnit(*value);
}

QString SettingsPresenter::temperatureSubtitle() const {
    return SettingsLogic::temperatureSubtitle(model_.temperatureSource(), model_.responsiveness());
}
// Only whether a calibration exists matters here, not what it holds; the cap is passed on even
// when there is none.
QString SettingsPresenter::noiseState() const {
    return SettingsLogic::noiseState(model_.noiseCalibration().has_value(), model_.noiseCap());
}
bool SettingsPresenter::focusRuleEnabled() const { return model_.focusRule().isEnabled; }
bool SettingsPresenter::autoOnSleep() const { return model_.autoOnSleep(); }
void SettingsPresenter::setAutoOnSleep(bool on) { model_.setAutoOnSleep(on); }
// Unlike the other names, this one is the enumerator's own, taken from Qt's meta-object. Renaming
// an enumerator of HelperStatus thus changes the text QML receives.
QString SettingsPresenter::helperStatus() const {
    return QString::fromLatin1(QMetaEnum::fromType<FanModel::HelperStatus>().valueToKey(int(model_.helperStatus())));
}
bool SettingsPresenter::helperIsSystemService() const {
    return model_.helper().service().setup().mode == ServiceMode::system;
}

bool SettingsPresenter::keepsCoolingStandby() const { return model_.keepsCoolingStandby(); }
void SettingsPresenter::setKeepsCoolingStandby(bool on) { model_.setKeepsCoolingStandby(on); }

QString SettingsPresenter::notificationPermission() const { return permission_ ? nameOf(*permission_) : QString(); }

// An unchanged value is neither stored nor announced. The field is set before the signal goes out,
// so a handler that reads the property back gets the new value.
void SettingsPresenter::setNotifiesAboutUpdates(bool on) {
    if (on == notifiesAboutUpdates_) return;
    notifiesAboutUpdates_ = on;
    model_.defaults().set(settingsKey::notifiesAboutUpdates, on);
    Q_EMIT notifiesAboutUpdatesChanged();
}

void SettingsPresenter::setRemindsToCheckFans(bool on) {
    if (on == remindsToCheckFans_) return;
    remindsToCheckFans_ = on;
    FanCheckReminder::setEnabled(on, model_.defaults());
    // The call carries no value, so the choice is stored in the defaults before the model is asked
    // to reschedule.
    model_.rescheduleFanCheckReminder();
    Q_EMIT remindsToCheckFansChanged();
}

void SettingsPresenter::setReminderDays(int days) {
    const auto interval = FanCheckReminder::intervalFromDays(days);
    // The days must match one of the offered intervals: 45 gives none and returns with nothing
    // stored, while 90 chosen again when it is already set does not reschedule.
    if (!interval || days == reminderDays_) return;
    reminderDays_ = days;
    FanCheckReminder::setInterval(*interval, model_.defaults());
    model_.rescheduleFanCheckReminder();
    Q_EMIT reminderDaysChanged();
}

QVariantList SettingsPresenter::reminderIntervals() const {
    using Interval = FanCheckReminder::Interval;
    QVariantList items;
    for (auto interval : FanCheckReminder::allIntervals) {
        // The last title takes every interval that is neither of the first two, so an interval
        // added to allIntervals needs a branch of its own here.
        const QString title = interval == Interval::month         ? tr("Every Month")
                              : interval == Interval::threeMonths ? tr("Every 3 Months")
                                                                  : tr("Every 6 Months");
        items.append(
            QVariantMap{{QStringLiteral("days"), FanCheckReminder::days(interval)}, {QStringLiteral("title"), title}});
    }
    return items;
}

// No stage gives an empty text. The kinds are spelled out by hand because QML compares these
// words; a new kind needs its own case, or it reads as no stage at all.
QString SettingsPresenter::uninstallStage() const {
    const auto& stage = model_.uninstallStage();
    if (!stage) return {};
    switch (stage->kind) {
    case UninstallStage::Kind::confirm: return QStringLiteral("confirm");
    case UninstallStage::Kind::working: return QStringLiteral("working");
    case UninstallStage::Kind::failed: return QStringLiteral("failed");
    }
    return {};
}

QString SettingsPresenter::uninstallText() const {
    const auto& stage = model_.uninstallStage();
    return stage ? uninstallStepText(*stage) : QString();
}

QString SettingsPresenter::uninstallStepText(const UninstallStage& stage) {
    // A detail that was not supplied becomes an empty text instead of an access past the end, so
    // the sentence still appears, with a gap where the folder would be.
    const auto detail = [&](std::size_t index) {
        return index < stage.details.size() ? QString::fromStdString(stage.details[index]) : QString();
    };
    using Step = UninstallStage::Step;
    switch (stage.step) {
    case Step::none: break;
    case Step::returningFans: return tr("Returning the fans to macOS…");
    case Step::deletingData: return tr("Deleting Aerlo's data…");
    case Step::movingToTrash: return tr("Moving Aerlo to the Trash…");
    case Step::helperStays: {
        // Here the first detail is a registration failure, not a folder, and is put through
        // failureTexts for showing. If that yields nothing, the sentence ends after its colon.
        const auto reason = failureTexts::shownRegistration(stage.details.empty() ? std::string()
                                                                                       : stage.details.front());
        return tr("Aerlo's helper couldn't be removed, so nothing was deleted: %1")
            .arg(QString::fromStdString(reason.value_or("")));
    }
    case Step::trashFailed:
        return tr("Aerlo's data was deleted, but the app couldn't be moved to the Trash. Drag Aerlo to the Trash to "
                  "finish.");
    case Step::runsFromBuildFolder:
        return tr("Aerlo's data was deleted, but the app wasn't moved to the Trash because it runs from the build "
                  "folder %1.")
            .arg(detail(0));
    case Step::installedOutsideHome:
        return tr("Aerlo's data was deleted, but the app wasn't moved to the Trash because it is installed outside "
                  "your home folder, in %1. Remove it with the tool that installed it to finish.")
            .arg(detail(0));
    // Both folders go into a single arg call, which fills the places in one pass. Chained calls
    // would search the inserted text too, so a first folder named "a%2" would have its "%2"
    // replaced by the second.
    case Step::sharedFolder:
        return tr("Aerlo's data was deleted, but the app wasn't moved to the Trash because its folder %1 holds "
                  "other programs too. Delete %2 to finish.")
            .arg(detail(0), detail(1));
    }
    return {};
}

void SettingsPresenter::push(const QString& destination) {
    const auto value = SettingsLogic::destinationFromRawValue(destination);
    if (!value) return;
    // This is a copy; the pushed page takes effect only when the whole path is handed back to the
    // model. A page already on the path is added again.
    auto path = model_.settingsPath();
    path.push_back(*value);
    model_.setSettingsPath(path);
}

void SettingsPresenter::pop() {
    auto path = model_.settingsPath();
    // At the tab's root there is nothing to take off, and pop_back on an empty vector is
    // undefined.
    if (path.empty()) return;
    path.pop_back();
    model_.setSettingsPath(path);
}

void SettingsPresenter::installHelper() { model_.installHelper(); }

void SettingsPresenter::removeHelper() { model_.removeHelper(); }

void SettingsPresenter::refreshNotifications() {
    // With no service to ask, the permission is shown as denied, not as unread.
    const auto permission = services_.notificationPermission ? services_.notificationPermission()
                                                             : NotificationPermission::denied;
    // Before the first read permission_ is empty and differs from any value, so the first call
    // announces even a denied permission.
    if (permission != permission_) {
        permission_ = permission;
        Q_EMIT notificationPermissionChanged();
    }
    // Services offers no signal for this setting, so it is polled again together with the
    // permission.
    const bool checks = services_.checksAutomatically && services_.checksAutomatically();
    if (checks != checksAutomatically_) {
        checksAutomatically_ = checks;
        Q_EMIT checksAutomaticallyChanged();
    }
}

void SettingsPresenter::openNotificationSettings() {
    if (services_.openNotificationSettings) services_.openNotificationSettings();
}

void SettingsPresenter::requestUninstall() { model_.setUninstallStage(UninstallStage::confirm()); }

void SettingsPresenter::confirmUninstall() {
    const auto& stage = model_.uninstallStage();
    // Only a stage still waiting for confirmation lets the signal out; once the stage is working
    // or failed, or has been cleared, the call does nothing. The stage is not moved on here.
    if (stage && stage->kind == UninstallStage::Kind::confirm) Q_EMIT uninstallConfirmed();
}

void SettingsPresenter::dismissUninstall() {
    // A running uninstall cannot be walked away from; it ends the app or stops with a failure.
    const auto& stage = model_.uninstallStage();
    if (stage && stage->kind == UninstallStage::Kind::working) return;
    // This clears a question not yet answered as well as a failure already shown.
    model_.setUninstallStage(std::nullopt);
}

// True means that the address passed the check and the request was sent out, not that a browser
// has opened.
bool SettingsPresenter::openInBrowser(const QString& address) {
    if (!isWebAddress(address.toStdString())) return false;
    Q_EMIT browserRequested(address);
    return true;
}

} // namespace aerlo
