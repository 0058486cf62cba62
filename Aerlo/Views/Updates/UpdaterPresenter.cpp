/*
 * Turns the update engine's state into names, texts and signals for the views, and starts checks
 * from a timer. A change in the engine comes in through one callback and leaves as windowChanged,
 * after which the views read phase, headline and detail again. These getters keep no copy and work
 * out their result from the engine on each call.
 */
#include "Views/Updates/UpdaterPresenter.h"

namespace aerlo {

// Takes the callback slots of the updater and its engine, replacing a handler set before. Both
// lambdas hold a bare `this`, so neither may be called once the presenter is gone. The timer is
// only connected here and stays idle until startScheduledChecks.
UpdaterPresenter::UpdaterPresenter(Updater& updater, std::string runningVersion, QObject* parent)
    : QObject(parent), updater_(updater), runningVersion_(std::move(runningVersion)) {
    updater_.onAvailableVersionChanged = [this] { Q_EMIT availableVersionChanged(); };
    engine().onChange = [this] { Q_EMIT windowChanged(); };
    connect(&schedule_, &QTimer::timeout, this, &UpdaterPresenter::scheduledCheck);
}

QString UpdaterPresenter::availableVersion() const {
    const auto& version = updater_.availableVersion();
    return version ? QString::fromStdString(*version) : QString();
}

void UpdaterPresenter::updateNow() {
    Q_EMIT frontRequested();
    engine().checkForUpdates();
}

// Single-shot mode doubles as the mark by which scheduledCheck knows the first firing. Another
// call drops the running interval and begins again with the short delay.
void UpdaterPresenter::startScheduledChecks() {
    schedule_.setSingleShot(true);
    schedule_.start(firstCheckDelayMs);
}

void UpdaterPresenter::scheduledCheck() {
    // The first firing turns the timer into a repeating one. QTimer takes an int of milliseconds,
    // hence the factor: four hours are 14,400 s, or 14,400,000 ms, far below the int limit of
    // 2,147,483,647.
    if (schedule_.isSingleShot()) {
        schedule_.setSingleShot(false);
        schedule_.start(int(SoftwareUpdater::checkInterval * 1000));
    }
    // The timer runs on whatever the switch says, and the switch is read at each firing, so
    // turning it on takes effect at the next one without a restart.
    if (updater_.checksAutomatically()) engine().checkInBackground();
}

// Without a default case a compiler can warn when a new phase has no name here.
QString UpdaterPresenter::phase() const {
    switch (engine().phase()) {
    case SoftwareUpdater::Phase::idle: return QStringLiteral("idle");
    case SoftwareUpdater::Phase::checking: return QStringLiteral("checking");
    case SoftwareUpdater::Phase::upToDate: return QStringLiteral("upToDate");
    case SoftwareUpdater::Phase::available: return QStringLiteral("available");
    case SoftwareUpdater::Phase::downloading: return QStringLiteral("downloading");
    case SoftwareUpdater::Phase::ready: return QStringLiteral("ready");
    case SoftwareUpdater::Phase::failed: return QStringLiteral("failed");
    }
    return {};
}

QString UpdaterPresenter::headline() const {
    const QString version = engine().update() ? QString::fromStdString(engine().update()->displayText()) : QString();
    switch (engine().phase()) {
    case SoftwareUpdater::Phase::idle:
    case SoftwareUpdater::Phase::checking: return tr("Checking for updates…");
    case SoftwareUpdater::Phase::upToDate: return tr("You're up to date!");
    case SoftwareUpdater::Phase::available: return tr("A new version of Aerlo is available!");
    case SoftwareUpdater::Phase::downloading: return tr("Downloading Aerlo %1…").arg(version);
    case SoftwareUpdater::Phase::ready: return tr("Aerlo %1 is ready to install").arg(version);
    case SoftwareUpdater::Phase::failed: return tr("Update Error");
    }
    return {};
}

QString UpdaterPresenter::detail() const {
    const QString running = QString::fromStdString(runningVersion_);
    const auto& update = engine().update();
    const QString version = update ? QString::fromStdString(update->displayText()) : QString();
    // Every listed phase but `failed` returns from this switch; `failed` falls out of it, and the
    // next switch picks the text by the failure.
    switch (engine().phase()) {
    case SoftwareUpdater::Phase::idle:
    case SoftwareUpdater::Phase::checking: return {};
    case SoftwareUpdater::Phase::upToDate:
        return tr("Aerlo %1 is currently the newest version available.").arg(running);
    case SoftwareUpdater::Phase::available:
        // Both values go into one `arg` call, which fills the places in a single pass, so a
        // percent sign within the version can't be taken for the place of the running one.
        return tr("Aerlo %1 is now available; you have %2. Would you like to download it now?").arg(version, running);
    case SoftwareUpdater::Phase::downloading:
        return tr("The download is checked against the maker's signature before it is opened.");
    case SoftwareUpdater::Phase::ready: {
        const QString file = engine().package() ? QString::fromStdString(engine().package()->string()) : QString();
        return tr("The download's signature checks out. It is saved as %1; open it from there to install.").arg(file);
    }
    case SoftwareUpdater::Phase::failed: break;
    }
    switch (engine().failure()) {
    case SoftwareUpdater::Failure::connection:
        return tr("Aerlo couldn't reach the update server. Check your internet connection and try again.");
    case SoftwareUpdater::Failure::noAnswer: return tr("The update server didn't answer in time. Try again later.");
    case SoftwareUpdater::Failure::status:
        return tr("The update server answered with the status %1. Try again later.").arg(engine().failedStatus());
    case SoftwareUpdater::Failure::tooLarge:
        return tr("The update information is larger than Aerlo accepts, so it was not read.");
    case SoftwareUpdater::Failure::feed: return tr("The update information couldn't be read.");
    case SoftwareUpdater::Failure::signature:
        return tr("The update isn't signed by Aerlo's maker, so it was not saved or opened.");
    case SoftwareUpdater::Failure::download: return tr("The update couldn't be downloaded. Try again later.");
    case SoftwareUpdater::Failure::package:
        return tr("The download isn't the update that was announced, so it was not saved or opened.");
    case SoftwareUpdater::Failure::saving: return tr("The update couldn't be saved in your download folder.");
    case SoftwareUpdater::Failure::none: break;
    }
    return {};
}

} // namespace aerlo
