/*
 * Drives a calibration sheet's presenter against a fixture model, without real measuring: the
 * tests set the calibrator's phase, live points and result by hand, then read back the state and
 * texts the presenter derives from them. Saving or discarding goes the other way, from the sheet
 * into the model's records, and is checked there. The texts of result rows, input level and
 * microphone drift come from static functions, so those tests pass in values and need no model.
 * Expected texts are exact English strings, so wording, rounding and sign are all pinned.
 */
#include "Model/ModelFixture.h"
#include "Support/ScopedEnvironment.h"
#include "Views/Noise/CalibrationPresenter.h"

#include <QSignalSpy>
#include <QTest>

using namespace aerlo;
using aerlo::testing::ModelFixture;

namespace {

using Purpose = CalibrationRecord::Purpose;

// Builds a finished curve of five points at fractions 0, 0.25, 0.5, 0.75 and 1, whose level climbs
// in a straight line from `loudness` to `loudness + range`. With -60 and the default range, the
// last point is at -41.8. Two results with the same range therefore differ by the same amount at
// every point.
NoiseCalibration result(double loudness, std::optional<double> accuracy = std::nullopt, double range = 18.2) {
    NoiseCalibration calibration;
    calibration.date = Date::now();
    calibration.microphone = "Built-in Microphone";
    calibration.fanCount = 1;
    calibration.isWeighted = true;
    calibration.accuracy = accuracy;
    for (int i = 0; i <= 4; ++i) {
        NoiseCalibration::Point point;
        point.fraction = i / 4.0;
        // The first point stands at 0 rpm rather than the formula's 1200; the others run 2200,
        // 3200, 4200 and 5200.
        point.rpms = {i == 0 ? 0 : 1200 + 4000 * point.fraction};
        point.level = loudness + range * point.fraction;
        calibration.points.push_back(point);
    }
    return calibration;
}

// Keeps the order of the rows, so comparing the list checks their sequence as well as which ones
// are present.
QStringList titles(const QVariantList& rows) {
    QStringList list;
    for (const QVariant& row : rows) list.append(row.toMap()["title"].toString());
    return list;
}

// Gives an empty map when no row has the title, which lets a test check that a row is absent.
QVariantMap rowTitled(const QVariantList& rows, const QString& title) {
    for (const QVariant& row : rows)
        if (row.toMap()["title"] == title) return row.toMap();
    return {};
}

} // namespace

// QtTest runs the private slots one after another on a single object, so they share the fixture.
// Each test that needs a presenter makes its own as a local, so it is gone before the fixture is
// reset for the next one.
class CalibrationPresenterTest : public QObject {
    Q_OBJECT

    ModelFixture fixture;
    // Set before any slot runs, because the expected texts are English and use a decimal point.
    aerlo::testing::ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};

private slots:
    // QtTest calls this before every test; without it, the record saved by one test would still be
    // there when the next expects none.
    void init() { fixture.reset(); }

    // Ready → Measuring → Result → Save, with the calibrator's phases set as a run sets them.
    void walksTheSheetToASavedResult() {
        FanModel& model = fixture.model();
        CalibrationPresenter sheet(model);
        // Attached before the sheet opens, so the signals of the opening are counted too.
        QSignalSpy changes(&sheet, &CalibrationPresenter::changed);

        sheet.open("healthCheck");
        QCOMPARE(sheet.sheetPurpose(), QString("healthCheck"));
        QCOMPARE(sheet.state(), QString("ready"));
        QCOMPARE(sheet.startText(), QString("Start"));
        QVERIFY(!sheet.canStart()); // no helper in this model
        QCOMPARE(sheet.look(sheet.sheetPurpose())["title"].toString(), QString("Check Fan Health"));

        NoiseCalibrator& calibrator = model.calibrator();
        // Nothing is called on the sheet here: its state follows the calibrator's phase.
        calibrator.setPhase({CalibrationPhase::running, {}});
        QCOMPARE(sheet.state(), QString("measuring"));
        // Pressing another purpose's button while it runs re-opens the sheet on the run's own purpose.
        sheet.open("calibration");
        QCOMPARE(sheet.sheetPurpose(), QString("healthCheck"));

        calibrator.setCurrentFraction(0.5);
        calibrator.setLivePoints({{"a", 2000, -50, LivePoint::up}});
        QCOMPARE(sheet.livePoints().size(), 1);
        QCOMPARE(sheet.livePoints()[0].toMap()["kind"].toString(), QString("up"));

        calibrator.setResult(result(-60, 0.8));
        calibrator.setPhase({CalibrationPhase::finished, {}});
        QCOMPARE(sheet.state(), QString("result"));
        // A lower bound, so the test does not depend on exactly how many signals each of the steps
        // above sends.
        QVERIFY(changes.count() >= 4);

        sheet.save();
        QCOMPARE(sheet.sheetPurpose(), QString());
        QCOMPARE(int(model.calibrationRecords().size()), 1);
        // The record is filed under the purpose the run began with, although "calibration" was the
        // last one asked for.
        QCOMPARE(model.calibrationRecords()[0].purpose, Purpose::healthCheck);
        QCOMPARE(sheet.state(), QString("ready"));
    }

    void failureStopAndDiscard() {
        FanModel& model = fixture.model();
        CalibrationPresenter sheet(model);
        sheet.open("calibration");
        NoiseCalibrator& calibrator = model.calibrator();

        calibrator.setPhase({CalibrationPhase::failed, "The room is too loud."});
        QCOMPARE(sheet.state(), QString("failed"));
        QCOMPARE(sheet.failureMessage(), QString("The room is too loud."));
        QCOMPARE(sheet.startText(), QString("Try Again"));

        // A result waits: discarding keeps nothing and closes the sheet.
        calibrator.setPhase({CalibrationPhase::finished, {}});
        calibrator.setResult(result(-60));
        sheet.discard();
        QCOMPARE(sheet.sheetPurpose(), QString());
        QVERIFY(model.calibrationRecords().empty());
        // Discarding must leave neither a record nor a calibration in use.
        QVERIFY(!model.noiseCalibration());
        QCOMPARE(sheet.state(), QString("ready"));

        // Stop without a task does nothing and never fails.
        sheet.stop();
        QCOMPARE(sheet.state(), QString("ready"));
    }

    // The range of 12.5 is chosen to sit exactly on a half: rounding to even would give +12, while
    // the row must say +13. The default range of 18.2 gives +18.
    void resultRows() {
        // Accuracy and note only when present; the loudest rounded half away from zero.
        auto rows = CalibrationPresenter::rowsFor(result(-60, std::nullopt, 12.5), Purpose::calibration, {}, std::nullopt);
        QCOMPARE(titles(rows), QStringList({"Speeds Measured", "Loudest"}));
        QCOMPARE(rowTitled(rows, "Speeds Measured")["value"].toString(), QString("5"));
        QCOMPARE(rowTitled(rows, "Loudest")["subtitle"].toString(), QString("+13 dB above the quietest speed"));

        rows = CalibrationPresenter::rowsFor(result(-60, 0.8), Purpose::calibration, {}, std::string("Fans were warm."));
        QCOMPARE(titles(rows), QStringList({"Speeds Measured", "Accuracy", "Loudest", "Note"}));
        QCOMPARE(rowTitled(rows, "Accuracy")["value"].toString(), QString("±0.8 dB"));
        QCOMPARE(rowTitled(rows, "Loudest")["subtitle"].toString(), QString("+18 dB above the quietest speed"));
        QCOMPARE(rowTitled(rows, "Note")["subtitle"].toString(), QString("Fans were warm."));
    }

    void inputLevelAndDriftSinceCalibrating() {
        const struct {
            std::optional<InputVolume> volume;
            QString text;
        } levels[] = {
            {std::nullopt, "No input device"},
            {InputVolume{0.8, -6.04}, "Input level 80% · -6.0 dB"},
            {InputVolume{std::nullopt, -6.04}, "-6.0 dB"},
            {InputVolume{0.5, std::nullopt}, "Input level 50%"},
            {InputVolume{}, "Input level not reported"},
        };
        for (const auto& c : levels) QCOMPARE(CalibrationPresenter::inputLevelText(c.volume), c.text);

        // Offsets of the checks follow their readings against the played levels.
        const auto check = [](double reading, double seconds) {
            // All three readings shift together, so two checks differ by exactly the difference of
            // their `reading`: -37 against -40 is a drift of 3.0. The seconds set their dates
            // apart.
            return MicrophoneCheck::make(-80, {reading, reading + 10, reading + 20}, "Built-in Microphone", 0.5,
                                         std::nullopt, Date{seconds});
        };
        NoiseCalibration calibrated = result(-60);
        calibrated.microphoneCheck = check(-40, 1);
        QVERIFY(!CalibrationPresenter::drift(std::nullopt, calibrated));
        QVERIFY(!CalibrationPresenter::drift(check(-37, 2), result(-60))); // no check on calibration day
        QVERIFY(!CalibrationPresenter::drift(check(-40, 1), calibrated));   // the same check
        QCOMPARE(*CalibrationPresenter::drift(check(-37, 2), calibrated), 3.0);

        // A drift of exactly 3.0 either way still counts as fitting. Beyond that, the sign only
        // chooses "louder" or "quieter", and the number is shown without it, rounded to one
        // decimal: 4.26 reads 4.3.
        const struct {
            double drift;
            QString tint, subtitle;
        } rows[] = {
            {3.0, "green", "Reads within 3.0 dB of calibration day. Your curve still fits this setup."},
            {-3.0, "green", "Reads within 3.0 dB of calibration day. Your curve still fits this setup."},
            {4.26, "orange", "Reads 4.3 dB louder than on calibration day. If you moved the Mac or microphone, recalibrate."},
            {-5.0, "orange", "Reads 5.0 dB quieter than on calibration day. If you moved the Mac or microphone, recalibrate."},
        };
        for (const auto& c : rows) {
            const auto row = CalibrationPresenter::driftRow(c.drift);
            QCOMPARE(row["tint"].toString(), c.tint);
            QCOMPARE(row["subtitle"].toString(), c.subtitle);
        }
    }

    // A check that heard nothing names the fans as the likely cause while they run faster than Auto.
    void aCheckDrownedByTheFans() {
        FanModel& model = fixture.model();
        CalibrationPresenter sheet(model);
        model.calibrator().setLastCheck(
            MicrophoneCheck::make(-50, {-49, -48, -47}, "Built-in Microphone", std::nullopt, std::nullopt, Date::now()));
        const QString unheard = "The microphone couldn't hear the test sound clearly.";
        const QString drowned = unheard + " The fans are running faster than Auto and may drown it out: set them to "
                                          "Auto and check again.";
        // Neither condition is enough alone: fast fans under automatic control, or manual ones at
        // their minimum of 1200, leave the plain message. Only manual and fast together add the
        // advice.
        struct Case {
            bool manual;
            double rpm;
            QString subtitle;
        } cases[] = {{false, 4000, unheard}, {true, 1200, unheard}, {true, 4000, drowned}};
        for (const auto& c : cases) {
            // Only the fans change between cases while the last check stays, so the verdict has to
            // be worked out from the fans as they are now.
            model.setFans({Fan{.id = 0, .actual = c.rpm, .minimum = 1200, .maximum = 5000, .target = c.rpm,
                               .isManual = c.manual}});
            const auto verdict = sheet.microphoneVerdict();
            QCOMPARE(verdict["title"].toString(), QString("Couldn't Hear the Test Sound"));
            QCOMPARE(verdict["subtitle"].toString(), c.subtitle);
        }
    }

    void comparisonWithTheFirstCheck() {
        // Makes a health check record dated whole days back, at 86400 seconds a day.
        const auto earlier = [](double loudness, double daysAgo) {
            NoiseCalibration calibration = result(loudness);
            calibration.date = Date{Date::now().secondsSinceReference - daysAgo * 86400};
            return CalibrationRecord{Uuid::random(), Purpose::healthCheck, calibration, true};
        };
        // Nothing to compare with: no row.
        QVERIFY(rowTitled(CalibrationPresenter::rowsFor(result(-60), Purpose::healthCheck, {}, std::nullopt),
                          "Compared with the First Check")
                    .isEmpty());

        const std::vector<CalibrationRecord> records{earlier(-60, 90), earlier(-60, 60)};
        // Both earlier records start at -60, so the expected value is the new loudness plus 60:
        // -58.6 gives +1.4. At -60.03 the difference of -0.03 rounds to zero and must read "+0.0",
        // not "-0.0".
        const std::vector<std::pair<double, QString>> cases{
            {-58.6, "+1.4 dB"}, {-60, "+0.0 dB"}, {-60.03, "+0.0 dB"}, {-60.6, "-0.6 dB"}};
        for (const auto& [loudness, value] : cases) {
            const auto row = rowTitled(CalibrationPresenter::rowsFor(result(loudness), Purpose::healthCheck, records,
                                                                     std::nullopt),
                                       "Compared with the First Check");
            QCOMPARE(row["value"].toString(), value);
            QCOMPARE(row["subtitle"].toString(), QString("Above zero means louder at the same speeds."));
        }
    }
};

// Runs the tests under a QCoreApplication, so they need no display. The moc file is included after
// the class because a Q_OBJECT class defined in a source file needs its generated code compiled
// along with it.
QTEST_GUILESS_MAIN(CalibrationPresenterTest)
#include "CalibrationPresenterTest.moc"
