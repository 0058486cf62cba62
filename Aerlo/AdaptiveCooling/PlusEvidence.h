#pragma once

#include "AdaptiveCooling/BenchmarkVerdict.h"
#include "AdaptiveCooling/HoldPerformance.h"
#include "AdaptiveCooling/PlusReplayResult.h"
#include "Platform/Clock.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace aerlo {

class UserDefaults;

// The ledger that decides whether the planner's corrections may reach the fans and how strongly: a trust
// level 0 (observe only) to 3, earned by prediction skill, time, replay benefit and everyday hold quality,
// lost (with a block of growing length) when corrections held the target worse. It all belongs to one
// plant fingerprint; another plant starts the checks again.
struct PlusEvidence {
    struct Block {
        enum class Reason { benchmark, field };
        Reason reason = Reason::field;
        Date since; // benchmark block: the verdict's date; field block: when it was made
        std::optional<Date> until; // field blocks only
        int ceiling = 0;           // highest level reachable while the block stands
        std::optional<int> checksAtBlock;
        std::optional<double> checkErrorAtBlock;
        std::optional<double> checkPersistenceAtBlock;
        std::optional<int> repeats; // which field block this is, from 1

        bool operator==(const Block&) const = default;
    };

    static constexpr int minimumChecks = 30;
    static constexpr double minimumSkill = 0.1;
    static constexpr std::size_t keptTimings = 50;

    int level = 0;
    Date levelSince = distantPast;
    double minutesAtLevel = 0; // held with corrections available since the level last changed
    int checks = 0;
    double checkError = 0;            // sum of |predicted − measured|, °C
    double checkPersistenceError = 0; // sum of |temperature when predicted − measured|, °C
    HoldPerformance::Tally assisted;   // periods with corrections available
    HoldPerformance::Tally unassisted; // periods without
    std::optional<double> assistedExposure; // minutes of assisted periods with a correction in force
    std::optional<BenchmarkVerdict> benchmark;
    std::vector<double> timings; // planning times, ms, oldest first
    std::optional<PlusReplay::Result> replay;
    std::optional<std::string> context; // the plant fingerprint this evidence belongs to
    std::optional<Block> block;
    std::optional<int> fieldRepeats; // repeats of the last field block that cleared

    bool operator==(const PlusEvidence&) const = default;

    static PlusEvidence initial() { return {}; }
    // The initial evidence when nothing is stored under "plusEvidence" or it does not decode.
    static PlusEvidence load(const UserDefaults& defaults);
    // Leaves the stored value when the evidence cannot be encoded.
    static void save(UserDefaults& defaults, const PlusEvidence& evidence);
    // Forgets the stored evidence; the caller puts `initial()` in its place.
    static void remove(UserDefaults& defaults);

    // Moves the level by the rules of the ledger; callers change the fields they own first and save after.
    void update(bool channelActive, const std::optional<std::string>& context, Date now);
    // After a thermal evaluation: the replay of the evaluated plant (none when there was none to replay), then
    // the update. A new plant's context is taken before the replay is stored, since taking it clears the
    // replay held, which belonged to the old plant.
    void storeReplay(const std::optional<PlusReplay::Result>& result, bool channelActive,
                     const std::optional<std::string>& context, Date now);
    bool isBlocked() const { return block.has_value() && level == 0; }
    // The stored verdict when it is valid, has an outcome and belongs to this context.
    std::optional<BenchmarkVerdict> applicableVerdict() const;
    std::optional<double> planningTimeP95() const;
    // Fraction of the fan range a level lets a correction move: 0, 0.1, 0.2, 0.4 (below 0 as 0, above 3 as 3).
    static double authorityAt(int level);

    // Keeps the newest timings; a time that is not finite or negative is dropped, so the ledger stays storable.
    void recordPlanningTime(double milliseconds);
    // One finished five-minute check; refused when either error is not finite or negative.
    bool recordCheck(double predictionError, double persistenceError);
    // One interval of a randomised period: the period's tally, and in a period with corrections the minutes at
    // the level and, while a correction was in force (|appliedDelta| > 0.005), the exposure. A long interval
    // (a stopped refresh) still counts towards the minutes at the level; a negative or non-finite one never.
    void tallyPeriod(bool withCorrections, const HoldPerformance::Sample& sample, double appliedDelta);

    bool assistedIsWorse() const;
    bool assistedIsBetter() const;
    bool checksClear(const Block& block) const;
    void restartLevel(int previousLevel, Date now);
};

constexpr std::array<std::pair<PlusEvidence::Block::Reason, const char*>, 2> rawValues(PlusEvidence::Block::Reason) {
    return {{{PlusEvidence::Block::Reason::benchmark, "benchmark"}, {PlusEvidence::Block::Reason::field, "field"}}};
}

template <class Coder> void describe(Coder& c, PlusEvidence::Block& b) {
    c("reason", b.reason);
    c("since", b.since);
    c("until", b.until);
    c("ceiling", b.ceiling);
    c("checksAtBlock", b.checksAtBlock);
    c("checkErrorAtBlock", b.checkErrorAtBlock);
    c("checkPersistenceAtBlock", b.checkPersistenceAtBlock);
    c("repeats", b.repeats);
}

template <class Coder> void describe(Coder& c, PlusEvidence& e) {
    c("level", e.level);
    c("levelSince", e.levelSince);
    c("minutesAtLevel", e.minutesAtLevel);
    c("checks", e.checks);
    c("checkError", e.checkError);
    c("checkPersistenceError", e.checkPersistenceError);
    c("assisted", e.assisted);
    c("unassisted", e.unassisted);
    c("assistedExposure", e.assistedExposure);
    c("benchmark", e.benchmark);
    c("timings", e.timings);
    c("replay", e.replay);
    c("context", e.context);
    c("block", e.block);
    c("fieldRepeats", e.fieldRepeats);
}

} // namespace aerlo
