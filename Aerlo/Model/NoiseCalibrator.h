#pragma once

// The noise calibration's state and its measuring: the room with the fans stopped, and one fan speed at a
// time, settled and heard in takes that screen out other sounds. One calibrator lives as long as the app; its
// observed properties follow every wait and take. It drives the fans only through its host (the app model)
// and waits through its clock, which tests replace to run in virtual time.

#include "Helper/Pending.h"
#include "Model/Observed.h"
#include "Model/TaskScope.h"
#include "Noise/NoiseCalibration.h"
#include "Noise/NoiseMeter.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

struct CalibrationPhase {
    enum Kind { failed, idle, running, finished } kind = idle;
    std::string message; // for failed
    bool operator==(const CalibrationPhase&) const = default;
};

struct CalibrationStage {
    enum Kind { microphone, room, sweep, refining, verifying } kind = room;
    bool isEnd = false; // microphone and room: the repeat at the end of a run
    int pass = 0;       // sweep: 1 slowest to fastest, 2 back down
    bool operator==(const CalibrationStage&) const = default;
};

struct CalibrationActivity {
    enum Kind { testSound, listening, preparing, waitingForFansToStop, settling, done } kind = preparing;
    int number = 0; // testSound: the step (0 is the silence floor); listening: the take, from 1
    bool operator==(const CalibrationActivity&) const = default;
};

struct LivePoint {
    enum Kind { up, down, extra, check };
    std::string id; // new for every point
    double rpm = 0;   // the mean actual speed of all fans
    double level = 0; // the point's effective level
    Kind kind = up;
    bool operator==(const LivePoint&) const = default;
};

// What the calibrator asks of the app model.
class CalibrationHost {
public:
    struct FanSpeed {
        double actual = 0, minimum = 0, maximum = 0;
    };
    virtual ~CalibrationHost() = default;
    virtual std::vector<FanSpeed> calibrationFans() = 0;
    // Every fan back to automatic, so that the system can stop them.
    virtual QCoro::Task<> releaseFansForCalibration() = 0;
    // Every fan at minimum + fraction x (maximum - minimum); the helper's error text when refused.
    virtual QCoro::Task<std::optional<std::string>> driveFansForCalibration(double fraction) = 0;
    virtual QCoro::Task<> refreshFans() = 0;
};

// The clock every wait and deadline uses: the monotonic clock, so a change of the wall clock neither stretches
// nor cuts a wait.
class CalibrationClock {
public:
    virtual ~CalibrationClock() = default;
    virtual double now() = 0; // seconds
    virtual Pending<bool> sleep(double seconds) = 0;
    static CalibrationClock& monotonic();
};

class NoiseCalibrator : public QObject {
    Q_OBJECT
    AERLO_OBSERVED(CalibrationPhase, phase, setPhase)
    AERLO_OBSERVED(std::optional<NoiseCalibration>, result, setResult)
    AERLO_OBSERVED(CalibrationStage, stage, setStage)
    AERLO_OBSERVED(CalibrationActivity, activity, setActivity)
    AERLO_OBSERVED(std::optional<double>, currentFraction, setCurrentFraction)
    AERLO_OBSERVED(std::vector<double>, takes, setTakes)
    AERLO_OBSERVED(std::optional<double>, liveLevel, setLiveLevel)
    AERLO_OBSERVED(std::optional<double>, room, setRoom)
    AERLO_OBSERVED(std::vector<LivePoint>, livePoints, setLivePoints)
    AERLO_OBSERVED(double, progress, setProgress)
    AERLO_OBSERVED(std::optional<std::string>, note, setNote)
    AERLO_OBSERVED(bool, isClipping, setIsClipping)
    AERLO_OBSERVED(std::optional<Date>, startedAt, setStartedAt)
    AERLO_OBSERVED(std::optional<MicrophoneCheck>, lastCheck, setLastCheck)
    AERLO_OBSERVED(bool, isCheckingMicrophone, setIsCheckingMicrophone)
    AERLO_OBSERVED(std::optional<std::string>, checkError, setCheckError)

public:
    // The averaged spectrum of the room measurement, the reference for tonality.
    std::optional<std::vector<float>> roomSpectrum;
    int completedSteps = 0;
    int totalSteps = 1;

    NoiseCalibrator(std::unique_ptr<NoiseMeter> meter, CalibrationClock& clock = CalibrationClock::monotonic(),
                    QObject* parent = nullptr);

    NoiseMeter& meter() { return *meter_; }

    // Unless running: no result, idle, no live points, no note, progress 0.
    void reset();
    // Seconds left by the pace so far; none before 5 % or without a start.
    std::optional<double> remainingTime(Date now = Date::now()) const;
    std::string activityText() const;
    void completeStep();

    struct Heard {
        std::vector<float> spectrum;
        double level = 0;    // room-corrected
        double rawLevel = 0; // dBFS
        double tonality = 0;
    };
    // The room level with the fans stopped; none when they would not stop.
    QCoro::Task<std::optional<double>> measureRoom(CalibrationHost& host, bool isEnd, const TaskScope& scope);
    // Throws NoiseFailure when the fans cannot be driven or other sounds keep interrupting.
    QCoro::Task<NoiseCalibration::Point> measureSpeed(CalibrationHost& host, LivePoint::Kind kind, double fraction,
                                                      const TaskScope& scope);
    QCoro::Task<> waitForFansToSettle(CalibrationHost& host, double fraction, const TaskScope& scope);
    QCoro::Task<Heard> listen(std::optional<double> room, const TaskScope& scope);

private:
    template <class T> void store(T& field, const T& value, void (NoiseCalibrator::*changed)()) {
        if (field == value) return;
        field = value;
        Q_EMIT(this->*changed)();
    }
    QCoro::Task<> pause(double seconds, const TaskScope& scope);

    std::unique_ptr<NoiseMeter> meter_;
    CalibrationClock& clock_;
};

} // namespace aerlo
