/*
 * Registers, removes, starts and reports on a helper daemon in one of two modes. In system mode
 * pkexec and systemctl do the work and a systemd socket unit is the registration; in session mode
 * a small file names the program, and `startOnDemand` launches it from there. Commands, process
 * starts and the time go through `setup_`. `mutex_` guards the approval flags and the restart
 * bookkeeping. Whoever reaches the daemon must call `daemonAnswered`, or later starts are held
 * back by a growing pause.
 */
#include "Platform/ServiceManager.h"

#include "Platform/AtomicFile.h"
#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Platform/Paths.h"
#include "Platform/StoredFile.h"
#include "Platform/PeerAdmission.h"
#include "Platform/UnixSocket.h"

#include <csignal>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <pwd.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace aerlo {
namespace fs = std::filesystem;

namespace {

// Written into the session registration, from which `startOnDemand` takes the arguments, so
// registrations already saved keep the old value if this changes.
constexpr const char* daemonArgument = "--daemon";

// What the session registration file holds: the program started on demand and its arguments.
struct SessionRegistration {
    std::string program;
    std::vector<std::string> arguments;

    template <class C> friend void describe(C& c, SessionRegistration& r) {
        c("program", r.program);
        c("arguments", r.arguments);
    }
};

// "a.plist" gives "a". A bare ".plist" is returned whole, so the label does not become empty.
std::string labelOf(const std::string& plistName) {
    const std::string suffix = ".plist";
    if (plistName.size() > suffix.size() && plistName.ends_with(suffix))
        return plistName.substr(0, plistName.size() - suffix.size());
    return plistName;
}

fs::path runningProgram() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    // An empty path means unknown: `installedMode` then picks the session, and `isExecutable` says
    // no.
    return error ? fs::path() : program;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool isExecutable(const fs::path& program) {
    // The file type is checked as well because a folder that may be entered also passes the X_OK
    // test.
    return !program.empty() && fs::is_regular_file(program) && ::access(program.c_str(), X_OK) == 0;
}

// pkexec's own exit statuses: the prompt was dismissed (126) or authorization was not obtained (127).
bool isRefusal(const Subprocess::Result& result) {
    return result.exitStatus == 126 || result.exitStatus == 127;
}

// A torn or foreign file is kept aside for inspection and the daemon counts as not registered.
std::optional<SessionRegistration> readRegistration(const fs::path& file) {
    return readStoredRecord<SessionRegistration>(file, 64 << 10);
}

} // namespace

// The environment variable decides first, and a value other than the two words is ignored.
// Otherwise a program at /usr/bin/app has the prefix /usr, and the system mode is chosen when
// /usr/lib/systemd/system holds the label's ".socket" unit.
ServiceMode ServiceManager::installedMode(const fs::path& program, const std::string& label) {
    if (const char* forced = std::getenv("AERLO_SERVICE_MODE")) {
        if (std::string_view(forced) == "system") return ServiceMode::system;
        if (std::string_view(forced) == "session") return ServiceMode::session;
    }
    const fs::path prefix = program.parent_path().parent_path();
    std::error_code error;
    const bool unitsShipped = !program.empty() && fs::exists(prefix / "lib/systemd/system" / (label + ".socket"), error);
    return unitsShipped ? ServiceMode::system : ServiceMode::session;
}

fs::path ServiceManager::systemSocket(const std::string& label) { return fs::path("/run") / (label + ".sock"); }

ServiceManager::Setup ServiceManager::installedSetup(const std::string& plistName) {
    Setup setup;
    setup.label = labelOf(plistName);
    setup.program = runningProgram();
    setup.mode = installedMode(setup.program, setup.label);
    const char* socketOverride = std::getenv("AERLO_HELPER_SOCKET");
    // A variable that is set but empty counts as not set.
    const bool overridden = socketOverride != nullptr && *socketOverride != '\0';
    setup.socket = setup.mode == ServiceMode::system && !overridden ? systemSocket(setup.label) : Paths::helperSocket();
    setup.registrationFile = Paths::applicationSupport() / (setup.label + ".json");
    setup.daemonLog = Paths::runtimeDirectory() / (setup.label + ".log");
    return setup;
}

ServiceManager::ServiceManager(Setup setup) : setup_(std::move(setup)) {}

ServiceStatus ServiceManager::status() const {
    return setup_.mode == ServiceMode::system ? systemStatus() : sessionStatus();
}

void ServiceManager::registerService() {
    if (setup_.mode == ServiceMode::system)
        registerSystem();
    else
        registerSession();
}

void ServiceManager::unregisterService() {
    if (setup_.mode == ServiceMode::system) {
        // Throws when refused or failed, so the approval flag below is cleared only after a
        // removal that worked.
        throwIfFailed(runAsAdministrator({"disable", "--now", setup_.label + ".socket"}),
                      ServiceFailure::Kind::removeRefused);
        std::lock_guard lock(mutex_);
        approvalRefused_ = false;
        return;
    }
    std::error_code error;
    // A file that is already gone is no error here, so unregistering twice succeeds. The file goes
    // before the daemon is stopped, so that `startOnDemand` finds no registration to start it from
    // again.
    if (fs::remove(setup_.registrationFile, error); error)
        throw ServiceError({ServiceFailure::Kind::registrationNotRemoved, error.message()});
    stopSessionDaemon();
}

// True means that a daemon is running, was just started or is being held back by the pause, so the
// caller may try to connect again later. False means that none can be started.
bool ServiceManager::startOnDemand() {
    if (setup_.mode != ServiceMode::session) return false;
    auto registration = readRegistration(setup_.registrationFile);
    if (!registration || !isExecutable(registration->program)) return false;
    std::vector<std::string> arguments{registration->program};
    arguments.insert(arguments.end(), registration->arguments.begin(), registration->arguments.end());
    std::lock_guard lock(mutex_);
    // A daemon started moments ago may still be on its way to listening: wait for it, don't start another.
    // One that ended before anyone reached it is started again only after a pause that doubles each time.
    if (startedDaemon_ > 0 && Subprocess::isRunning(startedDaemon_)) return true;
    const double now = setup_.now();
    if (startedAt_ && !answeredSinceStart_) {
        // The pause is the first one times two to the power of `failedStarts_`, up to the longest:
        // with 0, 1 and 2 failed starts it is one, two and four times the first.
        const double pause = std::min(longestRestartPause, firstRestartPause * std::ldexp(1.0, failedStarts_));
        if (now - *startedAt_ < pause) return true;
        ++failedStarts_;
    } else {
        // This is the first start, or the last daemon did answer, so the pauses begin anew.
        failedStarts_ = 0;
    }
    try {
        // The daemon's socket and log live in the runtime folder, which must be ours alone.
        if (setup_.daemonLog.parent_path() == Paths::runtimeDirectory())
            Paths::preparePrivateFolder(setup_.daemonLog.parent_path());
        startedDaemon_ = setup_.start(arguments, setup_.daemonLog);
    } catch (const Paths::PrivateFolderError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return false;
    } catch (const std::exception&) {
        return false;
    }
    // Reached only when the start did not throw; a failed attempt leaves the time of the last real
    // start in place.
    startedAt_ = now;
    answeredSinceStart_ = false;
    return true;
}

// Marks the last start as a success, so that a daemon which ends later is started again without a
// pause.
void ServiceManager::daemonAnswered() {
    std::lock_guard lock(mutex_);
    answeredSinceStart_ = true;
    failedStarts_ = 0;
}

// The command runs before the lock is taken, so a slow systemctl does not block the other methods.
// An enabled unit outranks a pending or refused approval, which matters only while the unit is not
// enabled.
ServiceStatus ServiceManager::systemStatus() const {
    const auto result = setup_.run({"systemctl", "is-enabled", setup_.label + ".socket"});
    const std::string state = trimmed(result.output.substr(0, result.output.find('\n')));
    if (result.launched && (state == "enabled" || state == "enabled-runtime")) return ServiceStatus::enabled;
    {
        std::lock_guard lock(mutex_);
        if (approvalPending_ || approvalRefused_) return ServiceStatus::requiresApproval;
    }
    // systemctl answers "not-found" when no such unit file is installed; older versions print only an error
    // sentence, never a one-word state.
    const bool errorSentence = result.exitStatus != 0 && state.find(' ') != std::string::npos;
    // "disabled" also comes with a failing exit status but has no space in it, so it falls through
    // to `notRegistered`. A sentence such as "Failed to get unit file state" counts as `notFound`.
    if (!result.launched || state == "not-found" || errorSentence)
        return ServiceStatus::notFound;
    return ServiceStatus::notRegistered;
}

ServiceStatus ServiceManager::sessionStatus() const {
    auto registration = readRegistration(setup_.registrationFile);
    if (!registration) return ServiceStatus::notRegistered;
    // A registration whose program has since been moved or deleted reports `notFound` rather than
    // `enabled`.
    return isExecutable(registration->program) ? ServiceStatus::enabled : ServiceStatus::notFound;
}

int ServiceManager::installSystemHelper(const std::string& label,
                                        const std::function<Subprocess::Result(const std::vector<std::string>&)>& run,
                                        std::ostream& errors) {
    // pkexec sets this to the id of the user who called it; the process itself runs as another
    // user and could not tell whom to admit.
    const char* caller = std::getenv("PKEXEC_UID");
    const passwd* user = caller != nullptr ? ::getpwuid(uid_t(std::strtoul(caller, nullptr, 10))) : nullptr;
    if (user == nullptr) {
        errors << "The helper is installed through pkexec, which names the user to admit.\n";
        return 1;
    }
    // The order matters: the group must exist before the user can join it, and the socket is
    // enabled last, so an earlier failure does not leave it newly enabled. "--force" lets an
    // existing group pass, which makes the installation repeatable, and "--append" keeps the
    // user's other groups.
    const std::vector<std::vector<std::string>> steps = {
        {"groupadd", "--force", "--system", helperGroupName},
        {"usermod", "--append", "--groups", helperGroupName, user->pw_name},
        {"systemctl", "enable", "--now", label + ".socket"},
    };
    for (const auto& step : steps) {
        const auto result = run(step);
        if (result.launched && result.exitStatus == 0) continue;
        // A command that never ran has no output, so its name and the launch error are reported
        // instead.
        errors << (result.launched ? trimmed(result.output) : step[0] + ": " + result.launchError) << "\n";
        return 1;
    }
    return 0;
}

// The lock is let go while pkexec waits for the user, so `status` can answer `requiresApproval`
// meanwhile. `approvalPending_` keeps a second call from opening another prompt.
void ServiceManager::registerSystem() {
    {
        std::lock_guard lock(mutex_);
        if (approvalPending_) throw ServiceError({ServiceFailure::Kind::alreadyWaiting});
        approvalPending_ = true;
        approvalRefused_ = false;
    }
    const auto result = setup_.run({"pkexec", setup_.program.string(), installArgument});
    {
        std::lock_guard lock(mutex_);
        approvalPending_ = false;
        // Only a refusal is remembered; other failures are thrown below and leave `status` to what
        // systemctl says.
        approvalRefused_ = result.launched && isRefusal(result);
    }
    throwIfFailed(result, ServiceFailure::Kind::installRefused);
}

Subprocess::Result ServiceManager::runAsAdministrator(const std::vector<std::string>& systemctlArguments) const {
    std::vector<std::string> arguments{"pkexec", "systemctl"};
    arguments.insert(arguments.end(), systemctlArguments.begin(), systemctlArguments.end());
    return setup_.run(arguments);
}

// The launch is checked first, as an exit status means nothing without it, then the refusal, then
// other failures. Status 5 without output becomes `commandEnded` with "5"; with output, the output
// itself is carried as `other`.
void ServiceManager::throwIfFailed(const Subprocess::Result& result, ServiceFailure::Kind refusal) {
    if (!result.launched) throw ServiceError({ServiceFailure::Kind::administratorToolNotStarted, result.launchError});
    if (isRefusal(result)) throw ServiceError({refusal});
    if (result.exitStatus != 0) {
        const std::string output = trimmed(result.output);
        throw ServiceError(output.empty() ? ServiceFailure{ServiceFailure::Kind::commandEnded,
                                                           std::to_string(result.exitStatus)}
                                          : ServiceFailure{ServiceFailure::Kind::other, output});
    }
}

// Only writes the file; the daemon is started later by `startOnDemand`. Checking the program first
// reports a missing one now instead of at the first start.
void ServiceManager::registerSession() {
    if (!isExecutable(setup_.program))
        throw ServiceError({ServiceFailure::Kind::programNotFound, setup_.program.string()});
    SessionRegistration registration{setup_.program.string(), {daemonArgument}};
    try {
        writeFileAtomically(setup_.registrationFile, json::encode(registration));
    } catch (const std::exception& error) {
        throw ServiceError({ServiceFailure::Kind::registrationNotSaved, error.what()});
    }
}

// Like unloading a launch daemon: a session daemon still listening is told to hand the fans back and end.
// Only a process of this user that is listening on the helper's socket is signalled.
void ServiceManager::stopSessionDaemon() const {
    int error = 0;
    FileDescriptor probe = UnixSocket::connect(setup_.socket, error);
    // Nobody is listening, so there is nothing to stop.
    if (!probe) return;
    const auto peer = UnixSocket::peerCredentials(probe.get());
    probe.reset();
    // The id must be positive because `kill` takes zero and negative numbers as whole groups of
    // processes.
    if (peer && peer->pid > 0 && peer->uid == ::getuid()) ::kill(peer->pid, SIGTERM);
}

} // namespace aerlo
