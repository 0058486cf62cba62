// Every learning store survives a kill -9 at a random moment: 200 rounds of a child process that reloads the
// stores left by the previous kill and saves them over and over (the settings file rewritten, the trace file
// appended to, the surge notes rewritten), killed once it has reported a random 0–3 saves, a random part of a
// save's time later. After each kill nothing may be torn and nothing lost beyond the last save the child reported.
#include "AdaptiveCooling/ThermalTraces.h"
#include "Platform/Clock.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"
#include "Support/EventWait.h"
#include "Support/SurgeNotes.h"
#include "Support/TemporaryDirectory.h"
#include "Support/TiedChild.h"
#include "Workloads/SurgeRecorder.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <random>
#include <sstream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace aerlo;

namespace {

constexpr const char* generationKey = "generation";
constexpr std::size_t notesKept = 40;

std::filesystem::path settingsFile() { return Paths::applicationSupport().parent_path() / "defaults.json"; }

// The trace sample of generation `g`: its time and power carry the generation, so a torn or shifted record
// shows (the power within the 500 W a record may hold).
ThermalSample sampleOf(std::uint32_t base, long long g) {
    ThermalSample sample;
    sample.seconds = base + std::uint32_t(10 * g);
    sample.session = 1;
    sample.watts = std::uint16_t(g % 50000);
    sample.temps[1] = 5000;
    return sample;
}

// A surge note carries its generation in its power, in mW, so that it stays within the 0…500 W a note may
// hold for hundreds of thousands of generations.
double levelOf(long long g) { return double(g) / 1000; }
long long generationOf(const SurgeNote& note) { return std::llround(note.early.front() * 1000); }

// The child: reload, then save generation after generation, reporting each finished one as "g\n".
[[noreturn]] void saveForever(int report, std::uint32_t base) {
    UserDefaults defaults(settingsFile());
    auto traces = ThermalTraces::restore(ThermalTraces::readFile());
    auto notes = SurgeRecorder::read(Paths::workloadsFolder(), Date::now());
    // A kill between two stores leaves one a generation ahead: go on from the newest.
    long long g = std::max(defaults.integer(generationKey).value_or(0), static_cast<long long>(traces.samples.size()));
    if (!notes.empty()) g = std::max(g, generationOf(notes.back()));
    for (;;) {
        ++g;
        traces.samples.push_back(sampleOf(base, g));
        ++traces.unsaved;
        if (!traces.save()) std::_Exit(2);
        notes.push_back(aerlo::testing::surgeNote(Date::now().addingSeconds(-86400), levelOf(g)));
        if (notes.size() > notesKept) notes.erase(notes.begin());
        if (!SurgeRecorder::save(Paths::workloadsFolder(), notes)) std::_Exit(3);
        defaults.set(generationKey, g);
        const std::string line = std::to_string(g) + "\n";
        if (::write(report, line.data(), line.size()) < 0) std::_Exit(4);
    }
}

// Reads the child's reports into `reported` until it holds `saves` whole lines; false when the child ended first,
// or stalled for the bound.
bool awaitSaves(int report, long saves, std::string& reported) {
    char buffer[4096];
    while (std::count(reported.begin(), reported.end(), '\n') < saves) {
        pollfd readable{report, POLLIN, 0};
        if (::poll(&readable, 1, aerlo::testing::eventWaitMs) <= 0) return false;
        const ssize_t n = ::read(report, buffer, sizeof buffer);
        if (n <= 0) return false;
        reported.append(buffer, std::size_t(n));
    }
    return true;
}

} // namespace

TEST(LearningFilesUnderKill, nothingTornNothingLostBeyondTheLastSave) {
    aerlo::testing::TemporaryHome home;
    std::filesystem::create_directories(settingsFile().parent_path());
    const auto base = std::uint32_t(Date::now().secondsSinceReference) - 5 * 86400;
    std::mt19937 random(20261212);
    // Counted in the child's own saves rather than in time, so a busy machine moves no kill before the first save.
    std::uniform_int_distribution<long> savesBeforeKill(0, 3);
    std::uniform_real_distribution<double> partOfASave(0, 1);
    auto saveTime = std::chrono::microseconds(5000); // measured round by round
    long long saved = 0; // the last generation a child reported finished
    int roundsWithSaves = 0;

    for (int round = 0; round < 200; ++round) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        const pid_t child = aerlo::testing::forkTied();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ends[0]);
            saveForever(ends[1], base);
        }
        ::close(ends[1]);
        const auto forked = std::chrono::steady_clock::now();
        const long saves = savesBeforeKill(random);
        std::string reported;
        if (awaitSaves(ends[0], saves, reported) && saves > 0)
            saveTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - forked) / saves;
        ::usleep(useconds_t(partOfASave(random) * double(saveTime.count())));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child gave up with " << WEXITSTATUS(status) << " in round " << round;
        char buffer[4096];
        for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) reported.append(buffer, std::size_t(n));
        ::close(ends[0]);
        std::istringstream lines(reported);
        const long long before = saved;
        // Only whole lines count: a kill during the report leaves a line without its end.
        for (std::string line; std::getline(lines, line);)
            if (!lines.eof()) saved = std::stoll(line);
        roundsWithSaves += saved > before;

        // At least the last reported generation in every store, each whole: the settings read without being set
        // aside, the trace records one per generation in order, the notes in order.
        const UserDefaults defaults(settingsFile());
        EXPECT_FALSE(defaults.setAsidePath().has_value()) << "round " << round;
        const long long stored = defaults.integer(generationKey).value_or(0);
        EXPECT_GE(stored, saved) << "round " << round;

        const auto samples = ThermalTraces::readFile();
        ASSERT_GE(samples.size(), std::size_t(saved)) << "round " << round;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const auto expected = sampleOf(base, static_cast<long long>(i + 1));
            ASSERT_EQ(samples[i].seconds, expected.seconds) << "record " << i << " in round " << round;
            ASSERT_EQ(samples[i].watts, expected.watts) << "record " << i << " in round " << round;
        }

        const auto notes = SurgeRecorder::read(Paths::workloadsFolder(), Date::now());
        if (saved > 0) {
            ASSERT_FALSE(notes.empty()) << "round " << round;
            EXPECT_GE(generationOf(notes.back()), saved) << "round " << round;
            for (std::size_t i = 1; i < notes.size(); ++i)
                ASSERT_GT(notes[i].early.front(), notes[i - 1].early.front()) << "note " << i << " in round " << round;
        }
    }
    // Many rounds were killed in the middle of saving, not before the first save.
    std::printf("kill -9 rounds: 200, rounds with saves: %d, generations saved: %lld\n", roundsWithSaves, saved);
    EXPECT_GT(roundsWithSaves, 50);
}
