#pragma once

// The noise calibration: its state, the run (microphone check, room, two sweeps, re-measures, refining,
// verifying, room and microphone again) and its measuring of the room with the fans stopped and of one fan
// speed at a time, settled and heard in takes that screen out other sounds. One calibrator lives as long as
// the app; its observed properties follow every wait and take. It drives the fans only through its host (the
// app model) and waits through its clock, which tests replace to run in virtual time.

#include "Helper/Pending.h"
#include "Model/MicrophoneCheckRun.h"
#include "Model/Observed.h"
#include "Model/TaskScope.h"
#include "Noise/NoiseCalibration.h"
#include "Noise/NoiseMeter.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <functional>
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
    // Every fan back to automatic, so that the system can stop them; the helper's error text when refused.
    virtual QCoro::Task<std::optional<std::string>> releaseFansForCalibration() = 0;
    // Every fan at minimum + fraction x (maximum - minimum); the helper's error text when refused.
    virtual QCoro::Task<std::optional<std::string>> driveFansForCalibration(double fraction) = 0;
    virtual QCoro::Task<> refreshFans() = 0;

    // Whether the helper is ready to take the fans.
    virtual bool canDriveFans() = 0;
    // Takes the fans (every fan to automatic); throws NoiseFailure with the helper's text when refused.
    virtual QCoro::Task<> beginCalibration() = 0;
    // On every way out of a run: the fans back to the user's own setting, once they were taken.
    virtual QCoro::Task<> endCalibration() = 0;
};

// The default input's volume as the desktop reports it, each part only when it could be read.
struct InputVolume {
    std::optional<double> scalar; // 0...1
    std::optional<double> decibels;
    bool operator==(const InputVolume&) const = default;
};

// What the calibrator uses around its meter. An empty member means: access granted, the name "Microphone",
// no input device to read a volume from, no microphone check possible (it fails), nothing held against idling.
struct CalibratorServices {
    std::function<QCoro::Task<bool>()> requestMicrophoneAccess;
    std::function<std::string()> microphoneName;
    // None without an input device.
    std::function<std::optional<InputVolume>()> inputVolume;
    // The check through the running meter; cancelled by the scope.
    std::function<QCoro::Task<MicrophoneCheck>(NoiseMeter&, const TaskScope&, MicrophoneCheckProgress)>
        checkMicrophone;
    // Keeps the system from idling until the returned handle goes.
    std::function<std::shared_ptr<void>(const std::string& reason)> holdActivity;

    // The check with the test sound on these devices, the default input's name, and logind's idle inhibitor.
    static CalibratorServices system(std::shared_ptr<AudioPlayback> playback, std::shared_ptr<AudioDevices> devices);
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
    // From the end of a run's procedure until its fans are back with the user's setting; no run starts meanwhile.
    AERLO_OBSERVED(bool, isEnding, setIsEnding)
    // The default input's name and volume as the audio server last answered (see `refreshInput`).
    AERLO_OBSERVED(std::string, microphoneName, setMicrophoneName)
    AERLO_OBSERVED(std::optional<InputVolume>, inputVolume, setInputVolume)

public:
    // The averaged spectrum of the room measurement, the reference for tonality.
    std::optional<std::vector<float>> roomSpectrum;
    int completedSteps = 0;
    int totalSteps = 1;

    NoiseCalibrator(std::unique_ptr<NoiseMeter> meter, CalibratorServices services = {},
                    CalibrationClock& clock = CalibrationClock::monotonic(), QObject* parent = nullptr);
    // A calibrator whose meter finds no microphone.
    static std::unique_ptr<NoiseCalibrator> withoutMicrophone();
    // A run or check under way ends as cancelled.
    ~NoiseCalibrator() override;

    NoiseMeter& meter() { return *meter_; }

    // Starts a run on the host unless one runs, one is still ending or a microphone check is under way (both
    // need the one meter). The host must outlive the run.
    void start(CalibrationHost& host);
    // Whether a run's task exists (from its start until it has given the fans back).
    bool hasTask() const { return runScope_ != nullptr; }
    // Stops the run at its next wait; it ends idle, without a message, with the fans given back.
    void cancel();
    // What a microphone check found, in a sentence: "10 dB steps read as 9.6 dB, so readings are reliable."
    static std::string verdictText(const MicrophoneCheck& check);
    // What the meter, the test sound or the audio server failed with, in the running language.
    static QString audioFailureText(AudioFailure::Kind kind);
    // The stand-alone microphone check; nothing while a run or another check is under way.
    QCoro::Task<> checkMicrophone();

    // Asks the audio server for the default input's name and volume off the interface thread, since it may
    // take seconds to answer; the two properties change when the answer comes. Nothing while an answer is on
    // its way or came within the last second.
    void refreshInput();
    QCoro::Task<bool> requestMicrophoneAccess();

    // Unless running: no result, idle, no live points, no note, progress 0.
    void reset();
    // Seconds left by the pace so far; none before 5 % or without a start.
    std::optional<double> remainingTime(Date now = Date::now()) const;
    void completeStep();

    struct Heard {
        std::vector<float> spectrum;
        double level = 0;    // room-corrected
        double rawLevel = 0; // dBFS
        double tonality = 0;
    };
    // The room level with the fans stopped; none when they would not stop.
    QCoro::Task<std::optional<double>> measureRoom(CalibrationHost& host, bool isEnd, const TaskScope& scope);
    // Throws NoiseFailure when the fans cannot be driven, other sounds keep interrupting, or the machine or the
    // microphone goes away.
    QCoro::Task<NoiseCalibration::Point> measureSpeed(CalibrationHost& host, LivePoint::Kind kind, double fraction,
                                                      const TaskScope& scope);
    QCoro::Task<> waitForFansToSettle(CalibrationHost& host, double fraction, const TaskScope& scope);
    // Hands the fans back and waits (a bounded while) for them to stop; answers whether they did.
    QCoro::Task<bool> waitForFansToStop(CalibrationHost& host, const TaskScope& scope);
    QCoro::Task<Heard> listen(std::optional<double> room, const TaskScope& scope);

private:
    template <class T> void store(T& field, const T& value, void (NoiseCalibrator::*changed)()) {
        if (field == value) return;
        field = value;
        Q_EMIT(this->*changed)();
    }
    static std::string accessMessage();
    QCoro::Task<> pause(double seconds, const TaskScope& scope);
    // Throws NoiseFailure when a run's machine reports no fans any more: it stopped answering (a run begins with
    // some). Outside a run a fanless answer is only that.
    void requireMachine(CalibrationHost& host);
    QCoro::Task<> runTask(CalibrationHost& host, std::shared_ptr<TaskScope> scope);
    QCoro::Task<> run(CalibrationHost& host, const TaskScope& scope);
    QCoro::Task<MicrophoneCheck> runMicrophoneCheck(const TaskScope& scope);
    void judgeMicrophone(const MicrophoneCheck& check);
    QCoro::Task<NoiseCalibration::Point> paired(CalibrationHost& host, const NoiseCalibration::Point& up,
                                                const NoiseCalibration::Point& down, const TaskScope& scope);

    std::unique_ptr<NoiseMeter> meter_;
    CalibratorServices services_;
    CalibrationClock& clock_;
    std::shared_ptr<TaskScope> runScope_;   // the running procedure's waits; none once it has ended
    std::shared_ptr<TaskScope> checkScope_; // the stand-alone check's waits
    bool runHasFans_ = false;                // a run is under way, begun with the fans it measures

    struct InputDevice {
        std::string name;
        std::optional<InputVolume> volume;
    };
    Pending<InputDevice> askForInput();
    QCoro::Task<> takeInputAnswer();
    SerialQueue inputQueue_{"aerlo.audio.input"};
    TaskScope inputScope_;
    bool inputAsked_ = false;
    std::optional<double> inputAnsweredAt_;
};

} // namespace aerlo
