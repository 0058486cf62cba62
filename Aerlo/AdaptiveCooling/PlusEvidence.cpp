/*
 * Turns records of prediction checks and of holding with and without corrections into a trust
 * level. recordCheck and tallyPeriod only gather; the level moves when update runs. It takes its
 * cases in a fixed order: benchmark block, end of a field block, prediction checks, worse holding,
 * then promotion. A changed level goes through restartLevel, which empties the tallies so that the
 * next judgement rests on the new level alone.
 */
#include "AdaptiveCooling/PlusEvidence.h"

#include "Platform/JsonCoding.h"
#include "Platform/UserDefaults.h"
#include "Platform/SettingsKey.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace aerlo {
namespace {

const SettingsKey key{"plusEvidence"};
// Indexed by the level being left: 600 min at level 1 before level 2, 1200 min at level 2 before
// level 3.
constexpr std::array<double, 4> minutesNeeded{0, 600, 1200, std::numeric_limits<double>::infinity()};
constexpr std::array<double, 4> authorities{0, 0.1, 0.2, 0.4};
constexpr int promotionOrigins = 20;
constexpr double exposedDelta = 0.005;
constexpr double firstFieldBlockHours = 24;
constexpr double longestFieldBlockHours = 192;

double overShare(const HoldPerformance::Tally& t) { return t.overMinutes / t.minutes; }
double degreeRate(const HoldPerformance::Tally& t) { return t.overDegreeMinutes / t.minutes; }
double changesPerHour(const HoldPerformance::Tally& t) { return t.fanChanges / t.minutes * 60; }

// Skill is how far the summed error undercuts that of assuming an unchanged temperature: 24
// against 30 gives 1 - 0.8 = 0.2, above the 0.1 needed. A persistence sum of 0 fails before the
// division.
bool skillful(double error, double persistence) {
    return persistence > 0 && 1 - error / persistence >= PlusEvidence::minimumSkill;
}

// 24, 48, 96, then 192 h for the n-th field block; the exponent is capped so a large stored count cannot overflow.
double fieldBlockHours(int n) {
    return std::min(firstFieldBlockHours * std::pow(2.0, std::clamp(n - 1, 0, 8)), longestFieldBlockHours);
}

} // namespace

std::optional<BenchmarkVerdict> PlusEvidence::applicableVerdict() const {
    // A context missing on either side is no match, so two absent fingerprints do not make a
    // verdict apply.
    if (!benchmark || benchmark->valid != true || !benchmark->outcome || !benchmark->context || !context ||
        *benchmark->context != *context)
        return std::nullopt;
    return benchmark;
}

std::optional<double> PlusEvidence::planningTimeP95() const {
    if (timings.empty()) return std::nullopt;
    auto sorted = timings;
    std::sort(sorted.begin(), sorted.end());
    const auto n = sorted.size();
    // Rounds the rank down without interpolating: for 50 timings 49 * 0.95 = 46.55, so index 46,
    // the 47th smallest.
    return sorted[std::min(n - 1, std::size_t(std::floor(double(n - 1) * 0.95)))];
}

double PlusEvidence::authorityAt(int level) { return authorities[std::size_t(std::clamp(level, 0, 3))]; }

void PlusEvidence::recordPlanningTime(double milliseconds) {
    if (!std::isfinite(milliseconds) || milliseconds < 0) return;
    timings.push_back(milliseconds);
    if (timings.size() > keptTimings) timings.erase(timings.begin(), timings.end() - keptTimings);
}

bool PlusEvidence::recordCheck(double predictionError, double persistenceError) {
    if (!std::isfinite(predictionError) || !std::isfinite(persistenceError) || predictionError < 0 ||
        persistenceError < 0)
        return false;
    // These three must grow together: a block copies them all, and checksClear works on the
    // differences.
    ++checks;
    checkError += predictionError;
    checkPersistenceError += persistenceError;
    return true;
}

void PlusEvidence::tallyPeriod(bool withCorrections, const HoldPerformance::Sample& sample, double appliedDelta) {
    if (!withCorrections) {
        unassisted.add(sample);
        return;
    }
    assisted.add(sample);
    if (std::isfinite(sample.seconds) && sample.seconds > 0) minutesAtLevel += sample.seconds / 60;
    if (std::abs(appliedDelta) > exposedDelta && sample.isValid())
        assistedExposure = assistedExposure.value_or(0) + sample.seconds / 60;
}

bool PlusEvidence::assistedIsWorse() const {
    const auto& a = assisted;
    const auto& u = unassisted;
    if (a.minutes < 120 || u.minutes < 120) return false;
    // One measure is enough, each with a margin: an unassisted share of 0.10 is exceeded only
    // above 0.15, a degree rate of 0.4 above 0.55, 4 fan changes an hour above 8.
    return overShare(u) + 0.05 < overShare(a) || degreeRate(u) * 1.25 + 0.05 < degreeRate(a) ||
           changesPerHour(u) * 1.5 + 2 < changesPerHour(a);
}

bool PlusEvidence::assistedIsBetter() const {
    const auto& a = assisted;
    const auto& u = unassisted;
    // Corrections must have been in force for a tenth of the assisted minutes, 12 of 120, or they
    // would get credit for periods they hardly touched.
    if (a.minutes < 120 || u.minutes < 60 || assistedExposure.value_or(0) / a.minutes < 0.1) return false;
    return overShare(a) <= overShare(u) && degreeRate(a) <= u.overDegreeMinutes / std::max(u.minutes, 1.0);
}

bool PlusEvidence::checksClear(const Block& b) const {
    if (!b.checksAtBlock) return true;
    if (checks - *b.checksAtBlock < minimumChecks) return false;
    // Judges only the growth since the block was made, so a good record from before cannot lift
    // it. A block made at 45 checks waits for 75.
    return skillful(checkError - b.checkErrorAtBlock.value_or(0),
                    checkPersistenceError - b.checkPersistenceAtBlock.value_or(0));
}

// Call after `level` is set, passing the level from before; an unchanged level keeps its minutes
// and tallies.
void PlusEvidence::restartLevel(int previousLevel, Date now) {
    if (level == previousLevel) return;
    levelSince = now;
    minutesAtLevel = 0;
    assisted = {};
    unassisted = {};
    assistedExposure = 0;
}

void PlusEvidence::storeReplay(const std::optional<PlusReplay::Result>& result, bool channelActive,
                               const std::optional<std::string>& c, Date now) {
    if (c && context != c) update(channelActive, c, now);
    if (result) replay = result;
    update(channelActive, c, now);
}

void PlusEvidence::update(bool channelActive, const std::optional<std::string>& c, Date now) {
    const int entryLevel = level;
    int working = level;
    auto finish = [&] { restartLevel(entryLevel, now); };

    if (c && context != c) {
        // Checks gathered before the first fingerprint are adopted with it while no level is
        // earned; otherwise a new fingerprint drops checks, block and replay.
        if (!context && level <= 0) {
            context = c;
        } else {
            level = 0;
            checks = 0;
            checkError = 0;
            checkPersistenceError = 0;
            block.reset();
            replay.reset();
            working = 0;
            context = c;
        }
    }

    const auto verdict = applicableVerdict();
    if (verdict && !verdict->gateF) {
        if (!block || block->reason != Block::Reason::benchmark)
            block = Block{.reason = Block::Reason::benchmark, .since = verdict->date};
        level = 0;
        return finish();
    }
    // A verdict failing gateF has already returned above, so one dated after the block has passed
    // it and may lift the block.
    if (block && block->reason == Block::Reason::benchmark && verdict && verdict->date > block->since) block.reset();
    if (block && block->reason == Block::Reason::benchmark) {
        level = 0;
        return finish();
    }

    if (block && block->until) {
        // A clock set back must not stretch the block by the jump: keep its length, counted from now.
        if (now < block->since) {
            // A block from hour 100 to 124, seen at hour 90, becomes 90 to 114.
            const double length = block->until->secondsSince(block->since);
            block->since = now;
            block->until = now.addingSeconds(length);
        }
        // Time alone does not end a block that recorded its checks. Its number outlives it, so
        // after a cleared first block the next is the second and lasts 48 h.
        if (now >= *block->until && checksClear(*block)) {
            fieldRepeats = block->repeats.value_or(1);
            block.reset();
        }
    }

    // Drops to 0 from whatever level was held and leaves a field block standing.
    if (!channelActive || checks < minimumChecks || !skillful(checkError, checkPersistenceError)) {
        level = 0;
        return finish();
    }

    if (working >= 1 && assistedIsWorse()) {
        level = working - 1;
        // Counts on from a block still standing, else from the last one cleared. A first fall from
        // 3 gives ceiling 2 for 24 h; if level 2 then holds worse too, the ceiling becomes 1 for
        // 48 h.
        const int n = (block && block->repeats) ? *block->repeats + 1 : fieldRepeats.value_or(0) + 1;
        block = Block{.reason = Block::Reason::field,
                      .since = now,
                      .until = now.addingSeconds(fieldBlockHours(n) * 3600),
                      .ceiling = working - 1,
                      .checksAtBlock = checks,
                      .checkErrorAtBlock = checkError,
                      .checkPersistenceAtBlock = checkPersistenceError,
                      .repeats = n};
        return finish();
    }

    const int ceiling = block ? block->ceiling : 3;
    // Level 1 needs no minutes or replay, only the checks passed above; a ceiling of 0 keeps the
    // level at 0.
    if (working <= 0) {
        level = std::min(ceiling, 1);
    } else if (working < ceiling && minutesAtLevel >= minutesNeeded[std::size_t(std::min(working, 3))] &&
               replay && replay->origins >= promotionOrigins && replay->benefit > 0) {
        // Level 2 takes either the field result or gateC; level 3 needs both gateD and the field
        // result.
        if (working == 1 && (assistedIsBetter() || (verdict && verdict->gateC)))
            level = 2;
        else if (working == 2 && verdict && verdict->gateD && assistedIsBetter())
            level = 3;
    }
    finish();
}

PlusEvidence PlusEvidence::load(const UserDefaults& defaults) {
    return defaults.record<PlusEvidence>(key).value_or(initial());
}

void PlusEvidence::save(UserDefaults& defaults, const PlusEvidence& evidence) {
    defaults.setRecordIfEncodable(key, evidence);
}

void PlusEvidence::remove(UserDefaults& defaults) { defaults.remove(key); }

} // namespace aerlo
