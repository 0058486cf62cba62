#pragma once

#include "Platform/Clock.h"
#include "Workloads/ProcessSampler.h"
#include "Workloads/SurgeNote.h"
#include "Workloads/WorkloadSetting.h"

#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// Turns the power of each sampling pass into notes about sustained jumps: ten minutes of history and a fast
// average (5 s), detection, a follow-up of 980 s per jump, clues at 20, 45 and 90 s. Times are system uptime
// in seconds; `wall` is seconds since 2001-01-01. A value owned by the sensor reader and used on its queue.
struct SurgeRecorder {
    struct Pending {
        double start = 0;
        Date date;
        std::vector<SurgeNote::Process> startProcesses;
        double before = 0;
        double sustainedBefore = 0;
        std::vector<double> early;
        double nextEarly = 0;
        std::optional<SurgeNote> clue;
        std::vector<double> minuteSums;
        std::vector<int> minuteCounts;
        double lastHigh = 0;
        std::optional<double> lasted;
        int nextCheckpoint = 1;
        std::map<int, double> startTemperatures;
        std::optional<double> startFan;
        std::map<int, std::vector<double>> temperatureSums;
        std::map<int, std::vector<int>> temperatureCounts;
        std::vector<double> fanSums;
        std::vector<double> aerloSums;

        // The finished note; none without a clue. `censored`: the follow-up was cut short.
        std::optional<SurgeNote> note(bool censored) const;
    };
    struct Reading {
        double time = 0;
        double watts = 0;
    };
    struct Seen {
        double time = 0;
        double wall = 0;
    };
    // What one pass hands the recorder.
    struct Tick {
        std::optional<double> watts;
        std::vector<ProcessSampler::Group> busiest;
        std::optional<std::string> frontmost;
        std::optional<std::string> activity;
        WorkloadSetting setting;
        double time = 0;
        double wall = 0;
        std::map<int, double> temperatures; // by the temperature source's stored index
        std::optional<double> fan; // mean fan level 0…1
        bool setByAerlo = false;
        Date now;
    };

    static constexpr std::size_t maximumNotes = 3000;

    std::vector<SurgeNote> notes; // oldest first
    int added = 0;
    int days = 0;
    std::vector<Pending> pending;
    std::vector<Reading> power;
    std::optional<double> quick;
    double lastJump = -std::numeric_limits<double>::infinity();
    std::optional<Seen> lastSeen;

    // The newest 3000 of `stored`, nothing followed.
    static SurgeRecorder restore(std::vector<SurgeNote> stored);
    // Distinct local calendar days among the notes' dates.
    static int countDays(const std::vector<SurgeNote>& notes);

    // One pass; a clue when a followed jump reaches a checkpoint in it.
    std::optional<SurgeNote> tick(const Tick& pass);
    // Stores a live forecast on the clue of the followed jump dated `jump`.
    void recordPrediction(Date model, Date jump, double predicted15);
    std::vector<Date> jumpDates() const;
    // Some followed jump has no clue yet or has not ended.
    bool isSurging() const;
    // Forgets the notes and whatever is followed.
    void reset();

    // "surges.json" in `folder`: every note that decodes and is not dated after `now`; a file that is not a
    // list is set aside so the next save does not overwrite it unseen.
    static std::vector<SurgeNote> read(const std::filesystem::path& folder, Date now);
    // Writes atomically, creating the folder; false when it could not.
    static bool save(const std::filesystem::path& folder, const std::vector<SurgeNote>& notes);

private:
    void append(std::vector<SurgeNote> finished);
    SurgeNote makeClue(const Pending& p, const Tick& pass) const;
};

} // namespace aerlo
