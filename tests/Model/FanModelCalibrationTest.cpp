// The model as the calibration's host against a stand-in helper, and the calibration records behind the
// active calibration.

#include "HelperFixture.h"
#include "Model/ControlTexts.h"
#include "Noise/CalibrationHistory.h"
#include "Support/EventWait.h"

#include <QtTest>

using namespace aerlo;
using aerlo::testing::HelperFixture;
using Purpose = CalibrationRecord::Purpose;

namespace {

NoiseCalibration calibration(const std::string& microphone, double date, double loudest = 40) {
    NoiseCalibration c;
    c.date = Date{date};
    c.microphone = microphone;
    c.fanCount = 2;
    c.isWeighted = true;
    for (int i = 0; i <= 4; ++i)
        c.points.push_back({i / 4.0, {1200 + i * 1000.0, 1200 + i * 1000.0}, 20 + (loudest - 20) * i / 4, 0, 0, false});
    return c;
}

template <class T> QCoro::Task<> attempt(QCoro::Task<T> task, std::string& error) {
    try {
        co_await std::move(task);
    } catch (const std::exception& failure) {
        error = failure.what();
    }
}

std::vector<bool> inCurve(const FanModel& model) {
    std::vector<bool> flags;
    for (const auto& record : model.calibrationRecords()) flags.push_back(record.inCurve);
    return flags;
}

} // namespace

class FanModelCalibrationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HelperFixture> f;

private slots:
    void init() { f = std::make_unique<HelperFixture>(); }
    void cleanup() { f.reset(); }

    void takingDrivingAndGivingBackTheFans() {
        auto& model = f->readyModel();
        const auto& fans = model.fans();
        const auto speed = [&](std::size_t i, double share) {
            return "setFan " + std::to_string(fans[i].id) + " " +
                   std::to_string(std::lround(fans[i].minimum + share * (fans[i].maximum - fans[i].minimum)));
        };
        // The user had the fans at fixed speeds, under a Focus limit the calibration ignores.
        model.setAllFans(0.5);
        f->focus->focused = true;
        model.focus().refresh();
        model.setFocusRule({true, 0.3, Responsiveness::fast, std::nullopt});
        // Counted from the sends under the new limit, however long the helper takes to see them.
        const auto lastTwo = [&] {
            const auto all = f->sent();
            return all.size() < 2 ? all : std::vector<std::string>(all.end() - 2, all.end());
        };
        AERLO_TRY_COMPARE(lastTwo(), (std::vector<std::string>{speed(0, 0.3), speed(1, 0.3)}));
        const std::size_t before = f->sent().size();
        f->clearLog();

        QCoro::waitFor(model.beginCalibration());
        QVERIFY(model.isCalibrating());
        // While calibrating the user's own controls send nothing.
        model.setAllFans(1);

        QCOMPARE(QCoro::waitFor(model.driveFansForCalibration(1.2)), std::optional<std::string>());
        QCOMPARE(QCoro::waitFor(model.driveFansForCalibration(-1)), std::optional<std::string>());
        QCOMPARE(QCoro::waitFor(model.releaseFansForCalibration()), std::optional<std::string>());
        QCoro::waitFor(model.endCalibration());
        QVERIFY(!model.isCalibrating());

        const auto since = [&] {
            const auto all = f->sent();
            return std::vector<std::string>(all.begin() + std::ptrdiff_t(before), all.end());
        };
        // The saved speeds come back under the Focus limit.
        AERLO_TRY_COMPARE(since(), (std::vector<std::string>{"setAllAuto", speed(0, 1), speed(1, 1),
                                                             speed(0, 0), speed(1, 0), "setAllAuto",
                                                             "setAllAuto", speed(0, 0.3), speed(1, 0.3)}));
        QCOMPARE(f->log(), (std::vector<std::string>{"calibration: Calibration started, fans to Auto",
                                                     "calibration: Calibration ended, fans back to their setting",
                                                     "restore: " + controlText::savedSpeeds(model.saved.manualSpeeds)}));

        // Not calibrating: the end only refreshes.
        QCoro::waitFor(model.endCalibration());
        QTest::qWait(200);
        QCOMPARE(since().size(), std::size_t(9));
    }

    void aRefusedStartLeavesTheFansAlone() {
        auto& model = f->readyModel();
        f->daemon->answer(std::string(link::setAllAuto.name), "The helper is busy.");
        std::string error;
        QCoro::waitFor(attempt(model.beginCalibration(), error));
        QCOMPARE(error, std::string("The helper is busy."));
        QVERIFY(!model.isCalibrating());
        f->daemon->answer(std::string(link::setFan.name), "Fan 2 did not take it.");
        QCOMPARE(QCoro::waitFor(model.driveFansForCalibration(0.5)), std::optional<std::string>("Fan 2 did not take it."));
        QCOMPARE(f->count(link::setFan.name), std::size_t(1)); // the first refusal ends the drive
    }

    void aRunThatFailsGivesTheFansBack() {
        // The model's own calibrator has no microphone: the run takes the fans, fails, and gives them back.
        auto& model = f->readyModel();
        auto& calibrator = model.calibrator();
        calibrator.start(model);
        AERLO_TRY_VERIFY(!calibrator.hasTask());
        QCOMPARE(calibrator.phase(), (CalibrationPhase{CalibrationPhase::failed, "No microphone is available."}));
        QVERIFY(!model.isCalibrating());
        QCOMPARE(f->sent(), (std::vector<std::string>{"setAllAuto", "setAllAuto"}));

        // Discarding resets it and closes the sheet.
        model.setCalibrationSheet(Purpose::calibration);
        model.discardCalibration();
        QCOMPARE(calibrator.phase(), (CalibrationPhase{CalibrationPhase::idle, {}}));
        QVERIFY(!model.calibrationSheet());
    }

    void recordsAndTheActiveCalibration() {
        auto& model = f->readyModel();
        const auto first = calibration("Built-in", 100), second = calibration("Built-in", 200, 42);
        model.calibrationPurpose = Purpose::calibration;
        model.addCalibrationRecord(first);
        model.calibrationPurpose = Purpose::improvement;
        model.addCalibrationRecord(second);
        QCOMPARE(inCurve(model), (std::vector<bool>{true, true}));
        QCOMPARE(model.noiseCalibration(), CalibrationHistory::combine({first, second}));

        // A new calibration leaves only itself in the curve.
        model.calibrationPurpose = Purpose::calibration;
        model.addCalibrationRecord(calibration("Built-in", 300));
        QCOMPARE(inCurve(model), (std::vector<bool>{false, false, true}));

        // A health check with another microphone takes the old microphone's records out.
        model.calibrationPurpose = Purpose::improvement;
        model.addCalibrationRecord(calibration("Built-in", 400));
        model.calibrationPurpose = Purpose::healthCheck;
        model.addCalibrationRecord(calibration("USB", 500));
        QCOMPARE(inCurve(model), (std::vector<bool>{false, false, false, false, true}));
        QCOMPARE(model.noiseCalibration()->microphone, std::string("USB"));
        QCOMPARE(CalibrationRecord::loadAll(f->models.defaults()), model.calibrationRecords());

        // Deleting the only record in the curve leaves no active calibration.
        model.deleteCalibrationRecord(model.calibrationRecords().back().id);
        QCOMPARE(model.calibrationRecords().size(), std::size_t(4));
        QVERIFY(!model.noiseCalibration());

        // Removing the calibration keeps every record, out of the curve, and clears the noise limits.
        model.calibrationPurpose = Purpose::calibration;
        model.addCalibrationRecord(calibration("USB", 600));
        model.setNoiseCap(5);
        model.setFocusRule({true, 1, Responsiveness::fast, 4});
        model.removeNoiseCalibration();
        QCOMPARE(inCurve(model), std::vector<bool>(5, false));
        QVERIFY(!model.noiseCalibration());
        QVERIFY(!model.noiseCap());
        QVERIFY(!model.focusRule().noiseLimit);
        QVERIFY(!NoiseCalibration::load(f->models.defaults()));
    }

    // The 61st record pushes the oldest out of memory too, not only out of the stored copy, so the health
    // report and the curve never count a record that is gone at the next start.
    void theRecordCapHoldsWhereTheRecordsLive() {
        auto& model = f->readyModel();
        model.calibrationPurpose = Purpose::healthCheck;
        for (int i = 0; i <= int(CalibrationRecord::storedLimit); ++i)
            model.addCalibrationRecord(calibration("Built-in", 1000 + 86400.0 * i, 40 + 0.01 * i));
        const auto stored = CalibrationRecord::loadAll(f->models.defaults());
        QCOMPARE(stored.size(), CalibrationRecord::storedLimit);
        QVERIFY(model.calibrationRecords() == stored);
        QCOMPARE(model.calibrationRecords().front().calibration.date, Date{1000 + 86400.0});
        QVERIFY(model.fanHealth() == FanHealthReport(stored, model.topSpeeds().topSpeeds()));
    }

    void savingTheResult() {
        auto& model = f->readyModel();
        auto& calibrator = model.calibrator();
        model.setCalibrationSheet(Purpose::healthCheck);
        model.calibrationPurpose = Purpose::healthCheck;
        model.saveCalibrationResult(); // nothing to save
        QVERIFY(model.calibrationRecords().empty());
        QCOMPARE(model.calibrationSheet(), std::optional(Purpose::healthCheck));

        // Noise mode holds its level on the new curve.
        model.setNoiseCalibration(calibration("Built-in", 50));
        model.setNoiseTarget(6);
        AERLO_TRY_VERIFY(!f->sent().empty());
        f->clearLog();
        calibrator.setResult(calibration("Built-in", 100, 60));
        calibrator.setPhase({CalibrationPhase::finished, {}});
        model.saveCalibrationResult();
        QCOMPARE(model.calibrationRecords().size(), std::size_t(1));
        QCOMPARE(model.calibrationRecords()[0].purpose, Purpose::healthCheck);
        QVERIFY(!calibrator.result());
        QCOMPARE(calibrator.phase(), (CalibrationPhase{CalibrationPhase::idle, {}}));
        QVERIFY(!model.calibrationSheet());
        QCOMPARE(model.noiseCalibration(), std::optional(calibration("Built-in", 100, 60)));
        QCOMPARE(f->log().size(), std::size_t(1));
        QVERIFY(f->log()[0].starts_with("calibration: "));
    }
};

QTEST_GUILESS_MAIN(FanModelCalibrationTest)
#include "FanModelCalibrationTest.moc"
