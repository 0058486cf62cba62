// The helper's installation and status.
#include "Model/FanModel.h"

#include "Model/FailureTexts.h"
#include "Model/SettingsKeys.h"
#include "Platform/UserDefaults.h"

#include <QScopeGuard>
#include <algorithm>

namespace aerlo {
namespace {

// Version calls: a registered (enabled) daemon may take a while to start (the check's default patience, 15 s);
// any other answers at once or never.
constexpr double versionTimeout = 5;
// A daemon answering another version may be the old one on its way out: drop it, wait, ask the new one.
constexpr double outdatedRetryDelay = 1.5;

} // namespace

QCoro::Task<ServiceStatus> FanModel::serviceStatus() {
    // Built before the await: g++ 12 destroys a lambda made inside an awaited expression twice.
    auto status = pendingOn(serviceQueue_, [&service = helper().service()] { return service.status(); });
    co_return co_await tasks_(std::move(status));
}

QCoro::Task<> FanModel::checkHelper(double patience) {
    const auto previous = helperStatus_;
    auto& client = helper();
    const auto service = co_await serviceStatus();
    const double bound = service == ServiceStatus::enabled ? patience : std::min(patience, versionTimeout);
    auto version = co_await tasks_(client.version(bound));
    if (version && *version != helperProtocolVersion) {
        client.dropConnection();
        co_await tasks_.sleep(outdatedRetryDelay);
        version = co_await tasks_(client.version(versionTimeout));
    }
    // A helper that took the call and stayed silent (stopped or hung) answers a second ask no sooner.
    if (!version && !client.didTimeOut()) {
        const auto again = co_await serviceStatus();
        if (again == ServiceStatus::enabled) version = co_await tasks_(client.version(patience));
    }

    HelperStatus decided = HelperStatus::notInstalled;
    if (version) {
        const bool registered = defaults_.integer(settingsKey::helperRegistration).value_or(0) > 1;
        decided = *version == helperProtocolVersion && registered ? HelperStatus::ready : HelperStatus::outdated;
    } else {
        const auto status = co_await serviceStatus();
        if (status == ServiceStatus::requiresApproval) decided = HelperStatus::needsApproval;
        else if (status == ServiceStatus::enabled && client.didTimeOut()) decided = HelperStatus::notResponding;
    }
    setHelperStatus(decided);
    if (decided == HelperStatus::ready) helperAnswered();
    // The widget's buttons follow at once, but not before the first readings are in.
    if (helperStatus_ != previous && hasLoaded_) publishWidgetSnapshot(true);
}

QCoro::Task<> FanModel::recheckSilentHelper() {
    recheckingHelper = true;
    const auto done = qScopeGuard([this] { recheckingHelper = false; });
    co_await checkHelper();
}

void FanModel::installHelper() {
    if (helperStatus_ == HelperStatus::installing) return;
    const auto previous = helperStatus_;
    setHelperStatus(HelperStatus::installing);
    runInstallation(previous);
}

QCoro::Task<> FanModel::runInstallation(HelperStatus previous) {
    const auto outcome = co_await tasks_(helper().install());
    switch (outcome.kind) {
    case HelperClient::InstallOutcome::Kind::registered:
        defaults_.set(settingsKey::helperRegistration, 2);
        setErrorMessage(std::nullopt);
        co_await checkHelper();
        if (helperStatus_ != HelperStatus::ready)
            setErrorMessage(tr("The helper was installed but did not respond.").toStdString());
        break;
    case HelperClient::InstallOutcome::Kind::needsApproval:
        // The administrator's prompt is the approval here; installing again asks once more.
        defaults_.set(settingsKey::helperRegistration, 2);
        setErrorMessage(std::nullopt);
        setHelperStatus(HelperStatus::needsApproval);
        break;
    case HelperClient::InstallOutcome::Kind::failed:
        setHelperStatus(previous);
        setErrorMessage(failureTexts::shownRegistration(outcome.message));
        break;
    }
}

QCoro::Task<> FanModel::removeHelper() {
    co_await tasks_(helper().setAllAuto());
    const auto refused = co_await tasks_(helper().uninstall());
    if (refused) setErrorMessage(failureTexts::shownRegistration(refused));
    co_await checkHelper();
    co_await refresh();
}

} // namespace aerlo
