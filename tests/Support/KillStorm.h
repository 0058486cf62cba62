#pragma once

// A storm of kills: the real app started on one home and killed with SIGKILL over and over, at a random moment
// of its running or of its ending, or the moment it begins to write a stored file; and what its stored files
// look like after.

#include "AdaptiveCooling/ThermalTraces.h"
#include "Platform/AtomicFile.h"
#include "Platform/JsonCoding.h"
#include "Platform/StoredFile.h"
#include "Support/AppProcess.h"
#include "Support/EventWait.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <random>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <vector>

namespace aerlo::testing {

struct KillStorm {
    int rounds = 8;
    int mostAliveMs = 1000;  // after it first reads the Mac
    int mostEndingMs = 150;  // after SIGTERM; its ending takes about 150 ms
    unsigned seed = 1;
};

struct KillStormOutcome {
    int kills = 0;
    int killsWhileEnding = 0;
    int killsAtAWrite = 0;       // the moment a file in its folders was created or changed
    int temporariesLeft = 0;     // temporary files of atomic writes the kills left behind
    std::vector<std::string> problems; // rounds in which the app did not start
};

// The files in `home`'s settings and data folders whose names start with a dot: temporaries of atomic writes.
inline std::set<std::filesystem::path> dotFiles(const std::filesystem::path& home) {
    std::set<std::filesystem::path> found;
    for (const char* folder : {"config", "data"}) {
        std::error_code error;
        for (std::filesystem::recursive_directory_iterator it(home / folder, error), end; !error && it != end;
             it.increment(error))
            if (it->is_regular_file() && it->path().filename().string().starts_with(".")) found.insert(it->path());
    }
    return found;
}

// Notices files being created or changed in `home`'s settings and data folders (those that exist when it is made).
class WriteWatch {
public:
    explicit WriteWatch(const std::filesystem::path& home) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const char* folder : {"config", "data"}) {
            std::error_code error;
            watch(home / folder);
            for (std::filesystem::recursive_directory_iterator it(home / folder, error), end; !error && it != end;
                 it.increment(error))
                if (it->is_directory()) watch(it->path());
        }
    }
    ~WriteWatch() { ::close(fd_); }
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    // Whether the `count`-th write from now begins within `seconds`.
    bool waitFor(int count, double seconds) {
        const auto start = Clock::now();
        while (count > 0) {
            const int left = int(1000 * (seconds - secondsSince(start)));
            pollfd ready{fd_, POLLIN, 0};
            if (left <= 0 || ::poll(&ready, 1, left) <= 0) return false;
            alignas(inotify_event) char buffer[4096];
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (!(event->mask & IN_ISDIR)) --count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return true;
    }

private:
    void watch(const std::filesystem::path& folder) { ::inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MODIFY); }

    int fd_;
};

// `reading(pid)`: whether that process has begun reading the Mac. Round by round the kill comes at a random moment
// of its running, at a random moment of its ending, at one of the first writes of its ending, or at one of its
// writes while running (the ending's when none comes).
inline KillStormOutcome runKillStorm(const std::filesystem::path& home, const KillStorm& storm,
                                     const std::function<bool(pid_t)>& reading) {
    KillStormOutcome outcome;
    std::mt19937 random(storm.seed);
    const auto upTo = [&](int most) { return std::uniform_int_distribution<int>(0, most)(random); };
    const auto sleepUpTo = [&](int most) { std::this_thread::sleep_for(std::chrono::milliseconds(upTo(most))); };
    for (int round = 0; round < storm.rounds; ++round) {
        const auto before = dotFiles(home);
        AppProcess app(home);
        // Only a start that never reads runs into the bound; a busy machine may take a while.
        if (!within(eventWaitSeconds, [&] { return reading(app.pid()); })) {
            outcome.problems.push_back("round " + std::to_string(round) + ": no start: " + app.errors());
            continue;
        }
        WriteWatch writes(home);
        const int moment = round % 4;
        const int nthWrite = 1 + upTo(2);
        bool atAWrite = false;
        if (moment == 3) {
            atAWrite = writes.waitFor(nthWrite, storm.mostAliveMs / 1000.0);
        } else {
            sleepUpTo(storm.mostAliveMs);
        }
        if (moment != 0 && !atAWrite) {
            ::kill(app.pid(), SIGTERM);
            ++outcome.killsWhileEnding;
            if (moment == 1) sleepUpTo(storm.mostEndingMs);
            else atAWrite = writes.waitFor(nthWrite, 5);
        }
        ::kill(app.pid(), SIGKILL);
        app.waitForExit();
        ++outcome.kills;
        outcome.killsAtAWrite += atAWrite;
        for (const auto& file : dotFiles(home)) outcome.temporariesLeft += !before.count(file);
    }
    return outcome;
}

// The changes the control log of `home`'s settings holds.
inline std::vector<std::string> controlLogChanges(const std::filesystem::path& home) {
    std::vector<std::string> changes;
    const auto settings = json::parseOrDiscarded(readFile(home / "config/com.mellorin.aerlo.json").value_or(""));
    if (settings.is_object() && settings.contains("controlLog") && settings["controlLog"].is_array())
        for (const auto& entry : settings["controlLog"]) changes.push_back(entry.value("change", ""));
    return changes;
}

// What is wrong with the stored files of `home`, checked once a start after the storm has quit. A kill never
// damages a file written atomically, so none may have been set aside: each loads whole (the JSON files parse;
// traces.bin, appended to, reads to its end, a torn last record excepted), and no temporary file is left.
inline std::vector<std::string> storedFileProblems(const std::filesystem::path& home) {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    const auto parses = [](const fs::path& file) {
        return !json::parseOrDiscarded(readFile(file).value_or("")).is_discarded();
    };
    for (const auto& file : dotFiles(home)) problems.push_back("a temporary file left: " + file.string());
    for (const auto& entry : fs::recursive_directory_iterator(home / "data")) {
        if (!entry.is_regular_file()) continue;
        const fs::path& path = entry.path();
        const std::string name = path.filename().string();
        if (name.starts_with(".")) continue;
        if (name.find(".corrupt-") != std::string::npos) {
            problems.push_back("set aside: " + path.string());
        } else if (name == "traces.bin") {
            takeStoredFileNotes();
            const auto records = ThermalTraces::readFile(path);
            const auto size = fs::file_size(path);
            const bool whole = size >= ThermalTraces::headerSize &&
                               ThermalTraces::storedSize(records.size() + 1) > size;
            if (!takeStoredFileNotes().empty() || !whole) problems.push_back("does not read whole: " + path.string());
        } else if (name.ends_with(".json") && !parses(path)) {
            problems.push_back("does not parse: " + path.string());
        }
    }
    for (const auto& entry : fs::directory_iterator(home / "config")) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos || name.find(".untrimmed-") != std::string::npos)
            problems.push_back("set aside: " + entry.path().string());
    }
    if (!parses(home / "config/com.mellorin.aerlo.json")) problems.push_back("the settings do not parse");
    const auto log = controlLogChanges(home);
    for (const auto& line : log)
        if (line.find(" couldn't be read") != std::string::npos) problems.push_back("logged: " + line);
    return problems;
}

} // namespace aerlo::testing
