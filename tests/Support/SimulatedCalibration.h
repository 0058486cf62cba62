#pragma once

// A complete noise calibration of a simulated Mac as the app does it: the app model (no views) installs the
// real helper daemon in session mode (the running program with "--daemon", so the program must hand that
// argument to runHelperDaemon) and listens through PulseAudio to the simulated Mac's microphone on an audio
// server of its own. The simulated Mac runs on the real clock, so its fans spin up and down as they would. Its live
// activities go to files in the app group, as the app's do, and every state they pass through is kept.
//
//     SimulatedCalibration calibration;
//     if (!calibration.installHelper()) ...;
//     calibration.run(600);              // the finished, failed or cancelled run
//     calibration.trueLevel(point.rpms); // what the fans really played at those speeds

#include "Model/FanModel.h"
#include "Platform/Audio/PulseAudioDevices.h"
#include "Platform/Audio/PulseCapture.h"
#include "Platform/Audio/PulsePlayback.h"
#include "Platform/HostInfo.h"
#include "Platform/UserDefaults.h"
#include "Support/EventWait.h"
#include "Support/MemoryLoginItem.h"
#include "Support/PrivateAudioServer.h"
#include "Support/RecordedActivities.h"
#include "Support/ScopedEnvironment.h"
#include "Support/HelperEnds.h"
#include "Support/SimulatedMac.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <ctime>
#include <functional>

namespace aerlo::testing {

class SimulatedCalibration {
public:
    SimulatedCalibration()
        : mac_(SimulatedMac::Options{.machine = "mac15-6", .virtualClock = false, .sound = true}),
          defaults_(home_.path() / "defaults.json") {
        model_ = std::make_unique<FanModel>(FanModel::Services{
            .defaults = defaults_, .loginItem = loginItem_, .makeCalibrator = [] {
                const auto route = AudioRoute::current();
                return std::make_unique<NoiseCalibrator>(
                    std::make_unique<NoiseMeter>(std::make_unique<PulseCapture>(route)),
                    CalibratorServices::system(std::make_shared<PulsePlayback>(),
                                               std::make_shared<PulseAudioDevices>(route)));
            },
            .activityBackend = activities_.backend(), .systemVersion = HostInfo::operatingSystemVersionString()});
    }

    // The simulated Mac and home go only after the helper the model started.
    ~SimulatedCalibration() {
        const auto socket = model_->helper().service().setup().socket;
        model_.reset();
        helperEnds(socket);
    }
    SimulatedCalibration(const SimulatedCalibration&) = delete;
    SimulatedCalibration& operator=(const SimulatedCalibration&) = delete;

    bool audioRunning() const { return audio_.running(); }
    FanModel& model() { return *model_; }
    SimulatedMac& mac() { return mac_; }
    UserDefaults& defaults() { return defaults_; }
    // The live activities the app shows, as files in the app group, and every state they went through.
    RecordedActivities& activities() { return activities_; }

    // Starts the model and installs the helper; true once it is ready and the fans are known.
    bool installHelper() {
        model_->start();
        waitFor([&] { return model_->helperStatus() == FanModel::HelperStatus::notInstalled; }, eventWaitSeconds);
        model_->installHelper();
        return waitFor(
            [&] { return model_->helperStatus() == FanModel::HelperStatus::ready && !model_->fans().empty(); },
            eventWaitSeconds);
    }

    // Runs one calibration to its end; false when it was still running after `seconds`. Wall and CPU time
    // (this process: the app's share, not the daemon's or the simulated Mac's) cover the run alone.
    bool run(double seconds) {
        auto& calibrator = model_->calibrator();
        const double cpuBefore = cpuSeconds();
        QElapsedTimer elapsed;
        elapsed.start();
        calibrator.start(*model_);
        const bool ended = waitFor([&] { return !calibrator.hasTask(); }, seconds);
        wallSeconds = double(elapsed.elapsed()) / 1000;
        cpuSecondsUsed = cpuSeconds() - cpuBefore;
        return ended;
    }

    // The fans' true A-weighted level together at these speeds, as the simulated Mac plays them.
    double trueLevel(const std::vector<double>& rpms) {
        double energy = 0;
        for (std::size_t fan = 0; fan < rpms.size(); ++fan) {
            const auto level = mac_.request({{"cmd", "fanLevel"}, {"fan", fan}, {"rpm", rpms[fan]}})["level"];
            if (level.is_number()) energy += std::pow(10.0, level.get<double>() / 10);
        }
        return 10 * std::log10(energy);
    }

    // Runs the event loop until `condition` holds or `seconds` have passed.
    static bool waitFor(const std::function<bool()>& condition, double seconds) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!condition()) {
            if (double(elapsed.elapsed()) / 1000 > seconds) return false;
            QEventLoop loop;
            QTimer::singleShot(50, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    }

    double wallSeconds = 0;
    double cpuSecondsUsed = 0;

private:
    static double cpuSeconds() {
        timespec used{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
        return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
    }

    TemporaryHome home_;
    ScopedEnvironment sessionMode_{"AERLO_SERVICE_MODE", "session"};
    PrivateAudioServer audio_;
    SimulatedMac mac_;
    UserDefaults defaults_;
    MemoryLoginItem loginItem_;
    RecordedActivities activities_;
    std::unique_ptr<FanModel> model_;
};

} // namespace aerlo::testing
