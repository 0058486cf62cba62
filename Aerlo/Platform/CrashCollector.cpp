#include "Platform/CrashCollector.h"

#include "Platform/Clock.h"
#include "Platform/StoredFile.h"
#include "Platform/Utf8.h"

#include <array>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace aerlo {
namespace {

constexpr std::array<int, 6> fatalSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};

// What the handler needs, laid out before any signal can arrive: it may not allocate.
char recordPath[4096];
char recordPrefix[128];
// A crash adds one short line; far more than a run of crashes would leave.
constexpr std::size_t largestRecords = 64 * 1024;
// A record is "<version> exception 0 signal <n>"; a longer line is cut.
constexpr std::size_t longestRecord = 160;

// Room to run the handler when the stack itself overflowed.
alignas(16) char alternateStack[64 * 1024];

void writeAll(int fd, const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0) return;
        text += written;
        length -= std::size_t(written);
    }
}

void onFatalSignal(int signal) {
    // Without waiting: a pipe put in the file's place must not hold the crashing process.
    const int fd = ::open(recordPath, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd >= 0) {
        char number[16];
        int length = 0;
        for (unsigned value = unsigned(signal); length == 0 || value > 0; value /= 10) number[length++] = char('0' + value % 10);
        char line[160];
        std::size_t size = std::strlen(recordPrefix);
        std::memcpy(line, recordPrefix, size);
        while (length > 0) line[size++] = number[--length];
        line[size++] = '\n';
        writeAll(fd, line, size);
        ::close(fd);
    }
    // The default action ends the process as the signal would have.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

} // namespace

CrashCollector::CrashCollector(std::filesystem::path records, std::string version, double hangSeconds)
    : records_(std::move(records)), version_(std::move(version)), hangSeconds_(hangSeconds) {}

CrashCollector::~CrashCollector() { stopWatching(); }

void CrashCollector::startWatching() {
    if (watchdog_.joinable()) return;
    stopping_ = false;
    beat();
    watchdog_ = std::thread([this] { watch(); });
}

void CrashCollector::stopWatching() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (watchdog_.joinable()) watchdog_.join();
}

std::vector<std::string> CrashCollector::takeRecords(const std::filesystem::path& records) {
    std::vector<std::string> descriptions;
    // Read as every stored file is: a pipe, a device or an oversized file is set aside, not waited on or read.
    std::istringstream file(readStoredFile(records, largestRecords).value_or(""));
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) descriptions.push_back(validUtf8(line, longestRecord));
    std::error_code ignored;
    std::filesystem::remove(records, ignored);
    return descriptions;
}

void CrashCollector::start() {
    if (started_) return;
    started_ = true;
    if (auto crashes = takeRecords(records_); !crashes.empty() && onReport) {
        const auto count = static_cast<long long>(crashes.size());
        onReport(count, 0, std::move(crashes));
    }

    std::error_code ignored;
    std::filesystem::create_directories(records_.parent_path(), ignored);
    const std::string path = records_.string();
    const std::string prefix = version_.substr(0, 64) + " exception 0 signal ";
    if (path.size() < sizeof recordPath) {
        std::memcpy(recordPath, path.c_str(), path.size() + 1);
        std::memcpy(recordPrefix, prefix.c_str(), prefix.size() + 1);
        stack_t stack{};
        stack.ss_sp = alternateStack;
        stack.ss_size = sizeof alternateStack;
        ::sigaltstack(&stack, nullptr);
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        action.sa_flags = SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (const int signal : fatalSignals) ::sigaction(signal, &action, nullptr);
    }
}

void CrashCollector::beat() { lastBeat_ = uptime(); }

void CrashCollector::watch() {
    // Wakes when the silence since the last beat would reach the limit, and looks again from the newest beat:
    // a thread that beats costs this one about a wakeup per limit. While hung it looks once per limit.
    bool hung = false;
    std::optional<double> asked; // when the probe went out, while it waits for a beat
    std::unique_lock lock(mutex_);
    for (;;) {
        const double now = uptime();
        const double last = lastBeat_.load();
        if (asked && last >= *asked) asked.reset();
        const double silence = now - (asked ? *asked : last);
        const bool silent = silence >= hangSeconds_;
        if (silent && probe && !asked) {
            // Silent, but perhaps only asleep: a hang is an ask that waits the limit.
            asked = now;
            probe();
        } else {
            // One hang per stretch of silence, however long it lasts.
            if (silent && !hung && onReport) onReport(0, 1, {});
            hung = silent;
        }
        const std::chrono::duration<double> wait(silent ? hangSeconds_ : hangSeconds_ - silence);
        if (wake_.wait_for(lock, wait, [this] { return stopping_; })) return;
    }
}

} // namespace aerlo
