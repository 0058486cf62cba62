// The daemon's fan primitives, its hand-back and its 2-second tick.

#include "Helper/HelperDaemon.h"
#include "Helper/HelperFailure.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

// Numbers fans from 0, so a count of 3 gives {0, 1, 2}; a zero or negative count gives an empty
// list.
std::vector<int> fansUpTo(int count) {
    std::vector<int> fans(std::size_t(std::max(count, 0)));
    for (int i = 0; i < count; ++i) fans[std::size_t(i)] = i;
    return fans;
}

// An empty list counts as all restored, so a hand-back with no fans to restore is recorded as a
// success.
bool allRestored(const std::vector<RestoreOutcome>& outcomes) {
    return std::all_of(outcomes.begin(), outcomes.end(), [](auto o) { return o == RestoreOutcome::restored; });
}

} // namespace

bool HelperDaemon::underThermalPressure() const {
    const ThermalState state = environment_.thermalState();
    return state == ThermalState::serious || state == ThermalState::critical;
}

// Serves the cached facts only when the count and both limits of each fan were read. An incomplete
// result is stored too, but the next call reads everything again. Resetting `fanFacts_` forces a
// fresh read.
HelperDaemon::FanFacts HelperDaemon::fanFacts() {
    if (fanFacts_ && fanFacts_->complete) return *fanFacts_;
    FanFacts facts;
    SMC::ReadingPass pass(*smc_);
    const auto counted = smc_->readFanCount();
    facts.complete = !counted.error;
    facts.count = counted.count;
    facts.countError = counted.error;
    // Keeps the last count that was read successfully, which `handBack` falls back on when the SMC
    // stops answering.
    if (!counted.error) knownFanCount_ = counted.count;
    for (int fan = 0; fan < facts.count; ++fan) {
        FanRange range{smc_->readNumber(fanKey(fan, "Mn")), smc_->readNumber(fanKey(fan, "Mx"))};
        facts.complete = facts.complete && range.low && range.high;
        facts.ranges.push_back(range);
    }
    fanFacts_ = facts;
    return facts;
}

// Gives one entry per fan, at the fan's own index. Only a value of 1 counts as manual and any
// other readable value as automatic; a failed read stays apart so that callers can choose how to
// treat it.
std::vector<HelperDaemon::FanMode> HelperDaemon::fanModes() {
    std::vector<FanMode> modes;
    for (int fan = 0, count = fanFacts().count; fan < count; ++fan) {
        const auto mode = smc_->readNumber(smc_->fanModeKey(fan));
        modes.push_back(!mode ? FanMode::unreadable : *mode == 1 ? FanMode::manual : FanMode::automatic);
    }
    return modes;
}

// With `countUnreadable`, a fan whose mode can't be read counts as possibly still manual, so a
// failed read isn't taken for a released fan.
bool HelperDaemon::hasFansToRelease(bool countUnreadable) {
    const auto modes = fanModes();
    const auto has = [&](FanMode mode) { return std::find(modes.begin(), modes.end(), mode) != modes.end(); };
    return has(FanMode::manual) || (countUnreadable && has(FanMode::unreadable));
}

std::vector<int> HelperDaemon::strayManualFans() {
    // While a target is held, manual fans belong to Temperature mode, so none is stray.
    if (targetTemperature_) return {};
    std::vector<int> stray;
    const auto modes = fanModes();
    for (int fan = 0; fan < int(modes.size()); ++fan)
        if (modes[std::size_t(fan)] == FanMode::manual && !userFans_.count(fan) && !recovery_.unresolved.count(fan))
            stray.push_back(fan); // unresolved fans wait for their 30-s retry instead of one every tick
    return stray;
}

bool HelperDaemon::anyFanManual() { return hasFansToRelease(false); }

std::optional<double> HelperDaemon::levelOf(int fan) {
    const FanFacts facts = fanFacts();
    if (fan < 0 || fan >= facts.count) return std::nullopt;
    const FanRange& range = facts.ranges[std::size_t(fan)];
    return fanLevel(smc_->readNumber(fanKey(fan, "Ac")), range.low, range.high);
}

std::optional<double> HelperDaemon::meanLevel() {
    std::vector<std::optional<double>> levels;
    for (int fan = 0, count = fanFacts().count; fan < count; ++fan) levels.push_back(levelOf(fan));
    return meanFanLevel(levels);
}

// Remembers only the negative answer; a key that exists is looked up again on each call.
bool HelperDaemon::hasFanTestKey() {
    if (noFanTestKey_) return false;
    try {
        smc_->keyInfo(SMC::fourCharCode("Ftst"), "Ftst");
        return true;
    } catch (const SMCError& error) {
        // Only the controller saying it has no such key settles it; anything else is asked again next time.
        noFanTestKey_ = error.kind() == SMCError::Kind::smcResult && error.code() == SMCResult::keyNotFound;
        return false;
    }
}

// Call this after restoring fans, since it leaves the key alone while any fan still reads manual.
// An unreadable mode doesn't hold it back.
void HelperDaemon::clearForceTest() {
    if (!hasFanTestKey()) return;
    const auto modes = fanModes();
    if (std::find(modes.begin(), modes.end(), FanMode::manual) != modes.end()) return; // still needed
    // The nested optional matches only an actual reading of 0; with no reading, or an empty one,
    // the write below still goes out.
    if (smc_->passReading("Ftst") == std::optional<std::optional<double>>(0.0)) return; // clear already this tick
    try {
        smc_->write("Ftst", 0);
    } catch (const SMCError&) {
    }
}

// Returns true only when this call switched the fan to manual, and false when it already was;
// `driveFans` uses the difference to decide whether the target must be written. Throws when the
// fan never reads back as manual.
bool HelperDaemon::unlockFan(int fan) {
    const std::string key = smc_->fanModeKey(fan);
    if (smc_->readNumber(key) == 1.0) return false;
    if (hasFanTestKey()) {
        try {
            // A failed write here is not fatal: the mode's read-back below decides whether the
            // unlock worked.
            smc_->write("Ftst", 1);
        } catch (const SMCError&) {
        }
    }
    std::optional<SMCError> lastError;
    // Makes up to 50 tries with 0.1 s after each, so a stubborn fan can hold the caller for about
    // 5 s of pauses. A write that raises no error isn't enough: the mode must also read back as 1.
    for (int attempt = 0; attempt < 50; ++attempt) {
        try {
            smc_->write(key, 1);
            if (smc_->readNumber(key) == 1.0) return true;
        } catch (const SMCError& error) {
            lastError = error;
        }
        environment_.pause(0.1);
    }
    // An SMC error from one of the tries says more than the general failure, which is left for
    // writes that were accepted without the mode changing.
    if (lastError) throw *lastError;
    throw Failure(englishText({HelperFailure::Kind::fanNotReleased, std::to_string(fan + 1)}));
}

// Works in stages: it notes the present targets, unlocks the fans one by one, then writes the
// changed targets together. If `unlockFan` throws, no target has been written but earlier fans may
// already be manual, so callers must catch the error and hand the fans back, as `tick` and
// `setTargetTemperature` do.
void HelperDaemon::driveFans(bool ignoringLimit, double level) {
    level = ignoringLimit ? std::clamp(level, 0.0, 1.0) : std::min(std::max(level, 0.0), speedLimit_);
    const FanFacts facts = fanFacts();
    const int count = facts.count;
    // The targets the tick read before anything was written; a fan already manual at that speed is left as it is.
    std::vector<std::optional<std::optional<double>>> present;
    for (int fan = 0; fan < count; ++fan) present.push_back(smc_->passReading(fanKey(fan, "Tg")));
    std::vector<SMC::Write> targets;
    int driven = 0;
    for (int fan = 0; fan < count; ++fan) {
        if (const FanRange& range = facts.ranges[std::size_t(fan)]; range.usable()) {
            const bool unlocked = unlockFan(fan);
            // For a range of 1200 to 6000 rpm, level 0.5 gives 1200 + 0.5 × 4800 = 3600 rpm.
            const double rpm = *range.low + level * (*range.high - *range.low);
            const auto& before = present[std::size_t(fan)];
            // A fan this call has just unlocked is written even when its target matches, because
            // that target was noted before the switch to manual.
            const bool holds = !unlocked && before && *before && std::abs(**before - rpm) < sameTargetRpm;
            if (!holds) targets.push_back({fanKey(fan, "Tg"), rpm});
            ++driven;
        } else if (reportedUnavailable_.insert(fan).second) {
            // No usable range: give it back once and say so; the other fans are still driven.
            logHandover(HandoverReason::fanUnavailable, restoreAutomatic(*smc_, {fan}, 3, environment_.pause), {},
                        priorState());
        }
    }
    // Having no fans at all is not an error; having fans but a usable range on none of them is.
    if (driven == 0 && count >= 1) throw Failure(englishText({HelperFailure::Kind::noFanDriven}));
    if (!targets.empty()) smc_->writeAll(targets);
}

// Unreadable fans are released along with manual ones, as they may still be manual. A failed
// restore leads to a full `handBack`; an unverified one doesn't.
void HelperDaemon::releaseFans() {
    std::vector<int> release;
    const auto modes = fanModes();
    for (int fan = 0; fan < int(modes.size()); ++fan)
        if (modes[std::size_t(fan)] != FanMode::automatic) release.push_back(fan);
    if (release.empty()) return clearForceTest();
    const auto outcomes = restoreAutomatic(*smc_, release, 3, environment_.pause);
    clearForceTest();
    if (std::find(outcomes.begin(), outcomes.end(), RestoreOutcome::failed) != outcomes.end())
        handBack(HandoverReason::writeFailed);
}

// Drops Temperature mode in memory only: the fans keep their modes, and `userFans_` and
// `recovery_` stay as they are. Restoring fans is left to the caller or a later tick.
void HelperDaemon::clearControl() {
    targetTemperature_.reset();
    controller_.reset();
    reactive_.reset();
    correction_.reset();
    lastControlTime_.reset();
    assist_.appliedDelta = 0;
}

// Must be read before `clearControl`, which wipes what it looks at. A target without a controller
// reads as 0.
std::int64_t HelperDaemon::priorState() const {
    if (!targetTemperature_) return controlStateWithoutTarget;
    if (!controller_) return 0;
    return static_cast<std::int64_t>(controller_->state);
}

void HelperDaemon::logHandover(HandoverReason reason, const std::vector<RestoreOutcome>& outcomes,
                               std::vector<double> actual, std::int64_t prior) {
    HandoverRecord record;
    record.date = environment_.date();
    record.reason = reason;
    record.priorState = prior;
    record.leaseAge = environment_.now() - lastContact_;
    record.requested = lastRequested_;
    record.actual = std::move(actual);
    record.restored = allRestored(outcomes);
    record.outcomes = outcomes;
    handovers_.push_back(std::move(record));
    // Drops the oldest records, so the log keeps the newest `handoverLogSize`.
    if (handovers_.size() > handoverLogSize)
        handovers_.erase(handovers_.begin(), handovers_.end() - std::ptrdiff_t(handoverLogSize));
}

// Ends Temperature mode and hand-set speeds and gives the fans back to macOS. Order matters: the
// prior state, levels and modes are read first, then the state is cleared, the fans restored, and
// `recovery_` filled with the outcomes so that `tick` can retry unconfirmed fans. Without an open
// SMC it only clears the state and returns an empty list, with nothing logged.
std::vector<RestoreOutcome> HelperDaemon::handBack(HandoverReason reason) {
    const std::int64_t prior = priorState();
    std::vector<double> actual;
    bool wasHolding = targetTemperature_ || !userFans_.empty();
    std::optional<FanFacts> facts;
    if (smc_) {
        facts = fanFacts();
        for (int fan = 0; fan < facts->count; ++fan)
            if (auto level = levelOf(fan)) actual.push_back(*level);
        wasHolding = wasHolding || (!facts->countError && hasFansToRelease(true));
    }
    clearControl();
    userFans_.clear();
    reportedUnavailable_.clear();
    if (!smc_) return {};

    fanFacts_.reset(); // read afresh for whatever comes next
    std::vector<int> fans;
    std::vector<RestoreOutcome> outcomes;
    if (facts->countError) {
        // The SMC does not answer: every fan it had stays unconfirmed, and the tick keeps trying them.
        fans = fansUpTo(knownFanCount_);
        outcomes.assign(fans.size(), RestoreOutcome::unverified);
        wasHolding = wasHolding || !fans.empty();
    } else {
        fans = fansUpTo(facts->count);
        outcomes = restoreAutomatic(*smc_, fans, 3, environment_.pause);
        if (hasFanTestKey()) {
            try {
                // Written even while a fan still reads manual, which `clearForceTest` would not
                // do.
                smc_->write("Ftst", 0);
            } catch (const SMCError&) {
            }
        }
        // A fan may follow only once the unlock is cleared: look once more.
        for (std::size_t i = 0; i < fans.size(); ++i)
            if (outcomes[i] != RestoreOutcome::restored && smc_->readNumber(smc_->fanModeKey(fans[i])) == 0.0)
                outcomes[i] = RestoreOutcome::restored;
    }
    // The outcomes cover the whole list of fans, so entries from earlier attempts can be replaced.
    recovery_ = FanRecovery{};
    recovery_.record(outcomes, fans, environment_.now());

    // A hand-back that held nothing and went well stays out of the log, except at helper start.
    // `lastRequested_` is reset only after logging, because the record copies it.
    if (wasHolding || reason == HandoverReason::helperStart || !allRestored(outcomes)) {
        logHandover(reason, outcomes, std::move(actual), prior);
        lastRequested_.reset();
    }
    return outcomes;
}

// One exchange for what the tick below reads for certain: each fan's mode, and while it holds a target with
// the app in touch, what the Overall estimate reads and each fan's target, so a target already in force is
// not written again. Until the fan facts are known it reads key by key.
void HelperDaemon::prefetchTick(double now) {
    if (!fanFacts_ || !fanFacts_->complete) return;
    std::vector<std::string> keys;
    for (int fan = 0; fan < fanFacts_->count; ++fan)
        if (auto key = smc_->settledFanModeKey(fan)) keys.push_back(std::move(*key));
    keys.push_back("Ftst"); // so a tick that finds it clear already need not write it
    if (targetTemperature_ && !appSilent(now)) {
        for (int fan = 0; fan < fanFacts_->count; ++fan) {
            keys.push_back(fanKey(fan, "Ac"));
            keys.push_back(fanKey(fan, "Tg"));
        }
        const auto regionKeys = sensors_.regionKeys();
        keys.insert(keys.end(), regionKeys.begin(), regionKeys.end());
        keys.push_back("PSTR");
    }
    smc_->prefetch(keys);
}

// The order sets the priorities: leftover fans are recovered first, a silent app ends control
// next, thermal pressure then overrides the controller, and only after that does a control step
// run. Each `handBack` is followed by a return, because it clears the target that later steps rely
// on.
void HelperDaemon::tick() {
    if (!openSMC()) return;
    SMC::ReadingPass pass(*smc_);
    const double now = environment_.now();
    prefetchTick(now);
    // Taken before the recovery below, so it describes the fans as this tick found them.
    // Unreadable modes count only when there is a target or a hand-set fan.
    const bool held = hasFansToRelease(targetTemperature_ || !userFans_.empty());

    if (!targetTemperature_) {
        if (!recovery_.unresolved.empty()) {
            for (int fan : userFans_) recovery_.forget(fan); // fans set by hand are not recovered
            const auto retried = recovery_.retry(*smc_, now, environment_.pause);
            if (!retried.fans.empty()) {
                clearForceTest();
                logHandover(HandoverReason::recovered, retried.outcomes, {}, priorState());
            }
        }
        if (const auto stray = strayManualFans(); !stray.empty()) {
            const auto outcomes = restoreAutomatic(*smc_, stray, 3, environment_.pause);
            // One that stays manual joins the others macOS has not confirmed, retried 30 s apart.
            recovery_.record(outcomes, stray, now);
            clearForceTest();
            logHandover(HandoverReason::recovered, outcomes, {}, priorState());
        }
    }

    if (held && appSilent(now)) {
        handBack(HandoverReason::appUnresponsive);
        return;
    }

    if (underThermalPressure()) {
        if (targetTemperature_) {
            readPower(); // keeps the Overall estimate current
            lastControlTime_.reset();
            try {
                // Full speed, past the user's limit, while the controller is left unstepped.
                driveFans(true, 1.0);
            } catch (const std::runtime_error&) {
                handBack(HandoverReason::writeFailed);
            }
        } else if (held) {
            // Without a target there is no level to raise, so fans set by hand go back to macOS;
            // `setFan` refuses new speeds while the pressure lasts.
            handBack(HandoverReason::thermalPressure);
        }
        return;
    }

    if (!targetTemperature_) return;
    readPower();
    const auto temperature = sourceTemperature(temperatureSource_);
    // Without a reading for the chosen source the controller has nothing to act on, so the fans go
    // back instead of staying at their last speed.
    if (!temperature) {
        handBack(HandoverReason::sourceUnreadable);
        return;
    }
    controlStep(*temperature, *targetTemperature_);
}

} // namespace aerlo
