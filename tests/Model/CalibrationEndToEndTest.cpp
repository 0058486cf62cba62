// A complete noise calibration of the simulated 14-inch MacBook Pro through the real helper daemon, heard
// through the simulated Mac's microphone on an audio server of the test's own, saved as a record and compared
// with what the simulated Mac really played. A knock during one take must not reach the result.

#include "Helper/HelperService.h"
#include "Support/SimulatedCalibration.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstring>

using namespace aerlo;
using aerlo::testing::SimulatedCalibration;

class CalibrationEndToEndTest : public QObject {
    Q_OBJECT

private slots:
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
