// A complete noise calibration of the simulated 14-inch MacBook Pro through the real helper daemon, heard
// through the simulated Mac's microphone on an audio server of the test's own, saved as a record and compared
// with what the simulated Mac really played. A knock during one take must not reach the result. The live activity
// follows the run in the app group's files, and the quit takes it away.

#include "Helper/HelperService.h"
#include "Support/SimulatedCalibration.h"
#include "Widgets/LiveActivityCenter.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

using namespace aerlo;
using aerlo::testing::SimulatedCalibration;

class CalibrationEndToEndTest : public QObject {
    Q_OBJECT

    // One calibration card went through the run as the widget host read it: its progress and passes only moving
    // forward through the sweep's speeds, to the final card, kept on screen until the quit takes it away within
    // the bounded wait.
    static void checkTheActivityFollowedTheRun(SimulatedCalibration& calibration) {
        auto& activities = calibration.activities();
        const auto finalCard = [&] {
            const auto series = activities.series();
            return !series.empty() && series.back().dismissAt;
        };
        QVERIFY2(SimulatedCalibration::waitFor(finalCard, 10), "no final card");
        const auto series = activities.series();
        std::printf("the calibration's live activity, %zu states:\n%s", series.size(), activities.summary().c_str());
        if (const char* folder = std::getenv("AERLO_ACTIVITY_SERIES"))
            activities.save(std::filesystem::path(folder) / "calibration-series.json", "calibration", 8);

        QVERIFY2(series.size() >= 12, "updated every few seconds through minutes of work");
        std::set<std::optional<int>> speeds;
        std::set<std::string> headlines;
        for (std::size_t i = 0; i < series.size(); ++i) {
            const auto& [id, attributes, content, started, dismissAt] = series[i];
            QCOMPARE(id, series[0].id);
            QCOMPARE(attributes.kind, AerloActivityAttributes::Kind::calibration);
            const auto& state = content.state;
            const bool last = i + 1 == series.size();
            QCOMPARE(state.phase, last ? AerloActivityAttributes::ContentState::Phase::finished
                                       : AerloActivityAttributes::ContentState::Phase::running);
            QVERIFY(state.noise);
            if (last) break;
            headlines.insert(state.headline);
            speeds.insert(state.noise->current);
            if (i == 0) continue;
            const auto& before = series[i - 1].content.state;
            QVERIFY2(state.progress >= before.progress, ("progress went back at state " + std::to_string(i)).c_str());
            for (std::size_t pass = 0; pass < state.noise->passes.size(); ++pass)
                QVERIFY(state.noise->passes[pass] >= before.noise->passes.at(pass));
        }
        QVERIFY2(series.front().content.state.progress < 0.2, "the first card comes at the start");
        QVERIFY2(series[series.size() - 2].content.state.progress > 0.8, "the last running card near the end");
        QVERIFY2(speeds.size() >= 8, "the card follows the sweep from speed to speed");
        QVERIFY(headlines.size() >= 3);
        const auto& finished = series.back();
        QVERIFY(finished.dismissAt->secondsSince(Date::now()) > 250);
        for (const auto& level : finished.content.state.noise->levels) QVERIFY(level);

        QElapsedTimer quit;
        quit.start();
        calibration.model().prepareForTermination();
        // The quit waits for the activities no longer than its own bound; several times that leaves room for
        // the saves of a busy machine and still catches a wait on the endings without one.
        QVERIFY2(quit.elapsed() < 5 * LiveActivityCenter::quitWait * 1000,
                 qPrintable(QString::number(quit.elapsed())));
        QVERIFY(activities.shown().empty());
        QVERIFY(std::filesystem::is_empty(activities.folder()));
    }

private slots:
    // The simulated Mac killed during the sweep: the run stops within a few polls, saying that the Mac stopped
    // answering, rather than measuring silence for minutes; nothing is kept and the model owns the fans no more.
    void aMachineGoneMidRunStopsTheRunAndKeepsNothing() {
        SimulatedCalibration calibration;
        QVERIFY2(calibration.audioRunning(), "pulseaudio did not start");
        QVERIFY2(calibration.installHelper(), "the helper did not become ready");
        auto& model = calibration.model();
        auto& calibrator = model.calibrator();
        QElapsedTimer sinceGone;
        connect(&calibrator, &NoiseCalibrator::livePointsChanged, this, [&] {
            if (calibrator.livePoints().size() != 2 || sinceGone.isValid()) return;
            calibration.mac().stop();
            sinceGone.start();
        });
        QVERIFY2(calibration.run(600), "the calibration did not end");
        QVERIFY(sinceGone.isValid());
        std::printf("the run stopped %.1f s after the simulated Mac went, %.0f s into it\n",
                    double(sinceGone.elapsed()) / 1000, calibration.wallSeconds);
        QCOMPARE(calibrator.phase(),
                 (CalibrationPhase{CalibrationPhase::failed,
                                   "Calibration stopped because the Mac stopped answering. Nothing was saved."}));
        QVERIFY(!calibrator.result());
        QVERIFY(!model.isCalibrating());
        QVERIFY(model.calibrationRecords().empty());
        QVERIFY(CalibrationRecord::loadAll(calibration.defaults()).empty());
    }

    void calibratesTheSimulatedMac() {
        SimulatedCalibration calibration;
        QVERIFY2(calibration.audioRunning(), "pulseaudio did not start");
        QVERIFY2(calibration.installHelper(), "the helper did not become ready");
        auto& model = calibration.model();
        auto& calibrator = model.calibrator();

        // A knock during the second take at half speed on the way up; the takes heard there are kept.
        bool knocked = false;
        std::vector<double> knockedTakes;
        std::optional<double> loudestWhileKnocked;
        const auto atKnock = [&] {
            return calibrator.stage() == CalibrationStage{CalibrationStage::sweep, false, 1} &&
                   calibrator.currentFraction() == 0.5;
        };
        connect(&calibrator, &NoiseCalibrator::activityChanged, this, [&] {
            if (!atKnock()) return;
            if (!knocked && calibrator.activity() == CalibrationActivity{CalibrationActivity::listening, 2}) {
                calibration.mac().request({{"cmd", "disturb"}, {"kind", "knock"}});
                knocked = true;
            }
            if (calibrator.activity().kind == CalibrationActivity::done) knockedTakes = calibrator.takes();
        });
        connect(&calibrator, &NoiseCalibrator::liveLevelChanged, this, [&] {
            if (knocked && knockedTakes.empty() && atKnock() && calibrator.liveLevel())
                loudestWhileKnocked = std::max(loudestWhileKnocked.value_or(-200), *calibrator.liveLevel());
        });

        // Where it is, for whoever waits.
        QElapsedTimer clock;
        clock.start();
        connect(&calibrator, &NoiseCalibrator::stageChanged, this, [&] {
            const auto& stage = calibrator.stage();
            std::printf("%5.0f s: stage %d%s pass %d, %d of %d steps\n", double(clock.elapsed()) / 1000, int(stage.kind),
                        stage.isEnd ? " (end)" : "", stage.pass, calibrator.completedSteps, calibrator.totalSteps);
            std::fflush(stdout);
        });
        QVERIFY2(calibration.run(900), "the calibration did not end");
        QVERIFY2(calibrator.phase().kind == CalibrationPhase::finished, calibrator.phase().message.c_str());
        QVERIFY(!model.isCalibrating());
        // The fans are the system's again.
        for (const auto& fan : calibration.mac().state()["fans"]) QCOMPARE(fan["mode"].get<int>(), 0);

        const auto result = *calibrator.result();
        model.calibrationPurpose = CalibrationRecord::Purpose::calibration;
        model.saveCalibrationResult();
        QCOMPARE(model.calibrationRecords().size(), std::size_t(1));
        QCOMPARE(CalibrationRecord::loadAll(calibration.defaults()), model.calibrationRecords());
        QVERIFY(model.noiseCalibration());
        QCOMPARE(result.microphone, std::string("Simulated Mac Microphone"));
        QCOMPARE(result.fanCount, 2);

        // Against the truth, after one offset for the microphone's unknown sensitivity.
        std::vector<double> differences;
        for (const auto& point : result.points) differences.push_back(point.level - calibration.trueLevel(point.rpms));
        double offset = 0;
        for (double difference : differences) offset += difference / double(differences.size());
        double worst = 0, squares = 0;
        for (std::size_t i = 0; i < differences.size(); ++i) {
            const double error = differences[i] - offset;
            worst = std::max(worst, std::abs(error));
            squares += error * error;
            QVERIFY2(std::abs(error) <= 1.0, ("off by " + std::to_string(error) + " dB at " +
                                              std::to_string(result.points[i].fraction)).c_str());
        }
        const double rms = std::sqrt(squares / double(differences.size()));
        QVERIFY2(rms <= 0.5, ("RMS error " + std::to_string(rms) + " dB").c_str());
        // The room was heard as the simulated Mac plays it, on the same scale as the fans.
        const double floor = calibration.mac().request({{"cmd", "sound"}})["sound"]["floor"].get<double>();
        QVERIFY(result.room);
        QVERIFY2(std::abs(*result.room - offset - floor) <= 1.0,
                 ("room " + std::to_string(*result.room) + " dB against a floor of " + std::to_string(floor)).c_str());
        for (std::size_t i = 1; i < result.points.size(); ++i)
            QVERIFY2(result.points[i].level >= result.points[i - 1].level,
                     ("not monotone at " + std::to_string(result.points[i].fraction)).c_str());

        // The knock was loud, yet the takes of that speed agree.
        QVERIFY(knocked);
        QVERIFY(knockedTakes.size() >= 3);
        const auto [quietest, loudest] = std::minmax_element(knockedTakes.begin(), knockedTakes.end());
        QVERIFY2(*loudest - *quietest < 1.0, "a take heard the knock");

        checkTheActivityFollowedTheRun(calibration);

        std::printf("calibration of the simulated MacBook Pro 14-inch: %zu points, range %.1f dB, accuracy %.2f dB\n"
                    "  against the truth: offset %.2f dB, largest error after it %.2f dB, RMS %.2f dB\n"
                    "  room %.1f dBFS against the floor %.1f\n"
                    "  knock at 50%%: loudest live level %.1f dBFS, takes %.2f to %.2f dB\n"
                    "  run: %.0f s wall, %.1f s CPU, %.2f%% of one core\n",
                    result.points.size(), result.range(), result.accuracy.value_or(-1), offset, worst, rms,
                    *result.room, floor,
                    loudestWhileKnocked.value_or(-200), *quietest, *loudest, calibration.wallSeconds,
                    calibration.cpuSecondsUsed, 100 * calibration.cpuSecondsUsed / calibration.wallSeconds);
    }
};

int main(int argc, char** argv) {
    // The daemon the model installs is this program.
    if (argc >= 2 && std::strcmp(argv[1], "--daemon") == 0) return runHelperDaemon();
    // A whole calibration takes minutes; the run itself gives up after 15.
    qputenv("QTEST_FUNCTION_TIMEOUT", "1200000");
    QCoreApplication app(argc, argv);
    CalibrationEndToEndTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "CalibrationEndToEndTest.moc"
