// The model's lifecycle hooks: wake, the activity assertions, top speeds, the control kind, the fan-check
// reminder and termination.

#include "Health/FanCheckReminder.h"
#include "FakeBenchmarkLoad.h"
#include "HelperFixture.h"
#include "Platform/Calendar.h"
#include "Platform/Notifications.h"

#include <QtTest>

using namespace aerlo;
using aerlo::testing::HelperFixture;
using aerlo::testing::ModelFixture;

namespace {

// Grants every activity and records which are held; wakes when told.
class FakeSystemActivity final : public SystemActivity {
public:
    // A token stands for one held activity: constructing it lists the reason in `held`, destroying
    // it takes the reason out. It keeps a reference to the fake, so the fake must outlive every
    // token it hands out.
    struct Token final : ActivityToken {
        Token(FakeSystemActivity& system, std::string reason) : system(system), reason(std::move(reason)) {
            // The parameter of the same name has already been moved from here, so the member must
            // be read through `this`.
            system.held.push_back(this->reason);
        }
        // Erases a single match, so two tokens with the same reason would each remove one entry.
        // The search relies on the constructor's push: erasing at `end()` would be undefined.
        ~Token() override { system.held.erase(std::find(system.held.begin(), system.held.end(), reason)); }
        FakeSystemActivity& system;
        std::string reason;
    };

    std::unique_ptr<ActivityToken> beginActivity(ActivityKind kind, const std::string& reason) override {
        // `kinds` is a history that never shrinks, while `held` shows only the present. Comparing
        // the two tells an activity that was kept from one that was ended and begun again.
        kinds.push_back(kind);
        return std::make_unique<Token>(*this, reason);
    }
    void observeSleep(std::function<void()> handler) override { sleep = std::move(handler); }
    void observeWake(std::function<void()> handler) override { wake = std::move(handler); }

    std::vector<std::string> held;
    std::vector<ActivityKind> kinds;
    std::function<void()> sleep;
    std::function<void()> wake;
};

struct RecordingPresenter : NotificationPresenter {
    void show(const NotificationRequest& request) override { shown.push_back(request.identifier); }
    std::vector<std::string> shown;
};

// The limits are fixed at 1200 and 6000 rpm, so a target of 6000 means the top speed in the tests
// below.
Fan fan(int id, double actual, double target, bool manual = true) {
    return Fan{.id = id, .actual = actual, .minimum = 1200, .maximum = 6000, .target = target, .isManual = manual};
}

// Only the date is filled in, since the reminder tests depend on when a check was made and not on
// what it measured.
CalibrationRecord recordOn(Date date) {
    CalibrationRecord record;
    record.calibration.date = date;
    return record;
}

} // namespace

// Where a test needs fakes or stored settings at startup, it puts them on the fixture before first
// asking for the model.
class FanModelLifecycleTest : public QObject {
    Q_OBJECT

    std::shared_ptr<FakeSystemActivity> system;

private slots:
    // A new fake for each test, so `held`, `kinds` and the handlers begin empty.
    void init() { system = std::make_shared<FakeSystemActivity>(); }

    void aWakeRestoresAgainOnlyWhenTheFansWereHandedBack() {
        ModelFixture f;
        f.systemActivity = system;
        auto& model = f.model();
        model.start();
        // `start()` must have registered the handler: calling an empty `std::function` below would
        // throw.
        QVERIFY(system->wake);
        struct Case {
            bool autoOnSleep, calibrating, restoresAgain;
        };
        for (const auto& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
            model.setAutoOnSleep(c.autoOnSleep);
            model.setIsCalibrating(c.calibrating);
            // Set again before each wake, so a cleared flag can only come from that wake. In the
            // first case the wake clears it; with the sleep option off, or during a calibration,
            // it stays true.
            model.didRestore = true;
            system->wake();
            QCOMPARE(model.didRestore, !c.restoresAgain);
        }
    }

    // Held while the helper holds a target (or a fan is set) and while a benchmark runs; one each.
    void assertionsFollowControlAndTheBenchmark() {
        HelperFixture f;
        f.models.systemActivity = system;
        // On battery a benchmark would be interrupted, so the setting reports mains power.
        f.models.workloadSetting = [] { return WorkloadSetting{.pluggedIn = true}; };
        f.models.benchmarkLoad = [] {
            return std::make_unique<aerlo::testing::FakeBenchmarkLoad>(
                std::make_shared<aerlo::testing::FakeBenchmarkLoad::State>());
        };
        auto& model = f.readyModel();
        QVERIFY(system->held.empty());

        // A target above zero is how the helper reports that it holds a temperature; the 0.0
        // answered further down ends the hold.
        f.daemon->answer(std::string(link::getTargetTemperature.name), 70.0);
        QCoro::waitFor(model.refresh());
        QCoro::waitFor(model.refresh());
        // After two passes there is still one entry in both lists: a continuing hold keeps its
        // token instead of beginning another.
        QCOMPARE(system->held, std::vector<std::string>{"Aerlo is controlling the fans"});
        QCOMPARE(system->kinds, std::vector<ActivityKind>{ActivityKind::allowingIdleSleep});

        model.startBenchmark(BenchmarkVerdict::Kind::quick);
        QCoro::waitFor(model.refresh());
        QCOMPARE(system->held.size(), std::size_t(2));
        QCOMPARE(system->kinds.back(), ActivityKind::keepingAwake);

        model.stopBenchmark();
        QCoro::waitFor(model.refresh());
        QVERIFY(!model.benchmark());
        QCOMPARE(system->held.size(), std::size_t(1));
        f.daemon->answer(std::string(link::getTargetTemperature.name), 0.0);
        QCoro::waitFor(model.refresh());
        QVERIFY(system->held.empty());
        // Still two, so ending the benchmark did not begin the fan-control activity anew; its
        // first token lasted throughout.
        QCOMPARE(system->kinds.size(), std::size_t(2));

        // Not ready: nothing is held whatever the helper said last.
        f.daemon->answer(std::string(link::getTargetTemperature.name), 70.0);
        QCoro::waitFor(model.refresh());
        QCOMPARE(system->held.size(), std::size_t(1));
        // The daemon still answers 70 here, so only the changed status can release the activity.
        model.setHelperStatus(FanModel::HelperStatus::notInstalled);
        QCoro::waitFor(model.refresh());
        QVERIFY(system->held.empty());
    }

    void fansHeldAtTheTopGoIntoTodaysHistory() {
        ModelFixture f;
        double now = 1000;
        f.uptime = [&now] { return now; };
        auto& model = f.model();
        // Feeds 26 samples one second apart, alternating between `rpm` and `rpm + 20`. For 5900
        // that is 13 samples of 5900 and 13 of 5920, a mean of 5910, which is the value checked
        // below. Fan 1 also sits on its target, but at 3000 of 6000 rpm.
        const auto steady = [&](double rpm) {
            for (int i = 0; i <= 25; ++i, now += 1) {
                model.setFans({fan(0, rpm + (i % 2) * 20, 6000), fan(1, 3000, 3000)});
                model.recordTopSpeeds();
            }
        };
        steady(5900);
        const auto days = model.topSpeeds().fans.at(0);
        QCOMPARE(days.size(), std::size_t(1));
        QCOMPARE(days[0].day, Calendar::current().startOfDay(Date::now()));
        QVERIFY(std::abs(days[0].rpm - 5910) < 15);
        QVERIFY(!model.topSpeeds().fans.count(1)); // not at its top
        QCOMPARE(TopSpeedHistory::load(f.defaults()), model.topSpeeds());
        QCOMPARE(model.fanHealth(), FanHealthReport(model.calibrationRecords(), model.topSpeeds().topSpeeds()));

        // The pause separates the two runs, so the slower samples do not continue the first one.
        now += 60;
        steady(5800); // lower than today's: nothing changes
        QCOMPARE(model.topSpeeds().fans.at(0)[0].rpm, days[0].rpm);
    }

    void controlKinds() {
        ModelFixture f;
        auto& model = f.model();
        struct Case {
            std::vector<Fan> fans;
            bool calibrating, holding, noise;
            int kind;
        };
        // The rows also fix the precedence. Calibrating beats holding a temperature (5, not 3),
        // and noise mode needs at least one manual fan (4, else 0). With no mode on, a target of
        // 5999.5 still counts as the 6000 rpm top, but every fan must be manual for 2; one
        // automatic fan makes it 1.
        const Case cases[] = {
            {{}, false, false, false, 0},
            {{}, true, true, false, 5},
            {{}, false, true, false, 3},
            {{fan(0, 3000, 3000), fan(1, 3000, 3000, false)}, false, false, true, 4},
            {{fan(0, 3000, 3000, false)}, false, false, true, 0}, // noise mode with macOS back in charge
            {{fan(0, 5999, 5999.5), fan(1, 6000, 6000)}, false, false, false, 2},
            {{fan(0, 5999, 5999.5), fan(1, 6000, 6000, false)}, false, false, false, 1},
            {{fan(0, 3000, 3000, false)}, false, false, false, 0},
        };
        // All four inputs are set for every row, so nothing carries over from the row before.
        for (const auto& c : cases) {
            model.setFans(c.fans);
            model.setIsCalibrating(c.calibrating);
            model.setIsHoldingTemperature(c.holding);
            model.setHoldsNoise(c.noise);
            QCOMPARE(model.controlKind(), c.kind);
        }
    }

    // Planned from the newest record whenever the records change, and by the first pass; none without records.
    void theReminderFollowsTheRecords() {
        HelperFixture f;
        aerlo::testing::TemporaryDirectory folder;
        RecordingPresenter presenter;
        auto center = std::make_shared<NotificationCenter>(folder.path() / "pending.json", presenter);
        f.models.notifications = center;
        const Date lastCheck = Date::now().addingSeconds(-10 * 86400);
        // Two records a day apart show which one counts: the due date expected below is reckoned
        // from the later.
        CalibrationRecord::saveAll({recordOn(lastCheck.addingSeconds(-86400)), recordOn(lastCheck)}, f.models.defaults());

        auto& model = f.model();
        QVERIFY(center->pending().empty());
        QCoro::waitFor(model.refresh());
        QCOMPARE(center->pending().size(), std::size_t(1));
        // The planned date is cut to the start of its minute, so the expected one must be cut the
        // same way before comparing.
        const auto due = Calendar::current().startOfMinute(
            FanCheckReminder::dueDate(lastCheck, FanCheckReminder::Interval::threeMonths, Date::now()));
        QCOMPARE(center->pending()[0].identifier, std::string(FanCheckReminder::requestIdentifier));
        QCOMPARE(center->pending()[0].due, std::optional<Date>(due));

        // Not again within six hours.
        center->removeAllPending();
        QCoro::waitFor(model.refresh());
        QVERIFY(center->pending().empty());
        // Backdated to one second past the six hours, which lets the next pass plan again without
        // waiting.
        model.lastReminderSchedule = Date::now().addingSeconds(-6 * 3600 - 1);
        QCoro::waitFor(model.refresh());
        QCOMPARE(center->pending().size(), std::size_t(1));

        // The pass just above has planned, so the six-hour spacing is in force; changing the
        // records acts at once regardless, both to withdraw the reminder and to plan it again.
        model.setCalibrationRecords({});
        QVERIFY(center->pending().empty());
        model.setCalibrationRecords({recordOn(lastCheck)});
        QCOMPARE(center->pending().size(), std::size_t(1));
    }

    // A reminder that fell due while the computer slept shows at the wake, whatever the delivery timer says.
    void aWakeDeliversWhatFellDueDuringTheSleep() {
        ModelFixture f;
        f.systemActivity = system;
        aerlo::testing::TemporaryDirectory folder;
        RecordingPresenter presenter;
        auto center = std::make_shared<NotificationCenter>(folder.path() / "pending.json", presenter);
        f.notifications = center;
        auto& model = f.model();
        model.start();
        center->add({.identifier = FanCheckReminder::requestIdentifier, .due = Date::now().addingSeconds(-3600)});
        // No event loop runs between adding the overdue request and this call, so a timer has had
        // no chance to deliver it first.
        system->wake();
        QCOMPARE(presenter.shown, std::vector<std::string>{FanCheckReminder::requestIdentifier});
        QVERIFY(center->pending().empty());
    }

    // The quit hook saves once the model has started, and not before: a quit before the start would write an
    // empty workload list over the stored one. (Last: the application quits.)
    void terminationSavesOnceStartedAndMarksACleanEnd() {
        ModelFixture f;
        const WorkloadPredictor::Entry build{"busy:clang", {30, 1, 3, 20}, {{"1p", {30, 1, 3, 20}}}, Date::now()};
        f.defaults().set("workloads", json::toJson(std::vector{build}));
        f.defaults().set("sharingRunning", true);
        auto& model = f.model();
        // `quit()` has no effect before the event loop runs, so a zero timer posts it and `exec()`
        // then returns almost at once.
        const auto quit = [] {
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
        };
        quit();
        QCOMPARE(model.loadWorkloads(), std::vector{build});
        QCOMPARE(f.defaults().boolean("sharingRunning"), std::optional<bool>(true));

        model.start();
        // The first pass names the learners' activities (none here): it lands before the list set below.
        for (int turn = 0; turn < 1000 && !model.hasLoaded(); ++turn)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QVERIFY(model.hasLoaded());
        // A default entry differs from the stored `build`, so reading it back after the second
        // quit proves that this quit saved.
        model.setWorkloads({WorkloadPredictor::Entry{}});
        quit();
        QCOMPARE(f.defaults().boolean("sharingRunning"), std::optional<bool>(false));
        QCOMPARE(model.loadWorkloads(), std::vector{WorkloadPredictor::Entry{}});
    }
};

// The guiless main creates a `QCoreApplication`, which the event loop calls above need, without
// requiring a display.
QTEST_GUILESS_MAIN(FanModelLifecycleTest)
#include "FanModelLifecycleTest.moc"
