#include "HelperFixture.h"
#include "Model/ControlTexts.h"
#include "Model/SettingsKeys.h"
#include "Platform/StoredFile.h"
#include "Support/EventWait.h"

#include <QtTest>
#include <csignal>
#include <sys/resource.h>

using namespace aerlo;
using aerlo::testing::HelperFixture;
using Status = FanModel::HelperStatus;

namespace {

HandoverRecord record(double date, HandoverReason reason, std::int64_t prior, double leaseAge, bool restored,
                      std::optional<std::vector<RestoreOutcome>> outcomes = std::nullopt) {
    HandoverRecord r;
    r.date = Date{date};
    r.reason = reason;
    r.priorState = prior;
    r.leaseAge = leaseAge;
    r.restored = restored;
    r.outcomes = std::move(outcomes);
    return r;
}

// No file grows past `bytes` while it lives: a write past that fails, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead of ending the process
        const rlimit limited{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

} // namespace

class FanModelRefreshTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HelperFixture> f;

    void pass() { QCoro::waitFor(f->model().refresh()); }
    void answerHandovers(const std::vector<HandoverRecord>& log) {
        f->daemon->answer(std::string(link::getHandoverLog.name), json::encode(log));
    }

private slots:
    void init() { f = std::make_unique<HelperFixture>(); }
    void cleanup() { f.reset(); }

    void handoverTexts() {
        using R = RestoreOutcome;
        QCOMPARE(controlText::handover(record(0, HandoverReason::appUnresponsive, 0, 23.4, true)),
                 std::string("Helper handed the fans to macOS: appUnresponsive, was driving, app last in touch 23 s "
                             "before, restored"));
        QCOMPARE(controlText::handover(record(0, HandoverReason::sleep, 7, 2.5, false)),
                 std::string("Helper handed the fans to macOS: sleep, was off, app last in touch 3 s before, NOT restored"));
        QCOMPARE(controlText::handover(record(0, HandoverReason::writeFailed, 3, 0, false, {{R::restored, R::unverified}})),
                 std::string("Helper handed the fans to macOS: writeFailed, was limited, app last in touch 0 s before, "
                             "NOT restored (fan 1 restored, fan 2 unverified)"));
    }

    // Without a ready helper a pass still reads the Mac and keeps up, but asks the helper nothing.
    void aPassWithoutAHelperAppliesTheReadings() {
        f->model().setHelperStatus(Status::notInstalled);
        pass();
        pass(); // the first pass finds the temperature keys for the next
        QCOMPARE(f->model().fans().size(), std::size_t(2));
        QVERIFY(f->model().hasLoaded());
        QVERIFY(f->model().temperatures().count(TemperatureSource::cpu));
        QVERIFY(f->daemon->received().empty());
    }

    // The saved control is restored once the helper is ready, and again after a wake that handed the fans back.
    void theSavedControlIsRestoredOnceAndAfterAWake() {
        f->model().saved.manualSpeeds = {{0, 3000}};
        f->readyModel();
        pass();
        AERLO_TRY_COMPARE(f->sent(), std::vector<std::string>{"setFan 0 3000"});
        QCOMPARE(f->log(), std::vector<std::string>{"restore: Saved speeds: fan 1 3000 RPM"});

        f->model().didWake();
        pass();
        AERLO_TRY_COMPARE(f->sent().size(), std::size_t(2));
        f->model().setAutoOnSleep(false);
        f->model().didWake();
        pass();
        QTest::qWait(100);
        QCOMPARE(f->sent().size(), std::size_t(2));
    }

    // New hand-over records become control-log lines with their own dates, at most once a minute.
    void handoversBecomeLogLines() {
        const double now = Date::now().secondsSinceReference;
        answerHandovers({record(now - 30, HandoverReason::helperStart, -1, 0, true),
                                      record(now - 20, HandoverReason::appUnresponsive, 0, 23.4, true)});
        f->readyModel();
        QCOMPARE(f->log(), (std::vector<std::string>{
                               "helper: Helper handed the fans to macOS: helperStart, was off, app last in touch 0 s before, restored",
                               "helper: Helper handed the fans to macOS: appUnresponsive, was driving, app last in touch 23 s before, restored"}));
        QCOMPARE(ControlLog::load(f->models.defaults()).back().date, Date{now - 20});

        answerHandovers({record(now - 20, HandoverReason::appUnresponsive, 0, 23.4, true),
                                      record(now - 10, HandoverReason::sleep, 1, 1, false)});
        pass();
        QCOMPARE(f->log().size(), std::size_t(2)); // polled at most every 60 s
        f->model().lastHandoverPoll = Date{now - 61};
        pass();
        QCOMPARE(f->log().back(),
                 std::string("helper: Helper handed the fans to macOS: sleep, was resting, app last in touch 1 s before, NOT restored"));
        QCOMPARE(f->log().size(), std::size_t(3));
    }

    // A hold the helper dropped is logged at once and re-applied once the last change has had time to land.
    void aDroppedHoldIsLoggedAndResumed() {
        auto& model = f->readyModel();
        model.saved.holdsTemperature = true;
        model.setIsHoldingTemperature(true);
        model.lastControlChange = Date::now();
        pass();
        QCOMPARE(model.isHoldingTemperature(), false);
        QCOMPARE(f->log(), std::vector<std::string>{"helper: Helper handed the fans to macOS (reason not reported)"});
        QVERIFY(f->sent().empty()); // the last change is too recent

        model.lastControlChange = distantPast;
        pass();
        AERLO_TRY_COMPARE(f->sent(), std::vector<std::string>{"hold 45.0 0 0 1.0"});
        QCOMPARE(f->log().back(), std::string("resume: Temperature 45 °C, overall"));
        pass();
        QTest::qWait(100);
        QCOMPARE(f->sent().size(), std::size_t(1)); // not again within 30 s
    }

    // The helper hands the fans back as the Mac goes to sleep: neither the resumption of the dropped hold, nor the
    // one-time restore, nor a change of limits takes them again before the wake; after it the hold comes back.
    void nothingRetakesTheFansWhileTheMacSleeps() {
        auto& model = f->readyModel();
        model.saved.holdsTemperature = true;
        model.setIsHoldingTemperature(true);
        model.willSleep();
        pass(); // the helper answers 0: the hold was handed back
        QCOMPARE(model.isHoldingTemperature(), false);
        model.didRestore = false;
        model.lastLimits.speed = -1; // as if the limits changed
        for (int i = 0; i < 3; ++i) pass();
        QTest::qWait(100);
        QCOMPARE(f->sent(), std::vector<std::string>{});

        model.didWake();
        pass();
        AERLO_TRY_COMPARE(f->sent(), std::vector<std::string>{"hold 45.0 0 0 1.0"});
        QCOMPARE(f->log().back(), std::string("restore: Temperature 45 °C, overall"));
    }

    // Saved speeds the fans lost are re-applied, but never while the Mac is hot enough for the helper to refuse.
    void lostSpeedsAreResumedUnlessTheMacIsHot() {
        auto& model = f->readyModel();
        model.saved.manualSpeeds = {{1, 4000}};
        f->models.thermalState = ThermalState::serious;
        pass();
        QTest::qWait(100);
        QVERIFY(f->sent().empty());
        f->models.thermalState = ThermalState::nominal;
        pass();
        AERLO_TRY_COMPARE(f->sent(), std::vector<std::string>{"setFan 1 4000"});
        QCOMPARE(f->log().back(), std::string("resume: Saved speeds: fan 2 4000 RPM"));
    }

    void theHoldStateIsReadWhileATargetIsHeld() {
        f->daemon->answer(std::string(link::getTargetTemperature.name), 60.0);
        f->daemon->answer(std::string(link::getControlState.name), 1);
        auto& model = f->readyModel();
        QCOMPARE(model.isHoldingTemperature(), true);
        QCOMPARE(model.holdState(), std::optional(FanController::State::resting));
        f->daemon->answer(std::string(link::getControlState.name), 7);
        pass();
        QCOMPARE(model.holdState(), std::nullopt);
        f->daemon->answer(std::string(link::getTargetTemperature.name), 0.0);
        pass();
        QCOMPARE(model.isHoldingTemperature(), false);
        QCOMPARE(f->count(link::getControlState.name), std::size_t(2));
    }

    // An outdated helper is checked again at most every 30 s while its service is enabled.
    void anOutdatedHelperIsCheckedAgainEvery30Seconds() {
        f->registerDaemon();
        auto& model = f->model();
        model.setHelperStatus(Status::outdated);
        pass();
        QCOMPARE(f->count(link::getVersion.name), std::size_t(1));
        pass();
        QCOMPARE(f->count(link::getVersion.name), std::size_t(1));
        model.lastHelperRecheck = Date::now().addingSeconds(-31);
        pass();
        QCOMPARE(f->count(link::getVersion.name), std::size_t(2));
        QCOMPARE(model.helperStatus(), Status::outdated);
    }

    // "Set to Auto on Sleep" goes out once per connection, and again when it changes.
    void theSleepSettingIsSentOncePerConnection() {
        const auto name = std::string(link::setReleasesFansOnSleep.name);
        auto& model = f->readyModel();
        pass();
        QCOMPARE(f->count(name), std::size_t(1));
        model.setAutoOnSleep(false);
        pass();
        QCOMPARE(f->count(name), std::size_t(2));
        QCOMPARE(f->daemon->received().back().method == name ? f->daemon->received().back().args[0] : json::Json(false),
                 json::Json(false));
        model.helper().dropConnection();
        pass();
        pass();
        QCOMPARE(f->count(name), std::size_t(3));
    }

    // A settings file trimmed as it loads (past its bound, a value nested too deep, or both) is logged and shown as
    // trimmed, once: which keys went (the first five named, the rest counted), that every other setting stayed, and
    // where the file as it was is kept, or that it could not be kept. A file that does not read at all is still
    // logged and shown as set aside.
    void aSettingsFileSetAsideIsLoggedAsWhatHappenedToIt() {
        const std::string fahrenheit = "{\"" + std::string(settingsKey::temperatureUnit) + "\": \"fahrenheit\"";
        const std::string blob = ", \"blob\": \"" + std::string(9 << 19, 'b') + "\"";
        const std::string otherBlob = ", \"blob\": \"" + std::string(9 << 19, 'c') + "\""; // no copy of it yet
        const std::string deep = ", \"deep\": " + std::string(200, '[') + std::string(200, ']');
        std::string manyBlobs; // each past its own bound, the first the largest
        for (int i = 0; i < 7; ++i)
            manyBlobs += ", \"blob" + std::to_string(i) + "\": \"" + std::string((1 << 20) + (7 - i) * 1000, 'b') + "\"";
        const struct {
            const char* what;
            std::string text;
            const char* log;    // %1: the copy's file name
            const char* notice; // %1: the copy's path
            rlim_t largestWritableFile = RLIM_INFINITY;
        } cases[] = {
            {"too large", fahrenheit + blob + "}",
             "defaults.json was trimmed (too large): \"blob\" left out, every other setting kept; the file as it was "
             "is kept as %1",
             "Some settings were left out of the settings file: \"blob\". All the others were kept, and the file as "
             "it was is kept as %1."},
            {"nested too deep", fahrenheit + deep + "}",
             "defaults.json was trimmed (nested too deep): \"deep\" left out, every other setting kept; the file as "
             "it was is kept as %1",
             "Some settings were left out of the settings file: \"deep\". All the others were kept, and the file as "
             "it was is kept as %1."},
            {"too large and nested too deep", fahrenheit + blob + deep + "}",
             "defaults.json was trimmed (too large and nested too deep): \"blob\", \"deep\" left out, every other "
             "setting kept; the file as it was is kept as %1",
             "Some settings were left out of the settings file: \"blob\", \"deep\". All the others were kept, and "
             "the file as it was is kept as %1."},
            {"seven keys too large", fahrenheit + manyBlobs + "}",
             "defaults.json was trimmed (too large): \"blob0\", \"blob1\", \"blob2\", \"blob3\", \"blob4\" and 2 "
             "more left out, every other setting kept; the file as it was is kept as %1",
             "Some settings were left out of the settings file: \"blob0\", \"blob1\", \"blob2\", \"blob3\", "
             "\"blob4\", …. All the others were kept, and the file as it was is kept as %1."},
            {"too large, no room for the copy", fahrenheit + otherBlob + "}",
             "defaults.json was trimmed (too large): \"blob\" left out, every other setting kept; the file as it was "
             "could not be kept aside",
             "Some settings were left out of the settings file: \"blob\". All the others were kept, but the file as it "
             "was couldn't be kept aside.",
             1 << 20},
            {"not a settings object", fahrenheit,
             "defaults.json couldn't be read (not a settings object); set aside as %1 and started afresh",
             "Some settings couldn't be read and were set aside. The settings file as it was is kept as %1."},
        };
        for (const auto& c : cases) {
            takeStoredFileNotes(); // none of another test's
            f->models.putFile(c.text);
            {
                const FileSizeLimit limit(c.largestWritableFile);
                f->models.reopen();
            }
            const auto aside = f->models.defaults().setAsidePath();
            const bool copied = c.largestWritableFile == RLIM_INFINITY;
            QVERIFY2(aside.has_value() == copied, c.what);
            const QString copyName = aside ? QString::fromStdString(aside->filename().string()) : QString();
            const QString copyPath = aside ? QString::fromStdString(aside->string()) : QString();
            pass();
            const auto log = ControlLog::load(f->models.defaults());
            const auto notes = std::count_if(log.begin(), log.end(), [](const ControlLog::Entry& entry) {
                return entry.change.starts_with("defaults.json");
            });
            QVERIFY2(notes == 1, c.what);
            QCOMPARE(QString::fromStdString(log.back().change), copied ? QString(c.log).arg(copyName) : QString(c.log));
            QCOMPARE(log.back().trigger, ControlTrigger::settings);
            const bool trimmed = c.text != fahrenheit;
            QCOMPARE(f->models.defaults().string(settingsKey::temperatureUnit).has_value(), trimmed);
            f->model().start();
            QCOMPARE(QString::fromStdString(f->model().settingsNotice().value_or("")),
                     copied ? QString(c.notice).arg(copyPath) : QString(c.notice));
        }
    }

    void aSecondStartStartsNothing() {
        auto& model = f->model();
        model.start();
        QVERIFY(model.started());
        model.start();
        AERLO_TRY_VERIFY(model.hasLoaded());
        AERLO_TRY_COMPARE(f->count(link::getVersion.name), std::size_t(1));
        QTest::qWait(200);
        QCOMPARE(f->count(link::getVersion.name), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(FanModelRefreshTest)
#include "FanModelRefreshTest.moc"
