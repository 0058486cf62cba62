#pragma once

#include "Platform/Clock.h"
#include "Platform/ServiceFailure.h"
#include "Platform/Subprocess.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace aerlo {

// The launch daemon's registration state, with the codes the app compares.
enum class ServiceStatus { notRegistered = 0, enabled = 1, requiresApproval = 2, notFound = 3 };

// How the daemon is run.
// system: root-owned systemd units, socket-activated, installed and removed through pkexec.
// session: the daemon runs as the user; the client starts it on demand while it is registered, and the
// registration is a small file under the app's data.
enum class ServiceMode { system, session };

// A registration or unregistration that failed; `what()` is the failure's English text.
struct ServiceError : std::runtime_error {
    using std::runtime_error::runtime_error;
    explicit ServiceError(const ServiceFailure& failure) : std::runtime_error(englishText(failure)) {}
};

// Registers, unregisters and reports the helper daemon. Safe to call from any thread; a registration waiting
// for the administrator's approval is reported as `requiresApproval` to every caller meanwhile.
class ServiceManager {
public:
    struct Setup {
        ServiceMode mode = ServiceMode::session;
        // The daemon's label; the systemd units are "<label>.socket" and "<label>.service".
        std::string label;
        // This installation's executable, which runs the daemon when given "--daemon".
        std::filesystem::path program;
        // Where the client reaches the daemon.
        std::filesystem::path socket;
        // Session mode: the registration file, and where the started daemon's output goes.
        std::filesystem::path registrationFile;
        std::filesystem::path daemonLog;
        // How other programs run; replaced in tests. `start` answers the started process's id (0 when unknown).
        std::function<Subprocess::Result(const std::vector<std::string>&)> run = Subprocess::run;
        std::function<int(const std::vector<std::string>&, const std::filesystem::path&)> start =
            Subprocess::startDetached;
        // Uptime (s), for the pauses between starts; replaced in tests.
        std::function<double()> now = uptime;
    };

    // The setup of the running installation for a daemon property-list name ("<label>.plist"). The mode is
    // system when the units ship beside the executable (<prefix>/lib/systemd/system beside <prefix>/bin),
    // else session; AERLO_SERVICE_MODE ("system" or "session") overrides it.
    static Setup installedSetup(const std::string& plistName);
    static ServiceMode installedMode(const std::filesystem::path& program, const std::string& label);
    // The socket path the system units listen on.
    static std::filesystem::path systemSocket(const std::string& label);

    // The argument that makes the executable set up the system helper: what registering runs through pkexec.
    static constexpr const char* installArgument = "--install-helper";
    // Run as root through pkexec: makes the helper's group when missing, adds the user who asked (pkexec's
    // PKEXEC_UID) to it, and enables the socket unit. Reports each failure on `errors`; the exit status.
    static int installSystemHelper(const std::string& label, const std::function<Subprocess::Result(const std::vector<std::string>&)>& run,
                                   std::ostream& errors);

    explicit ServiceManager(Setup setup);
    ServiceManager(const ServiceManager&) = delete;
    ServiceManager& operator=(const ServiceManager&) = delete;

    const Setup& setup() const { return setup_; }
    ServiceStatus status() const;
    // Both throw ServiceError with the user-facing reason.
    void registerService();
    void unregisterService();
    // Session mode, while registered: starts the daemon and answers true; also true, without starting another,
    // while the one started last still runs, or while the pause after a failed start lasts. A start fails when
    // the daemon ends before anyone reached it; the pause after it is 1 s, doubling with each failure in a row
    // up to 60 s. Otherwise false; in system mode the socket unit starts the daemon.
    bool startOnDemand();
    // The daemon answered on its socket: the last start went well.
    void daemonAnswered();
    static constexpr double firstRestartPause = 1; // s
    static constexpr double longestRestartPause = 60;

private:
    ServiceStatus systemStatus() const;
    ServiceStatus sessionStatus() const;
    void registerSystem();
    void registerSession();
    Subprocess::Result runAsAdministrator(const std::vector<std::string>& systemctlArguments) const;
    // Throws ServiceError with the reason a command failed; `refusal` when approval was refused.
    static void throwIfFailed(const Subprocess::Result& result, ServiceFailure::Kind refusal);
    void stopSessionDaemon() const;

    Setup setup_;
    mutable std::mutex mutex_;
    // A registration prompt is open, or the last one was refused.
    bool approvalPending_ = false;
    bool approvalRefused_ = false;
    // The session daemon this manager started last, and when (uptime).
    int startedDaemon_ = 0;
    std::optional<double> startedAt_;
    bool answeredSinceStart_ = false;
    int failedStarts_ = 0; // in a row
};

} // namespace aerlo
