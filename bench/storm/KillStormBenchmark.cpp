// The long kill storm: `kill_storm [rounds] [seed]` (100 and 1 by default). Each round the app runs up to 20 s
// after it first reads the Mac, long enough for its periodic learning saves, and is killed then, in the middle of
// its ending, or the moment it begins a write. Prints the kills, the temporaries they left, and every stored file
// that does not load whole.

#include "Support/KillStorm.h"
#include "Support/SimulatedMac.h"
#include "Support/TemporaryDirectory.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    using namespace aerlo::testing;
    ::setenv("AERLO_BIN_DIR", AERLO_BENCH_BIN_DIR, 0);
    ::setenv("AERLO_SOURCE_DIR", AERLO_BENCH_SOURCE_DIR, 0);
    const KillStorm storm{.rounds = argc > 1 ? std::atoi(argv[1]) : 100,
                          .mostAliveMs = 20000,
                          .mostEndingMs = 250,
                          .seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 1u};
    SimulatedMac mac;
    TemporaryDirectory home;
    const auto reading = [&](pid_t pid) {
        const auto calls = mac.request({{"cmd", "smcCalls"}})["byProcess"];
        return calls.contains(std::to_string(pid));
    };
    const auto started = Clock::now();
    const auto outcome = runKillStorm(home.path(), storm, reading);
    std::cout << "kills " << outcome.kills << " (" << outcome.killsWhileEnding << " while ending, "
              << outcome.killsAtAWrite << " at a write) in " << secondsSince(started) << " s, temporaries left "
              << outcome.temporariesLeft << '\n';

    AppProcess app(home.path());
    const bool reads = within(10, [&] { return reading(app.pid()); });
    ::kill(app.pid(), SIGTERM);
    const auto status = app.waitForExit(5);
    std::cout << "next start reads the Mac: " << (reads ? "yes" : "no") << ", quits with "
              << (status ? std::to_string(*status) : "no exit") << '\n';
    std::cout << "stored files:";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
        if (entry.is_regular_file()) std::cout << ' ' << entry.path().filename().string();
    std::cout << '\n';
    auto problems = outcome.problems;
    for (auto& problem : storedFileProblems(home.path())) problems.push_back(std::move(problem));
    for (const auto& problem : problems) std::cout << "problem: " << problem << '\n';
    std::cout << (problems.empty() && reads && status == 0 ? "every stored file loads\n" : "FAILED\n");
    return problems.empty() && reads && status == 0 ? 0 : 1;
}
