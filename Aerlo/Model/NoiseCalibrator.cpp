/*
 * Measures the noise with the fans stopped and at one given speed, and publishes the progress as
 * it goes. measureRoom and measureSpeed each ask the host for a fan state, wait until the fans
 * reach it or a deadline passes, and then call listen, which gathers takes from the meter until
 * they agree. The first room measurement stores a level and a spectrum that later speed
 * measurements are corrected and compared against, so it has to come before them. Failures leave
 * as NoiseFailure, and the waits all pass through the clock and the caller's scope.
 */
#include "Model/NoiseCalibrator.h"

#include "Noise/TakeAnalysis.h"
#include "Platform/Uuid.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

// Poll intervals, limits and pauses here are in seconds; the limits bound the wait for the fans,
// not the listening.
constexpr double roomPoll = 0.75, roomLimit = 25, roomPause = 1;
constexpr double stoppedBelow = 50; // rpm
constexpr double settlePoll = 0.75, settleLimit = 30, settlePause = 1.5;
constexpr int settledPolls = 3;
constexpr double takeLength = 2, takePoll = 0.15;
// Counts only takes that were kept: listening may stop from the third on and stops at the sixth at
// the latest.
constexpr std::size_t fewestTakes = 3, mostTakes = 6;
constexpr double steadyError = 0.3;
constexpr int interruptionsTolerated = 3;
// A busy machine: a take waits this long past its end for windows still on their way, and a speed may lose
// this many takes to sound that never arrived before the run gives up.
constexpr double lateWindowsLimit = 2;
constexpr int lostTakesTolerated = 8;
constexpr double nearRoom = 3; // dB above the room
// A take whose every window is below this (digital silence) or that has no window at all heard no microphone:
// a real one always hears its own noise. Two such takes in a row mean the input has gone.
constexpr double silentBelow = -170; // dB
constexpr int silentTakesTolerated = 1;

class MonotonicClock : public CalibrationClock {
public:
    double now() override { return uptime(); }
    Pending<bool> sleep(double seconds) override {
        auto [pending, promise] = Pending<bool>::make();
        // Clamped to one day, which is 86,400,000 ms and fits an int, so the conversion cannot
        // overflow.
        const int milliseconds = int(std::lround(std::clamp(seconds, 0.0, 86400.0) * 1000));
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, QCoreApplication::instance(),
                           [promise] { promise.finish(true); });
        return pending;
    }
};

// The wider of the two tolerances applies. With 60 and 0.04, a target of 1000 rpm allows 60 rpm
// either way, while 3000 rpm allows 120.
bool within(double value, double target, double absolute, double share) {
    return std::abs(value - target) <= std::max(absolute, share * std::abs(target));
}

} // namespace

CalibrationClock& CalibrationClock::monotonic() {
    static MonotonicClock clock;
    return clock;
}

NoiseCalibrator::NoiseCalibrator(std::unique_ptr<NoiseMeter> meter, CalibratorServices services,
                                 CalibrationClock& clock, QObject* parent)
    : QObject(parent), meter_(std::move(meter)), services_(std::move(services)), clock_(clock) {
    // Assigned to the fields directly: nothing can be connected yet, so no change needs to be
    // signalled.
    stage_ = {CalibrationStage::room, false, 0};
    activity_ = {CalibrationActivity::preparing, 0};
    microphoneName_ = tr("Microphone").toStdString(); // until the audio server has answered
}

// Leaves the room level, the room spectrum, the takes and the last microphone check as they are.
void NoiseCalibrator::reset() {
    if (phase_.kind == CalibrationPhase::running) return;
    setResult(std::nullopt);
    setPhase({CalibrationPhase::idle, {}});
    setLivePoints({});
    setNote(std::nullopt);
    setProgress(0);
}

// Scales the elapsed time by the progress: 120 s at 0.4 gives 120 / 0.4 - 120 = 180 s left. The
// lower bound of 0 covers a wall clock that was set back to before the start.
std::optional<double> NoiseCalibrator::remainingTime(Date now) const {
    if (!startedAt_ || progress_ <= 0.05) return std::nullopt;
    const double elapsed = now.secondsSinceReference - startedAt_->secondsSinceReference;
    return std::max(0.0, elapsed / progress_ - elapsed);
}

// Held at 0.99 so that counting the last step does not yet show a full bar. The divisor is at
// least 1, so a total of 0 cannot divide by zero.
void NoiseCalibrator::completeStep() {
    ++completedSteps;
    setProgress(std::min(0.99, double(completedSteps) / double(std::max(totalSteps, 1))));
}

// Judges the host's current fan list, so the waits call it right after refreshFans.
void NoiseCalibrator::requireMachine(CalibrationHost& host) {
    if (runHasFans_ && host.calibrationFans().empty())
        throw NoiseFailure(tr("Calibration stopped because the Mac stopped answering. Nothing was saved.").toStdString());
}

// Passing the sleep through the scope is what lets cancellation end a wait; awaiting the clock
// directly would bypass it.
QCoro::Task<> NoiseCalibrator::pause(double seconds, const TaskScope& scope) { co_await scope(clock_.sleep(seconds)); }

// Counts exactly one step on each way out other than a failure or cancellation while waiting for
// the fans to stop. If the fans keep turning, the stored room level and spectrum stay untouched.
QCoro::Task<std::optional<double>> NoiseCalibrator::measureRoom(CalibrationHost& host, bool isEnd,
                                                                const TaskScope& scope) {
    setStage({CalibrationStage::room, isEnd, 0});
    if (!co_await waitForFansToStop(host, scope)) {
        setNote(tr("The fans didn't stop, so room noise can't be measured separately and stays in the results.")
                    .toStdString());
        completeStep();
        co_return std::nullopt;
    }
    Heard heard;
    try {
        co_await pause(roomPause, scope);
        // No room is passed, since this measurement is itself the reference.
        heard = co_await listen(std::nullopt, scope);
    } catch (...) {
        completeStep();
        throw;
    }
    // The repeat at the end only returns its level. Storing it would replace the reference that
    // the speeds were corrected with.
    if (!isEnd) {
        setRoom(heard.level);
        roomSpectrum = heard.spectrum;
    }
    completeStep();
    co_return heard.level;
}

QCoro::Task<bool> NoiseCalibrator::waitForFansToStop(CalibrationHost& host, const TaskScope& scope) {
    setCurrentFraction(std::nullopt);
    setActivity({CalibrationActivity::waitingForFansToStop, 0});
    co_await host.releaseFansForCalibration();
    const double deadline = clock_.now() + roomLimit;
    for (;;) {
        co_await pause(roomPoll, scope);
        co_await host.refreshFans();
        requireMachine(host);
        setLiveLevel(meter_->latestLevel());
        const auto fans = host.calibrationFans();
        // An empty list passes too, so a fanless host outside a run counts as stopped. The
        // deadline is checked after the speeds, so a last reading that shows them stopped still
        // succeeds.
        if (std::all_of(fans.begin(), fans.end(), [](const auto& fan) { return fan.actual < stoppedBelow; }))
            co_return true;
        if (clock_.now() >= deadline) co_return false;
    }
}

// Drives the fans, lets them settle, listens, and records the point both as the return value and
// as a live point. The step is counted only on success.
QCoro::Task<NoiseCalibration::Point> NoiseCalibrator::measureSpeed(CalibrationHost& host, LivePoint::Kind kind,
                                                                   double fraction, const TaskScope& scope) {
    setCurrentFraction(fraction);
    setActivity({CalibrationActivity::settling, 0});
    setTakes({});
    if (const auto refused = co_await host.driveFansForCalibration(fraction)) {
        // Refused because the machine went away: that is what the user hears.
        co_await host.refreshFans();
        requireMachine(host);
        throw NoiseFailure(*refused);
    }
    co_await waitForFansToSettle(host, fraction, scope);
    const Heard heard = co_await listen(room_, scope);

    NoiseCalibration::Point point;
    point.fraction = fraction;
    for (const auto& fan : host.calibrationFans()) point.rpms.push_back(fan.actual);
    point.level = heard.level;
    point.tonality = heard.tonality;
    // Compares the uncorrected level: with the room at -60 dBFS, a raw -58 is near the room and
    // -57 is not. Without a room level the flag stays false.
    point.isNearRoom = room_ && heard.rawLevel < *room_ + nearRoom;

    double rpm = 0;
    // Dividing inside the loop means that an empty list gives 0 instead of a division by zero.
    for (double speed : point.rpms) rpm += speed / double(point.rpms.size());
    auto points = livePoints_;
    points.push_back({Uuid::random().text(), rpm, point.effectiveLevel(), kind});
    setLivePoints(points);
    setActivity({CalibrationActivity::done, 0});
    completeStep();
    co_return point;
}

// Reaching the deadline is not an error: after 30 s the speed is heard as it is.
QCoro::Task<> NoiseCalibrator::waitForFansToSettle(CalibrationHost& host, double fraction, const TaskScope& scope) {
    const double deadline = clock_.now() + settleLimit;
    std::vector<double> previous;
    int count = 0;
    for (;;) {
        co_await pause(settlePoll, scope);
        co_await host.refreshFans();
        requireMachine(host);
        setLiveLevel(meter_->latestLevel());
        const auto fans = host.calibrationFans();
        std::vector<double> speeds;
        // Steady needs a previous poll of the same length. This also guards previous[i] below,
        // which is read only while steady holds.
        bool atTarget = true, steady = previous.size() == fans.size();
        for (std::size_t i = 0; i < fans.size(); ++i) {
            const auto& fan = fans[i];
            // With 1200 to 6000 rpm and a fraction of 0.5 the target is 3600, so 3456 to 3744 rpm
            // counts as reached.
            const double target = fan.minimum + std::clamp(fraction, 0.0, 1.0) * (fan.maximum - fan.minimum);
            atTarget = atTarget && within(fan.actual, target, 60, 0.04);
            steady = steady && within(previous[i], fan.actual, 25, 0.015);
            speeds.push_back(fan.actual);
        }
        // One poll off target or unsteady starts the count again. The first poll has nothing to
        // compare with, so fans settle at the fourth at the earliest, after about 3 s of polling.
        count = atTarget && steady ? count + 1 : 0;
        if (count >= settledPolls || clock_.now() >= deadline) break;
        previous = std::move(speeds);
    }
    co_await pause(settlePause, scope);
}

// Rejected takes use `continue` and never enter `levels`, so the loop's limit does not bound them;
// the three counters do, each by throwing. Interruptions and lost takes add up over the whole
// call, while silent ones must follow each other directly.
QCoro::Task<NoiseCalibrator::Heard> NoiseCalibrator::listen(std::optional<double> room, const TaskScope& scope) {
    setTakes({});
    std::vector<double> levels;
    std::vector<std::vector<float>> spectra;
    int interruptions = 0, silentTakes = 0, lostTakes = 0;
    while (levels.size() < mostTakes) {
        setActivity({CalibrationActivity::listening, int(levels.size()) + 1});
        // Drops sound that came in before this take, such as the tail of a rejected one.
        meter_->clearWindows();
        const double deadline = clock_.now() + takeLength;
        do {
            co_await pause(takePoll, scope);
            setLiveLevel(meter_->latestLevel());
        } while (clock_.now() < deadline);
        auto windows = meter_->takeWindows();
        // A busy machine hands the sound over late and in bursts: what is still on its way belongs to this take.
        const double lateLimit = clock_.now() + lateWindowsLimit;
        // Stops waiting as soon as enough windows are in, so a machine that keeps up loses no time
        // here.
        while (windows.size() < windowsPerTake && clock_.now() < lateLimit) {
            co_await pause(takePoll, scope);
            auto late = meter_->takeWindows();
            windows.insert(windows.end(), std::make_move_iterator(late.begin()), std::make_move_iterator(late.end()));
        }
        setIsClipping(std::any_of(windows.begin(), windows.end(), [](const auto& w) { return w.clipped; }));
        // Also true for no windows at all. It has to precede analyzeTake, or a dead input could be
        // counted as a busy machine.
        if (std::all_of(windows.begin(), windows.end(), [](const auto& w) { return w.level < silentBelow; })) {
            if (++silentTakes > silentTakesTolerated)
                throw NoiseFailure(tr("Calibration stopped because the microphone stopped sending sound. Nothing "
                                      "was saved.")
                                       .toStdString());
            continue;
        }
        silentTakes = 0;

        auto judged = analyzeTake(windows);
        if (!judged.take && judged.tooLittleSound) {
            // The machine's load, not the room: no other sound is to blame.
            setNote(tr("The Mac is busy, so some sound didn't arrive. Listening again.").toStdString());
            if (++lostTakes > lostTakesTolerated)
                throw NoiseFailure(
                    tr("The Mac was too busy to hear the fans without gaps. Try again when it's less busy.")
                        .toStdString());
            continue;
        }
        if (!judged.take) {
            setNote(tr("Another sound was filtered out. Listening again.").toStdString());
            // Three interruptions are tolerated, so the fourth ends the measurement.
            if (++interruptions > interruptionsTolerated)
                throw NoiseFailure(
                    tr("Other sounds kept interrupting. Try again when the room is quiet.").toStdString());
            continue;
        }
        levels.push_back(judged.take->level);
        spectra.push_back(std::move(judged.take->spectrum));
        auto corrected = takes_;
        // Only the published takes are corrected for the room; `levels` stays raw for the error
        // check and the median.
        corrected.push_back(roomCorrected(judged.take->level, room));
        setTakes(corrected);
        // Takes of -50.4, -50.0 and -49.6 have a standard error of about 0.23 dB, so three are
        // enough. Scattered takes go on to six and are then used anyway.
        if (levels.size() >= fewestTakes && standardError(levels) <= steadyError) break;
    }

    Heard heard;
    // Points into `spectra`, which must not change until the average has been taken.
    std::vector<const std::vector<float>*> all;
    for (const auto& spectrum : spectra) all.push_back(&spectrum);
    heard.spectrum = averageSpectrum(all);
    heard.rawLevel = medianLevel(levels);
    heard.level = roomCorrected(heard.rawLevel, room);
    // Without an analyzer the tonality stays 0. The room spectrum is passed as null until a room
    // measurement has stored one.
    if (const auto analyzer = meter_->analyzer())
        heard.tonality = analyzer->tonality(heard.spectrum, roomSpectrum ? &*roomSpectrum : nullptr);
    co_return heard;
}

} // namespace aerlo
