// The Fan Health page's and the records page's presenters over a model: what they read, when they tell the page,
// and the actions they take through the model.

#include "Model/ModelFixture.h"
#include "Support/ScopedEnvironment.h"
#include "Views/Health/HealthSettings.h"
#include "Views/Health/HealthTexts.h"

#include <QSignalSpy>
#include <QTest>

using namespace aerlo;
using aerlo::testing::ModelFixture;

namespace {

using Purpose = CalibrationRecord::Purpose;

// Builds a record with five points spread evenly from fraction 0 to 1. The id is random, so two
// records made with the same arguments still differ, and a test must keep the returned object to
// refer to its id later.
CalibrationRecord record(Purpose purpose, double unixSeconds, bool inCurve) {
    CalibrationRecord record;
    record.id = Uuid::random();
    record.purpose = purpose;
    record.inCurve = inCurve;
    record.calibration.date = Date::fromUnix(unixSeconds);
    record.calibration.microphone = "USB Mic";
    record.calibration.fanCount = 1;
    for (int i = 0; i <= 4; ++i) {
        NoiseCalibration::Point point;
        // Dividing by 4.0 rather than 4 keeps the fractions 0.25, 0.5 and 0.75; integer division
        // would turn them into 0.
        point.fraction = i / 4.0;
        // At i = 2 the fraction is 0.5, which gives 3200 RPM and a level of -52; the ends are 1200
        // RPM at -60 and 5200 RPM at -44.
        point.rpms = {1200 + 4000 * point.fraction};
        point.level = -60 + 16 * point.fraction;
        record.calibration.points.push_back(point);
    }
    return record;
}

Fan fan(int id, double rpm) { return Fan{.id = id, .actual = rpm, .minimum = 1200, .maximum = 6000}; }

// Picks one key out of each row as text, so a whole column can be compared in order. A row without
// the key adds an empty string, which keeps the list as long as the rows.
QStringList field(const QVariantList& rows, const char* name) {
    QStringList values;
    for (const QVariant& row : rows) values.append(row.toMap()[name].toString());
    return values;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each as a test. They share one
// fixture, so what a slot leaves in the model has to be cleared before the next.
class HealthSettingsTest : public QObject {
    Q_OBJECT

    ModelFixture fixture;
    // The expected strings hold English month names and a decimal point, which would differ under
    // another locale.
    aerlo::testing::ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};

private slots:
    // Qt Test calls this before each test slot, so reports, records and the helper's status set by
    // one do not reach the next.
    void init() { fixture.reset(); }

    // Fans' readings move on every refresh; the page hears only of what it shows.
    void tellsThePageOnlyWhatChanges() {
        FanModel& model = fixture.model();
        model.setFans({fan(0, 2000), fan(1, 2100)});
        HealthSettings page(model);
        QSignalSpy changes(&page, &HealthSettings::changed);

        // Only the speeds differ here, while the ids and the number of fans stay, so nothing the
        // page shows has changed and the signal must stay silent.
        model.setFans({fan(0, 2400), fan(1, 2500)});
        QCOMPARE(changes.count(), 0);
        // Fan ids count from 0 and titles from 1.
        QCOMPARE(field(page.topSpeeds(), "title"), QStringList({"Fan 1", "Fan 2"}));

        FanHealthReport report;
        report.status = FanHealthReport::Status::watch;
        report.loudnessChange = 1.44;
        report.newWhineRPM = 2139.6;
        // This entry belongs to id 1, the second fan. Its change follows from the speeds: (5600 -
        // 6000) / 6000 is about -0.067.
        report.fanTopSpeeds = {{.fan = 1, .baseline = 6000, .latest = 5600, .change = -0.067}};
        report.trend = {{Date::fromUnix(1750000000), 0}};
        model.setFanHealth(report);
        // The whole report arrives as a single signal, although status, whine, rows and chart all
        // depend on it.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(page.status()["title"].toString(), QString("Worth Watching"));
        QCOMPARE(page.status()["tint"].toString(), QString("orange"));
        QCOMPARE(page.status()["subtitle"].toString(), healthTexts::summary(report));
        QCOMPARE(page.status()["change"].toString(), QString("+1.4 dB"));
        QCOMPARE(page.whine(), QString("2140 RPM"));
        // The first fan has no entry in the report and gets a gray row with an empty value. The
        // second is at -0.067, shown as -7% in orange.
        QCOMPARE(field(page.topSpeeds(), "tint"), QStringList({"gray", "orange"}));
        QCOMPARE(field(page.topSpeeds(), "value"), QStringList({"", "-7%"}));
        QVERIFY(page.chart().isEmpty()); // one check compares with nothing

        // Once a narration is set it takes the place of the subtitle worded from the report.
        model.setFanHealthSummary("The fans are a little louder than at the first check.");
        QCOMPARE(page.status()["subtitle"].toString(), QString("The fans are a little louder than at the first check."));

        // With a second point there is something to compare, so the chart is no longer empty.
        report.trend.push_back({Date::fromUnix(1760000000), 4.2});
        model.setFanHealth(report);
        const QVariantMap chart = page.chart();
        QCOMPARE(chart["points"].toList().size(), 2);
        // The lower bound stays at -3 though no point lies below 0, while the upper one moves up
        // from 4.2 to the next whole decibel.
        QCOMPARE(chart["lower"].toDouble(), -3.0);
        QCOMPARE(chart["upper"].toDouble(), 5.0);
        QCOMPARE(field(chart["ticks"].toList(), "label"),
                 QStringList({"-3 dB", "-2 dB", "-1 dB", "+0 dB", "+1 dB", "+2 dB", "+3 dB", "+4 dB", "+5 dB"}));
        QCOMPARE(chart["tint"].toString(), QString("orange"));

        // Rows follow the model's fans and not the report, which still has an entry for fan 1.
        model.setFans({});
        QVERIFY(page.topSpeeds().isEmpty());
    }

    void checkRowFollowsTheHelperAndTheRecords() {
        FanModel& model = fixture.model();
        HealthSettings page(model);
        QVERIFY(!page.canCheck());
        QCOMPARE(page.checkAdvice(), QString("Install the helper in Fan Control first."));
        QCOMPARE(page.recordCount(), QString("None yet"));

        model.setHelperStatus(FanModel::HelperStatus::ready);
        QVERIFY(page.canCheck());
        QCOMPARE(page.checkAdvice(), QString("Listens to your fans and saves a record to compare with later."));

        model.setCalibrationRecords({record(Purpose::calibration, 1700000000, true)});
        QCOMPARE(page.recordCount(), QString("1 record"));
        // Only the start is compared, because the advice after the date depends on how long ago
        // the check was. No last check is set here, so the date comes from the record.
        QVERIFY(page.checkAdvice().startsWith("Last checked Nov 14, 2023."));
    }

    // A run under way is shown again under its own purpose; otherwise the calibrator starts afresh for a check.
    void checkNowOpensTheSheetForAHealthCheck() {
        FanModel& model = fixture.model();
        HealthSettings page(model);
        NoiseCalibrator& calibrator = model.calibrator();

        // A failed run is not under way, so checkNow() clears its message and goes back to idle
        // before it opens the sheet.
        calibrator.setPhase({CalibrationPhase::failed, "No microphone."});
        page.checkNow();
        QCOMPARE(calibrator.phase().kind, CalibrationPhase::idle);
        QCOMPARE(model.calibrationPurpose, Purpose::healthCheck);
        QCOMPARE(model.calibrationSheet(), std::optional(Purpose::healthCheck));

        // The sheet has to be closed first; otherwise the last comparison would not show that
        // checkNow() opened it again.
        model.setCalibrationSheet(std::nullopt);
        model.calibrationPurpose = Purpose::improvement;
        calibrator.setPhase({CalibrationPhase::running, {}});
        // Progress well away from zero reveals a restart: it has to read 0.4 after the call too.
        calibrator.setProgress(0.4);
        page.checkNow();
        QCOMPARE(calibrator.phase().kind, CalibrationPhase::running);
        QCOMPARE(calibrator.progress(), 0.4);
        QCOMPARE(model.calibrationSheet(), std::optional(Purpose::improvement));
    }

    void recordsListNewestFirstAndDeleteThroughTheModel() {
        FanModel& model = fixture.model();
        const auto older = record(Purpose::calibration, 1700000000, true);
        const auto newer = record(Purpose::healthCheck, 1750000000, false);
        // Stored oldest first, so the order of the rows below can only come from sorting by date.
        model.setCalibrationRecords({older, newer});
        HealthSettings page(model);
        CalibrationRecordList& records = *page.records();
        QSignalSpy changes(&records, &CalibrationRecordList::changed);
        QCOMPARE(field(records.rows(), "id"),
                 QStringList({QString::fromStdString(newer.id.text()), QString::fromStdString(older.id.text())}));
        QCOMPARE(field(records.rows(), "symbol"), QStringList({"stethoscope", "waveform"}));

        const QVariantMap sheet = records.sheet(QString::fromStdString(older.id.text()));
        QCOMPARE(sheet["kind"].toString(), QString("Calibration"));
        QVERIFY(sheet["calibration"].canConvert<NoiseCalibration>());
        // The variant carries the whole calibration, points included, and not just its texts.
        QCOMPARE(sheet["calibration"].value<NoiseCalibration>(), older.calibration);
        QVERIFY(sheet["deleteMessage"].toString().startsWith("It's part of Noise mode's curve"));
        // Text that is no id and a well-formed id without a record both give an empty map.
        QVERIFY(records.sheet("not an id").isEmpty());
        QVERIFY(records.sheet(QString::fromStdString(Uuid::random().text())).isEmpty());

        // The list takes the id as text and removes the record from the model, so the page's count
        // follows without a separate update.
        records.remove(QString::fromStdString(older.id.text()));
        QCOMPARE(changes.count(), 1);
        QCOMPARE(model.calibrationRecords().size(), size_t(1));
        QCOMPARE(model.calibrationRecords()[0].id, newer.id);
        QVERIFY(!model.noiseCalibration()); // the curve is rebuilt from what is left: nothing in it
        QCOMPARE(page.recordCount(), QString("1 record"));
        records.remove("not an id");
        QCOMPARE(model.calibrationRecords().size(), size_t(1));
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(HealthSettingsTest)
#include "HealthSettingsTest.moc"
