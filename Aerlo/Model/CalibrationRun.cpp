// The calibration run: starting it, the task around it, the procedure in its order, and the stand-alone
// microphone check.
#include "Model/NoiseCalibrator.h"

#include "Formatting/Formatting.h"
#include "Noise/Curve.h"
#include "Noise/SweepFractions.h"
#include "Noise/TakeAnalysis.h"
#include "Platform/IdleInhibitor.h"

#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

constexpr const char* activityReason = "Aerlo is measuring fan noise";

// These join two steps per sweep speed in the run's total; paired() raises that total by one for
// each speed it measures a third time.
constexpr int extraSteps = 11; // two microphone checks, two rooms, four refining and three verifying speeds
constexpr double loudestRoom = -30;    // dBFS
constexpr double passesAgree = 1;      // dB between the two sweeps
constexpr std::size_t refiningSpeeds = 4, verifyingSpeeds = 3;
constexpr double curveHolds = 1.5;     // dB between a check and the curve
constexpr double microphoneHolds = 1.5; // dB of drift between the two checks
// A curve that spans less than this fails the run at its end, so it is never kept as a result.
constexpr double smallestRange = 1;    // dB
constexpr double inputAnswerKept = 1;  // s before the audio server is asked again

// A capture that never calls its tap, so a meter built on it is handed no sound and opens no
// input.
class NoInput : public AudioCapture {
public:
    AudioFormat inputFormat() override { return {}; }
    void start(AudioFormat, std::size_t, Tap) override {}
    void stop() override {}
};

QString oneDecimal(double value) { return QString::fromStdString(formatDecimal(value, 1, false)); }
QString percent(double fraction) { return QString::fromStdString(formatPercent(fraction)); }

// The audio layers' failures in the calibrator's words; any other text (the helper's own) stays as it came.
std::string shownFailure(const std::exception& error) {
    // NoiseFailure texts are already translated where they are thrown, so they pass through what()
    // below; an AudioFailure has a kind that still needs its sentence.
    if (const auto* audio = dynamic_cast<const AudioFailure*>(&error))
        return NoiseCalibrator::audioFailureText(audio->kind()).toStdString();
    return error.what();
}

// Later measurements are appended at the end of the list, so it is sorted again before a curve is
// built on it. Points of equal fraction keep the order in which they were added.
void sortByFraction(std::vector<NoiseCalibration::Point>& points) {
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
}

} // namespace

std::string NoiseCalibrator::accessMessage() {
    return tr("Aerlo needs microphone access. Allow it under Privacy & Security › Microphone in System Settings.")
        .toStdString();
}

QString NoiseCalibrator::audioFailureText(AudioFailure::Kind kind) {
    switch (kind) {
    case AudioFailure::Kind::noMicrophone: return tr("No microphone is available.");
    case AudioFailure::Kind::microphoneNotOpened: return tr("The microphone could not be opened.");
    case AudioFailure::Kind::soundNotPlayed: return tr("The test sound could not be played.");
    case AudioFailure::Kind::noBuiltInSpeakers:
        return tr("This Mac's built-in speakers aren't available for the microphone check.");
    }
    return {};
}

std::unique_ptr<NoiseCalibrator> NoiseCalibrator::withoutMicrophone() {
    return std::make_unique<NoiseCalibrator>(std::make_unique<NoiseMeter>(std::make_unique<NoInput>()));
}

NoiseCalibrator::~NoiseCalibrator() {
    if (runScope_) runScope_->end();
    if (checkScope_) checkScope_->end();
}

// The job on inputQueue_ carries copies of the two service functions and a fallback name
// translated beforehand, so it reads nothing from the calibrator while it runs. A missing name
// service gives the fallback, a missing volume service gives no volume.
Pending<NoiseCalibrator::InputDevice> NoiseCalibrator::askForInput() {
    return pendingOn(inputQueue_, [name = services_.microphoneName, volume = services_.inputVolume,
                                   defaultName = tr("Microphone").toStdString()] {
        return InputDevice{name ? name() : defaultName, volume ? volume() : std::nullopt};
    });
}

// One question is out at a time, and an answer counts as fresh for a second: a call 0.4 s after it
// returns at once, a call 1 s after it asks again.
void NoiseCalibrator::refreshInput() {
    if (inputAsked_ || (inputAnsweredAt_ && clock_.now() - *inputAnsweredAt_ < inputAnswerKept)) return;
    inputAsked_ = true;
    takeInputAnswer();
}

QCoro::Task<> NoiseCalibrator::takeInputAnswer() {
    auto asked = askForInput();
    const InputDevice input = co_await inputScope_(std::move(asked));
    inputAsked_ = false;
    // The age counts from the arrival of the answer, not from the question, so a slow audio server
    // isn't asked again as soon as it has replied.
    inputAnsweredAt_ = clock_.now();
    setMicrophoneName(input.name);
    setInputVolume(input.volume);
}

// Without a service to ask, access counts as granted.
QCoro::Task<bool> NoiseCalibrator::requestMicrophoneAccess() {
    if (!services_.requestMicrophoneAccess) co_return true;
    co_return co_await services_.requestMicrophoneAccess();
}

// Shared by the run and the stand-alone check; both start the meter before they call it. The
// callbacks show the step being played and the level heard while the check is under way.
QCoro::Task<MicrophoneCheck> NoiseCalibrator::runMicrophoneCheck(const TaskScope& scope) {
    if (!services_.checkMicrophone) throw NoiseFailure(tr("The microphone can't be checked here.").toStdString());
    co_return co_await services_.checkMicrophone(
        *meter_, scope,
        {[this](int step) { setActivity({CalibrationActivity::testSound, step}); },
         [this](std::optional<double> level) { setLiveLevel(level); }});
}

void NoiseCalibrator::start(CalibrationHost& host) {
    // A check under way would stop the meter under the run when it ends; a run still ending would hand the
    // fans back and restore the user's control under the new one.
    if (phase_.kind == CalibrationPhase::running || runScope_ || isCheckingMicrophone_) return;
    // What the last run left is cleared before the new one begins, except the last microphone
    // check, which stays until the new run has its own.
    setResult(std::nullopt);
    setPhase({CalibrationPhase::running, {}});
    setStage({CalibrationStage::room, false, 0});
    setActivity({CalibrationActivity::preparing, 0});
    setLivePoints({});
    setTakes({});
    setRoom(std::nullopt);
    roomSpectrum.reset();
    setNote(std::nullopt);
    setProgress(0);
    completedSteps = 0;
    setStartedAt(Date::now());
    // Stays set after the phase has changed, until the host has finished endCalibration(). That is
    // how the guard above recognises a run still ending.
    runScope_ = std::make_shared<TaskScope>();
    runTask(host, runScope_);
}

// Ends the scope and leaves the rest to runTask(), which sets the phase to idle once the
// cancellation reaches it and then lets the host end.
void NoiseCalibrator::cancel() {
    if (runScope_) runScope_->end();
}

// Wraps run() and turns its outcome into a phase, then cleans up the same way for success,
// cancellation and failure. The scope is held by value so it outlives a reset of runScope_; the
// host is a reference and must last until endCalibration() has returned.
QCoro::Task<> NoiseCalibrator::runTask(CalibrationHost& host, std::shared_ptr<TaskScope> scope) {
    // Kept in a local so that it also covers the host's ending below.
    const auto hold = services_.holdActivity ? services_.holdActivity(activityReason) : nullptr;
    try {
        co_await run(host, *scope);
        setPhase({CalibrationPhase::finished, {}});
    } catch (const TaskCancelled&) {
        // Cancelling is no failure: the phase returns to idle and carries no text.
        setPhase({CalibrationPhase::idle, {}});
    } catch (const std::exception& error) {
        setPhase({CalibrationPhase::failed, shownFailure(error)});
    }
    meter_->stop();
    setLiveLevel(std::nullopt);
    setCurrentFraction(std::nullopt);
    setIsEnding(true);
    try {
        // Awaited even when run() threw before beginCalibration(), for instance when microphone
        // access was refused, so the host has to accept an end without a begin.
        co_await host.endCalibration();
    } catch (const TaskCancelled&) {
        // The host is going away itself.
    }
    if (runScope_ == scope) runScope_.reset();
    setIsEnding(false);
}

// The slope is the decibels read for each decibel played, shown for a 10 dB step: 0.93 reads as
// "9.3 dB". With fewer than two usable steps there is no step to judge, so that is tested first.
std::string NoiseCalibrator::verdictText(const MicrophoneCheck& check) {
    if (check.usableSteps().size() < 2) return tr("The microphone couldn't hear the test sound clearly.").toStdString();
    if (!check.slope) return tr("Not enough readings to judge.").toStdString();
    const QString step = oneDecimal(*check.slope * 10);
    if (check.isReliable()) return tr("10 dB steps read as %1 dB, so readings are reliable.").arg(step).toStdString();
    return tr("10 dB steps read as %1 dB. The microphone may be adjusting its own level.").arg(step).toStdString();
}

// Decides whether the run may go on after the first check. A test sound that wasn't heard, or a
// check without a slope, leaves a note and lets the run continue; a slope that is too flat ends
// it.
void NoiseCalibrator::judgeMicrophone(const MicrophoneCheck& check) {
    if (check.usableSteps().size() < 2) {
        setNote(tr("The microphone couldn't hear the test sound clearly, so its check is skipped.").toStdString());
        return;
    }
    if (!check.slope) {
        setNote(verdictText(check));
        return;
    }
    const double slope = *check.slope;
    // A slope of 0.65 (6.5 dB for 10) throws, 0.8 or 1.2 leaves a note, and 0.85 to 1.15 passes
    // silently. A steep slope never ends the run here.
    if (slope < 0.7)
        throw NoiseFailure(tr("The microphone is adjusting its own level (10 dB steps read as %1 dB), so it can't "
                              "measure fan noise reliably. Try another microphone.")
                               .arg(oneDecimal(slope * 10))
                               .toStdString());
    if (slope < 0.85 || slope > 1.15) setNote(verdictText(check));
}

// Merges the two sweeps' readings of one speed, measuring a third time when they disagree. Both
// readings are held by reference across that wait, so the caller's lists must stay in place until
// it is over.
QCoro::Task<NoiseCalibration::Point> NoiseCalibrator::paired(CalibrationHost& host, const NoiseCalibration::Point& up,
                                                             const NoiseCalibration::Point& down,
                                                             const TaskScope& scope) {
    NoiseCalibration::Point point;
    point.fraction = up.fraction;
    // Averaged fan by fan, as far as the shorter list reaches.
    for (std::size_t i = 0; i < std::min(up.rpms.size(), down.rpms.size()); ++i)
        point.rpms.push_back((up.rpms[i] + down.rpms[i]) / 2);
    const double difference = std::abs(up.level - down.level);
    // Readings of -52 and -49.5 differ by 2.5 dB, so a third is taken; if it gives -51, the median
    // is -51. At -52 and -51.4 the lower one, -52, is used, since stray sound adds to a level. A
    // difference of exactly 1 dB still counts as agreement.
    if (difference > passesAgree) {
        setNote(tr("The two passes differed at %1, so it's measured again.").arg(percent(up.fraction)).toStdString());
        // The total was fixed before the sweeps, so the additional measurement has to be added to
        // it.
        ++totalSteps;
        const auto again = co_await measureSpeed(host, LivePoint::extra, up.fraction, scope);
        point.level = medianLevel({up.level, down.level, again.level});
    } else {
        point.level = std::min(up.level, down.level);
    }
    point.tonality = std::min(up.tonality.value_or(0), down.tonality.value_or(0));
    // The difference between the two sweeps is kept even when a third reading settled the level,
    // because run() counts half of it as an error in the accuracy.
    point.passDifference = difference;
    point.isNearRoom = up.isNearRoom.value_or(false) || down.isNearRoom.value_or(false);
    co_return point;
}

// Measures in a fixed order: microphone, room, sweep up, sweep down, refining, verifying, then
// room and microphone again. Each failure leaves by exception for runTask() to show, and the
// result is set as the last step, so a run that stops early leaves none.
QCoro::Task<> NoiseCalibrator::run(CalibrationHost& host, const TaskScope& scope) {
    // Access and fans are settled before beginCalibration(), so a run that cannot work never takes
    // over the fans.
    if (!co_await requestMicrophoneAccess()) throw NoiseFailure(accessMessage());
    if (!host.canDriveFans() || host.calibrationFans().empty())
        throw NoiseFailure(tr("The helper must be installed to calibrate.").toStdString());
    runHasFans_ = true;
    // Clears the flag on each way out, exceptions and cancellation included, and so before
    // runTask() asks the host to end.
    const auto runEnds = qScopeGuard([this] { runHasFans_ = false; });
    co_await host.beginCalibration();
    meter_->start();
    auto asked = askForInput();
    // Read once here and stored with the calibration, so a later refreshInput() can change the
    // name on show without changing the one recorded.
    const std::string microphone = (co_await scope(std::move(asked))).name;
    setMicrophoneName(microphone);
    const auto sweep = SweepFractions::sweep();
    totalSteps = 2 * int(sweep.size()) + extraSteps;

    setStage({CalibrationStage::microphone, false, 0});
    // The check's test sounds play over the fans: fans still winding down from a hold or a load would read as
    // a microphone that adjusts its own level.
    co_await waitForFansToStop(host, scope);
    // Comes before the sweeps so that an unsuitable microphone ends the run early. Its offset is
    // also the reference for the drift worked out at the end.
    const auto firstCheck = co_await runMicrophoneCheck(scope);
    setLastCheck(firstCheck);
    completeStep();
    judgeMicrophone(firstCheck);

    const auto startRoom = co_await measureRoom(host, false, scope);
    // A room at -28 dBFS ends the run, one at -30 passes. When no room level could be measured,
    // the limit is not applied.
    if (startRoom && *startRoom > loudestRoom)
        throw NoiseFailure(tr("It's too loud to calibrate. Try again somewhere quieter.").toStdString());

    setStage({CalibrationStage::sweep, false, 1});
    // The second list gets its full size up front because the downward pass fills it from the
    // back; up[i] and down[i] then belong to the same speed.
    std::vector<NoiseCalibration::Point> up, down(sweep.size());
    for (double fraction : sweep) up.push_back(co_await measureSpeed(host, LivePoint::up, fraction, scope));
    setStage({CalibrationStage::sweep, false, 2});
    // The index is tested before it is lowered, so an unsigned value ends cleanly at zero: with
    // three speeds it runs 2, 1, 0.
    for (std::size_t i = sweep.size(); i-- > 0;) down[i] = co_await measureSpeed(host, LivePoint::down, sweep[i], scope);

    std::vector<NoiseCalibration::Point> points;
    for (std::size_t i = 0; i < sweep.size(); ++i) points.push_back(co_await paired(host, up[i], down[i], scope));
    // Done before refining, so the speeds to refine are chosen from the capped levels.
    points = capNearRoomLevels(std::move(points));

    setStage({CalibrationStage::refining, false, 0});
    // The speeds are chosen once, before the loop, so the points added inside it don't change the
    // choice.
    for (double fraction : SweepFractions::refinement(points, refiningSpeeds))
        points.push_back(co_await measureSpeed(host, LivePoint::extra, fraction, scope));
    sortByFraction(points);

    setStage({CalibrationStage::verifying, false, 0});
    std::vector<double> deviations;
    for (double fraction : SweepFractions::verification(points, verifyingSpeeds)) {
        // Taken from the curve before the new reading can join it, otherwise the check would be
        // compared with itself. The curve is built anew each time, so a point added for one check
        // counts in the next prediction.
        const double predicted = Curve(points).level(fraction);
        const auto check = co_await measureSpeed(host, LivePoint::check, fraction, scope);
        const double deviation = check.effectiveLevel() - predicted;
        deviations.push_back(deviation);
        // Predicted -45 and measured -47.2 is 2.2 dB off, so the reading becomes a point of the
        // curve. At 1.2 dB off it counts in the accuracy but the curve stays as it is.
        if (std::abs(deviation) > curveHolds) {
            setNote(tr("The curve was %1 dB off at %2, so that speed is added.")
                        .arg(oneDecimal(std::abs(deviation)), percent(fraction))
                        .toStdString());
            points.push_back(check);
            sortByFraction(points);
        }
    }

    const auto endRoom = co_await measureRoom(host, true, scope);
    setStage({CalibrationStage::microphone, true, 0});
    // Not passed to judgeMicrophone(), so its slope can't end a run this late; its offset is
    // compared with the first.
    const auto endCheck = co_await runMicrophoneCheck(scope);
    completeStep();

    NoiseCalibration calibration;
    if (firstCheck.offset && endCheck.offset) {
        // Stored with its sign: offsets of -3 and then -1.2 give a drift of 1.8 dB, which is above
        // the limit and leaves a note but doesn't fail the run.
        const double drift = *endCheck.offset - *firstCheck.offset;
        calibration.microphoneDrift = drift;
        if (std::abs(drift) > microphoneHolds)
            setNote(tr("The microphone's level changed by %1 dB during calibration.")
                        .arg(oneDecimal(std::abs(drift)))
                        .toStdString());
    }
    std::vector<double> rooms;
    for (const auto& level : {startRoom, endRoom})
        if (level) rooms.push_back(*level);
    // A drift needs both room levels, while the room itself can rest on whichever one was
    // measured.
    if (startRoom && endRoom) calibration.roomDrift = std::abs(*endRoom - *startRoom);
    if (!rooms.empty()) calibration.room = powerMean(rooms);

    // The accuracy is the root mean square of the checks' deviations and half of each sweep
    // difference. Deviations of 1 and -0.5 with one difference of 0.8 give errors 1, -0.5 and 0.4,
    // so the root of 1.41 / 3, about 0.69 dB. Points without a sweep difference add nothing.
    auto errors = deviations;
    for (const auto& point : points)
        if (point.passDifference) errors.push_back(*point.passDifference / 2);
    if (!errors.empty()) {
        double squares = 0;
        for (double error : errors) squares += error * error;
        calibration.accuracy = std::sqrt(squares / double(errors.size()));
    }

    calibration.date = Date::now();
    calibration.microphone = microphone;
    calibration.fanCount = int(host.calibrationFans().size());
    calibration.points = std::move(points);
    calibration.isWeighted = true; // the meter's levels are A-weighted
    calibration.microphoneCheck = firstCheck;
    if (calibration.range() < smallestRange)
        throw NoiseFailure(tr("The fans weren't loud enough for the microphone to tell speeds apart. Move closer to "
                              "the Mac and try again.")
                               .toStdString());
    setResult(calibration);
}

// The check on its own, without fans or host. It does nothing while a run or another check is
// under way, and start() refuses in turn while this one runs.
QCoro::Task<> NoiseCalibrator::checkMicrophone() {
    if (phase_.kind == CalibrationPhase::running || isCheckingMicrophone_) co_return;
    setIsCheckingMicrophone(true);
    setCheckError(std::nullopt);
    // The local copy keeps the scope alive through the waits, and lets the end of the check clear
    // the member only if it still holds this scope.
    const auto scope = checkScope_ = std::make_shared<TaskScope>();
    try {
        if (!co_await requestMicrophoneAccess()) {
            setCheckError(accessMessage());
        } else {
            meter_->start();
            setLastCheck(co_await runMicrophoneCheck(*scope));
        }
    } catch (const TaskCancelled&) {
    } catch (const std::exception& error) {
        // A cancelled check leaves no error, and the last check stays as it was.
        setCheckError(shownFailure(error));
    }
    setIsCheckingMicrophone(false);
    meter_->stop();
    setLiveLevel(std::nullopt);
    if (checkScope_ == scope) checkScope_.reset();
}

// The services hold shared ownership of the playback and the devices, so both live as long as a
// copy of the functions that use them.
CalibratorServices CalibratorServices::system(std::shared_ptr<AudioPlayback> playback,
                                              std::shared_ptr<AudioDevices> devices) {
    CalibratorServices services;
    // A desktop program outside a sandbox may always record; there is nothing to ask.
    services.requestMicrophoneAccess = []() -> QCoro::Task<bool> { co_return true; };
    // This and the volume below are called from askForInput()'s job on inputQueue_.
    services.microphoneName = [devices] { return aerlo::microphoneName(*devices); };
    services.inputVolume = [devices]() -> std::optional<InputVolume> {
        const auto device = devices->defaultInputDevice();
        if (!device) return std::nullopt;
        return InputVolume{devices->volumeScalar(*device, AudioScope::input),
                           devices->volumeDecibels(*device, AudioScope::input)};
    };
    services.checkMicrophone = [playback, devices](NoiseMeter& meter, const TaskScope& scope,
                                                   MicrophoneCheckProgress progress) {
        return aerlo::runMicrophoneCheck(meter, *playback, *devices, scope, std::move(progress));
    };
    // Returned as a plain shared_ptr<void>, which still destroys the IdleInhibitor when the last
    // owner lets go, so the caller ends the hold by dropping it.
    services.holdActivity = [](const std::string& reason) -> std::shared_ptr<void> {
        return std::make_shared<IdleInhibitor>(reason);
    };
    return services;
}

} // namespace aerlo
