// The widget's side of the model: slots, buttons, the published snapshot and the quick actions, against a
// stand-in daemon on a real simulated Mac.
#include "HelperFixture.h"
#include "Platform/AtomicFile.h"
#include "Support/DrivenFans.h"
#include "Support/EventWait.h"
#include "Support/SlowSmc.h"

#include <QtTest>
#include <algorithm>
#include <csignal>

using namespace aerlo;
using aerlo::testing::HelperFixture;

namespace {

std::string rpm(double value) { return std::to_string(std::lround(value)); }

QCoro::Task<std::optional<WidgetActionError>> outcome(QCoro::Task<> action) {
    std::optional<WidgetActionError> failure;
    try {
        co_await action;
    } catch (const WidgetActionError& error) {
        failure = error;
    }
    co_return failure;
}

// The quick action's error, none when it succeeded. (Waiting on a task that throws would wait for ever.)
std::optional<WidgetActionError> press(FanModel& model, WidgetAction action, std::optional<double> value = {}) {
    return QCoro::waitFor(outcome(model.performWidgetAction(action, value)));
}

WidgetSnapshot publishedSnapshot() {
    const auto file = WidgetSnapshot::fileURL();
    return json::decode<WidgetSnapshot>(*readFile(*file));
}

// Every fan manual with its target at `share` of its range, plus `offset` RPM.
FanModel::Fans manualFans(FanModel::Fans fans, double share, double offset = 0) {
    for (auto& fan : fans) {
        fan.isManual = true;
        fan.target = fan.minimum + share * (fan.maximum - fan.minimum) + offset;
    }
    return fans;
}

// Makes the simulated Mac's SMC silent while it lives (the process stopped).
class SilentMac {
public:
    explicit SilentMac(pid_t mac) : mac_(mac) { ::kill(mac_, SIGSTOP); }
    ~SilentMac() { ::kill(mac_, SIGCONT); }
    SilentMac(const SilentMac&) = delete;
    SilentMac& operator=(const SilentMac&) = delete;

private:
    pid_t mac_;
};

// A press as the app answers it: within the bound, whatever the model still waits for. `ended` turns true once
// the action itself has returned, which for a press let go at its bound comes after its answer.
struct BoundPress {
    std::optional<std::optional<WidgetActionError>> answer;
    double seconds = 0;
    std::shared_ptr<bool> ended = std::make_shared<bool>(false);
};
BoundPress pressWithinBound(FanModel& model, WidgetAction action) {
    BoundPress press;
    const double began = uptime();
    auto done = model.boundWidgetAnswer([&](std::optional<WidgetActionError> outcome) {
        press.answer = std::move(outcome);
        press.seconds = uptime() - began;
    });
    [](FanModel& m, WidgetAction a, FanModel::WidgetActionDone d, std::shared_ptr<bool> ended) -> QCoro::Task<> {
        auto failure = co_await outcome(m.performWidgetAction(a, std::nullopt));
        *ended = true;
        d(std::move(failure));
    }(model, action, done, press.ended);
    // The model answers within its own bound; the wait ends on the answer, so a slower one shows in
    // `seconds`.
    (void)!QTest::qWaitFor([&] { return press.answer.has_value(); },
                           aerlo::testing::eventWaitAfterMs(int(FanModel::widgetActionBound * 1000)));
    return press;
}

} // namespace

class FanModelWidgetTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HelperFixture> f;
    int reloads = 0;

    // A model whose helper checks as ready, each publish counted.
    FanModel& model() {
        f->models.defaults().set("helperRegistration", 2);
        return f->readyModel();
    }

private slots:
    void init() {
        f.reset(); // its home ends before the next one is made
        f = std::make_unique<HelperFixture>();
        reloads = 0;
    }
    void cleanup() { f.reset(); }

    void buttonsFollowTheirSlotsAndTheFans() {
        auto& m = model();
        m.setTemperatureSource(TemperatureSource::cpu);
        m.setWidgetTargetTemperature(95);
        const auto id = Uuid::random();
        struct Case {
            WidgetAction action;
            std::optional<double> slotValue;
            std::optional<double> value;
            std::string title;
            std::string symbol;
        };
        const Case cases[] = {
            {WidgetAction::automatic, {}, {}, "Auto", "fan"},
            {WidgetAction::maximum, 3, {}, "Max", "wind"},
            {WidgetAction::hold, {}, 90, "Hold 90°", "thermometer.medium"}, // the widget's 95 °C, held to the CPU's range
            {WidgetAction::hold, 40, 50, "Hold 50°", "thermometer.medium"},
            {WidgetAction::speed, 1.4, 1, "100%", "gauge.with.dots.needle.50percent"},
            {WidgetAction::speed, {}, 0.5, "50%", "gauge.with.dots.needle.50percent"},
            {WidgetAction::noise, 4.6, 4.6, "+5 dB", "waveform"},
            {WidgetAction::noise, {}, 3, "+3 dB", "waveform"},
        };
        for (const auto& c : cases) {
            const auto item = m.widgetActionItem({id, c.action, c.slotValue});
            QCOMPARE(item.value, c.value);
            QCOMPARE(item.title, c.title);
            QCOMPARE(item.symbol, c.symbol);
        }
        m.setTemperatureUnit(TemperatureUnit::fahrenheit);
        QCOMPARE(m.widgetActionItem({id, WidgetAction::hold, 70}).title, std::string("Hold 158°"));

        // Which button is lit.
        const auto lit = [&](WidgetAction action, std::optional<double> value = {}) {
            return m.widgetActionItem({id, action, value}).isSelected;
        };
        const auto fans = m.fans();
        QVERIFY(lit(WidgetAction::automatic) && !lit(WidgetAction::maximum) && !lit(WidgetAction::speed, 0));
        m.setFans(manualFans(fans, 1, -1));
        QVERIFY(!lit(WidgetAction::automatic) && lit(WidgetAction::maximum) && lit(WidgetAction::speed, 1));
        QCOMPARE(m.widgetSnapshot(Date::now()).mode, std::string("Max"));
        m.setFans(manualFans(fans, 1, -2));
        QVERIFY(!lit(WidgetAction::maximum));
        QCOMPARE(m.widgetSnapshot(Date::now()).mode, std::string("Manual"));
        m.setFans(manualFans(fans, 0.6, 0));
        QVERIFY(lit(WidgetAction::speed, 0.62) && !lit(WidgetAction::speed, 0.64));
        m.setIsHoldingTemperature(true);
        m.setTargetTemperature(70);
        QVERIFY(!lit(WidgetAction::speed, 0.6) && lit(WidgetAction::hold, 70.4) && !lit(WidgetAction::hold, 71));
        const auto snapshot = m.widgetSnapshot(Date::now());
        QCOMPARE(snapshot.mode, std::string("Hold"));
        QCOMPARE(snapshot.heldTarget, std::optional(70.0));
        // Only the action in force is lit: a hold is neither Auto before its first fan turns manual nor Max when
        // it drives the fans to the top, and a noise target neither.
        m.setFans(fans);
        QVERIFY(!lit(WidgetAction::automatic) && lit(WidgetAction::hold, 70));
        m.setFans(manualFans(fans, 1, 0));
        QVERIFY(!lit(WidgetAction::maximum) && lit(WidgetAction::hold, 70));
        m.setIsHoldingTemperature(false);
        m.setHoldsNoise(true);
        QVERIFY(!lit(WidgetAction::maximum));
        m.setFans(fans);
        QVERIFY(!lit(WidgetAction::automatic));
        m.setHoldsNoise(false);

        // Without fans Auto is what the fans do.
        m.setIsHoldingTemperature(false);
        m.setFans({});
        QVERIFY(lit(WidgetAction::automatic) && !lit(WidgetAction::maximum) && !lit(WidgetAction::speed, 0.5));
        QCOMPARE(m.widgetSnapshot(Date::now()).mode, std::string("Auto"));
    }

    void slotsArePaddedCutAndStored() {
        const auto slot = [](WidgetAction action) { return json::toJson(QuickAction{Uuid::random(), action, {}}); };
        f->models.defaults().set("widgetSlots",
                                 json::Json{{"large", {slot(WidgetAction::noise), slot(WidgetAction::hold),
                                                       nullptr, slot(WidgetAction::speed)}},
                                            {"small", {slot(WidgetAction::speed), slot(WidgetAction::hold),
                                                       slot(WidgetAction::maximum)}}});
        auto& m = f->model();
        const auto large = m.quickActionSlots(WidgetSize::large);
        QCOMPARE(large.size(), std::size_t(6));
        QVERIFY(large[0] && large[1] && !large[2] && large[3] && !large[4] && !large[5]);
        const auto small = m.quickActionSlots(WidgetSize::small);
        QCOMPARE(small.size(), std::size_t(2));
        QCOMPARE(small[1]->action, WidgetAction::hold);
        // No stored entry: the defaults.
        QCOMPARE(m.quickActionSlots(WidgetSize::medium)[2]->action, WidgetAction::hold);

        m.setQuickActionSlot(QuickAction{Uuid::random(), WidgetAction::maximum, {}}, 6, WidgetSize::large);
        QCOMPARE(m.quickActionSlots(WidgetSize::large), large);

        // Speed in the third medium slot reaches the widget's file at once.
        m.setQuickActionSlot(QuickAction{Uuid::random(), WidgetAction::speed, 0.6}, 2, WidgetSize::medium);
        const auto medium = publishedSnapshot().actions->at("medium");
        QCOMPARE(medium.size(), std::size_t(3));
        QCOMPARE(medium[2].title, std::string("60%"));
        QCOMPARE(f->models.relaunched()->quickActionSlots(WidgetSize::medium), m.quickActionSlots(WidgetSize::medium));

        // An emptied size is still in the file, with no buttons.
        m.setQuickActionSlot(std::nullopt, 0, WidgetSize::small);
        m.setQuickActionSlot(std::nullopt, 1, WidgetSize::small);
        QVERIFY(publishedSnapshot().actions->at("small").empty());
    }

    void publishingIsBoundedAndKeepsTheTrendOfOneSource() {
        f->models.reloadWidget = [this] { ++reloads; };
        f->models.defaults().set("temperatureSource", int(TemperatureSource::cpu));
        auto& m = model();
        QCOMPARE(reloads, 1); // the pass's publish: the first is never held back
        QVERIFY(!publishedSnapshot().temperature); // the sensors are found after the first pass
        QCoro::waitFor(m.refresh()); // the sensors found: the first reading reaches the widget with this pass
        QVERIFY(m.currentTemperature());
        QCOMPARE(reloads, 2);
        QCOMPARE(publishedSnapshot().temperature, m.currentTemperature());
        m.publishWidgetSnapshot(false); // nothing new to show
        QCOMPARE(reloads, 2);
        m.publishWidgetSnapshot(true);
        QCOMPARE(reloads, 3);
        // Ordinary passes publish once a minute: one 20 s after the last is held back, one past the minute goes.
        m.lastWidgetPublish = Date::now().addingSeconds(-20);
        m.publishWidgetSnapshot(false);
        QCOMPARE(reloads, 3);
        m.lastWidgetPublish = Date::now().addingSeconds(-61);
        m.publishWidgetSnapshot(false);
        QCOMPARE(reloads, 4);

        const auto snapshot = publishedSnapshot();
        QCOMPARE(snapshot.source, displayName(m.temperatureSource()));
        QCOMPARE(snapshot.sourceID, std::optional(int(m.temperatureSource())));
        QCOMPARE(snapshot.fans.size(), m.fans().size());
        QCOMPARE(snapshot.canControl, true);
        QCOMPARE(snapshot.samples.size(), std::size_t(1));
        QCOMPARE(snapshot.temperature, m.currentTemperature());

        // Another source: its trend starts afresh, with its own first reading.
        m.widgetSamples.insert(m.widgetSamples.begin(), {Date::now().addingSeconds(-40), 1.0});
        m.setTemperatureSource(TemperatureSource::gpu);
        QCOMPARE(m.widgetSamples.size(), std::size_t(1));
        QCOMPARE(m.widgetSamples[0].temperature, *m.currentTemperature());

        // A reading that is not a number is unknown: no sample, and the file is still written.
        m.widgetSamples.clear();
        auto temperatures = m.temperatures();
        temperatures[TemperatureSource::gpu] = std::nan("");
        m.setTemperatures(temperatures);
        const int before = reloads;
        m.publishWidgetSnapshot(true);
        QVERIFY(m.widgetSamples.empty());
        QVERIFY(!publishedSnapshot().temperature);
        QCOMPARE(reloads, before + 1);
    }

    // Within the minute, fresher readings wait; what the widget would show otherwise goes out at once.
    void whatTheWidgetShowsChangesAtOnceAndReadingsOncePerMinute() {
        f->models.reloadWidget = [this] { ++reloads; };
        auto& m = model();
        QCoro::waitFor(m.refresh());
        const int first = reloads;
        const auto fans = m.fans();
        const struct {
            const char* what;
            std::function<void()> change;
            bool published;
        } cases[] = {
            {"a new temperature", [&] { auto t = m.temperatures(); for (auto& [s, c] : t) c += 3; m.setTemperatures(t); }, false},
            {"a fan 400 RPM faster", [&] { auto moved = fans; moved[0].actual += 400; m.setFans(moved); }, false},
            {"a fan 600 RPM faster", [&] { auto moved = fans; moved[0].actual += 600; m.setFans(moved); }, true},
            {"the fans at Max", [&] { m.setFans(manualFans(m.fans(), 1, 0)); }, true},
            {"a hold", [&] { m.setIsHoldingTemperature(true); }, true},
            {"an error", [&] { m.setErrorMessage("SMC rejected F0Tg"); }, true},
            {"the same error", [&] { m.setErrorMessage("SMC rejected F0Tg"); }, false},
        };
        int expected = first;
        for (const auto& c : cases) {
            c.change();
            m.publishWidgetSnapshot(false);
            expected += c.published ? 1 : 0;
            QVERIFY2(reloads == expected, c.what);
        }
        QCOMPARE(publishedSnapshot().mode, std::string("Hold"));
    }

    // Without a folder to write in nothing is reloaded, and the next pass tries again.
    void aFailedWriteIsTriedAgain() {
        f->models.reloadWidget = [this] { ++reloads; };
        auto& m = model();
        const auto folder = WidgetSnapshot::fileURL()->parent_path();
        std::filesystem::remove_all(folder);
        std::ofstream(folder) << "not a folder";
        reloads = 0;
        const Date due = Date::now().addingSeconds(-61);
        m.lastWidgetPublish = due;
        m.publishWidgetSnapshot(false);
        QCOMPARE(reloads, 0);
        QCOMPARE(m.lastWidgetPublish, due);
        std::filesystem::remove(folder);
        m.publishWidgetSnapshot(false);
        QCOMPARE(reloads, 1);
        QVERIFY(std::filesystem::exists(*WidgetSnapshot::fileURL()));
    }

    void quickActionsDriveTheFans() {
        f->focus->focused = true;
        auto& m = model();
        m.focus().refresh();
        m.setFocusRule({true, 0.5, Responsiveness::fast, std::nullopt});
        const auto fans = m.fans();
        const auto at = [&](double share) {
            std::vector<std::string> calls;
            for (const auto& fan : fans)
                calls.push_back("setFan " + std::to_string(fan.id) + " " +
                                rpm(fan.minimum + share * (fan.maximum - fan.minimum)));
            return calls;
        };
        const auto tail = [&](std::size_t n) {
            const auto all = f->sent();
            return std::vector<std::string>(all.end() - std::ptrdiff_t(std::min(n, all.size())), all.end());
        };

        // Max and full speed ignore the speed limit; 0.8 under a limit of 0.5 runs at the middle but keeps 0.8.
        QCOMPARE(press(m, WidgetAction::maximum), std::nullopt);
        QCOMPARE(tail(2), at(1));
        QCOMPARE(m.saved.manualSpeeds.at(fans[0].id), fans[0].maximum);
        QCOMPARE(press(m, WidgetAction::speed, 1.0), std::nullopt);
        QCOMPARE(tail(2), at(1));
        QCOMPARE(press(m, WidgetAction::speed, 0.8), std::nullopt);
        QCOMPARE(tail(2), at(0.5));
        QCOMPARE(m.saved.manualSpeeds.at(fans[1].id), fans[1].minimum + 0.8 * (fans[1].maximum - fans[1].minimum));

        // Hold without a value: the widget's target within the source's range.
        m.setTemperatureSource(TemperatureSource::cpu);
        m.setWidgetTargetTemperature(95);
        QCOMPARE(press(m, WidgetAction::hold), std::nullopt);
        QCOMPARE(f->lastSent(), std::string("hold 90.0 1 2 0.5"));
        QCOMPARE(m.targetTemperature(), 90.0);
        QVERIFY(m.saved.holdsTemperature && m.saved.manualSpeeds.empty());
        QVERIFY(!press(m, WidgetAction::automatic));
        QCOMPARE(f->lastSent(), std::string("setAllAuto"));
        QVERIFY(!m.saved.holdsTemperature);

        QCOMPARE(f->log(), (std::vector<std::string>{"widget: maximum", "widget: speed", "widget: speed",
                                                     "widget: Temperature 90 °C, cpu", "widget: automatic"}));
        QVERIFY(!m.widgetActionInProgress);
    }

    void quickActionsFailWithTheirReason() {
        auto& m = model();
        const auto sentBefore = f->sent().size();
        auto error = press(m, WidgetAction::noise, 4);
        QVERIFY(error && error->kind() == WidgetActionError::Kind::failed);
        QCOMPARE(std::string(error->what()), std::string("Calibrate Noise mode in Aerlo first"));
        error = press(m, WidgetAction::speed, std::nan(""));
        QVERIFY(error && error->kind() == WidgetActionError::Kind::failed);
        QCOMPARE(f->sent().size(), sentBefore);

        // The helper refuses: its text is the error, shown by the model and in the widget's file; the refresh may
        // restore the saved control again.
        m.didRestore = false;
        f->daemon->answer(std::string(link::setFan.name), "SMC rejected F0Tg");
        error = press(m, WidgetAction::maximum);
        QVERIFY(error && error->kind() == WidgetActionError::Kind::failed);
        QCOMPARE(std::string(error->what()), std::string("SMC rejected F0Tg"));
        QCOMPARE(m.errorMessage(), std::optional<std::string>("SMC rejected F0Tg"));
        QCOMPARE(publishedSnapshot().error, std::optional<std::string>("SMC rejected F0Tg"));
        QVERIFY(f->log().empty());
        QVERIFY(!m.didRestore && !m.widgetActionInProgress);

        // No helper: unavailable, whatever the action.
        f->models.defaults().remove("helperRegistration");
        error = press(m, WidgetAction::automatic);
        QVERIFY(error && error->kind() == WidgetActionError::Kind::unavailable);
        QCOMPARE(std::string(error->what()), std::string("Open Aerlo and enable its helper before changing fan speeds."));
    }

    // A press between the Mac's sleep and its wake leaves the fans with the Mac, stores nothing and says why; after
    // the wake the same press drives them.
    void aPressWhileTheMacSleepsLeavesTheFansWithIt() {
        auto& m = model();
        const auto sentBefore = f->sent().size();
        m.willSleep();
        const std::pair<WidgetAction, std::optional<double>> presses[] = {
            {WidgetAction::automatic, {}}, {WidgetAction::maximum, {}}, {WidgetAction::hold, 70.0},
            {WidgetAction::speed, 0.8}};
        for (const auto& [action, value] : presses) {
            const auto error = press(m, action, value);
            QVERIFY(error && error->kind() == WidgetActionError::Kind::failed);
            QCOMPARE(std::string(error->what()),
                     std::string("Your Mac is asleep, so the fans stay with it. Try again once it wakes."));
        }
        QCOMPARE(f->sent().size(), sentBefore);
        QVERIFY(f->log().empty());
        QVERIFY(m.saved.manualSpeeds.empty() && !m.saved.holdsTemperature);

        m.didWake();
        QCOMPARE(press(m, WidgetAction::maximum), std::nullopt);
        QCOMPARE(f->log(), std::vector<std::string>{"widget: maximum"});
    }

    // A helper that stops answering (a stopped process) during Max: each press names the helper as silent; Auto is
    // kept (stored and logged) and sent once the helper answers again, Max is not.
    void aSilentHelperKeepsTheAutoChosenMeanwhile() {
        f->registerDaemon(); // enabled, as a registered helper is
        auto& m = model();
        QCOMPARE(press(m, WidgetAction::maximum), std::nullopt);
        // The stand-in helper takes the Max without driving the fans. Fans read in auto would be a Max the
        // helper dropped, which the refresh rightly resumes 10 s after the press if the helper is not yet
        // found silent by then: so the fans run at Max, as the helper would have them, before it stops.
        SMC smc(f->mac.transport());
        aerlo::testing::driveFans(smc, 1);
        const auto allManual = [&m] {
            const auto fans = m.fans();
            return !fans.empty() &&
                   std::all_of(fans.begin(), fans.end(), [](const Fan& fan) { return fan.isManual; });
        };
        AERLO_TRY_VERIFY(allManual());
        f->daemon->stop();

        struct Case {
            WidgetAction action;
            std::string text;
            std::vector<std::string> log;
        };
        const Case cases[] = {
            {WidgetAction::automatic, "Aerlo's helper isn't answering. Auto applies as soon as it answers again.",
             {"widget: maximum", "widget: automatic"}},
            {WidgetAction::maximum, "Aerlo's helper isn't answering. Try again in a moment.",
             {"widget: maximum", "widget: automatic"}},
        };
        for (const auto& c : cases) {
            const auto error = press(m, c.action);
            QVERIFY(error && error->kind() == WidgetActionError::Kind::failed);
            QCOMPARE(std::string(error->what()), c.text);
            QCOMPARE(m.helperStatus(), FanModel::HelperStatus::notResponding);
            QCOMPARE(f->log(), c.log);
        }
        QVERIFY(m.saved.manualSpeeds.empty() && !m.saved.holdsTemperature);
        QCOMPARE(f->count(link::setAllAuto.name), std::size_t(0));

        f->daemon->resume();
        AERLO_TRY_COMPARE(m.helperStatus(), FanModel::HelperStatus::ready);
        AERLO_TRY_COMPARE(f->lastSent(), std::string("setAllAuto"));
        QVERIFY(!m.autoAwaitsHelper);
        QVERIFY(m.saved.manualSpeeds.empty());
    }

    // Auto chosen in the panel or the menu while the helper is silent is kept as the widget's is: stored and
    // logged at once, and sent once the helper answers again; Max chosen before it is not sent again.
    void anAutoFromThePanelIsKeptWhileTheHelperIsSilent() {
        f->registerDaemon();
        auto& m = model();
        m.setAllFans(1);
        AERLO_TRY_COMPARE(f->count(link::setFan.name), m.fans().size());
        QVERIFY(!m.saved.manualSpeeds.empty());
        f->daemon->stop();
        QCoro::waitFor(m.checkHelper(1));
        QCOMPARE(m.helperStatus(), FanModel::HelperStatus::notResponding);
        f->clearLog();

        m.returnToAuto();
        QVERIFY(m.saved.manualSpeeds.empty() && !m.saved.holdsTemperature);
        QCOMPARE(f->log(), std::vector<std::string>{"window: Auto"});
        QCOMPARE(f->count(link::setAllAuto.name), std::size_t(0));

        f->daemon->resume();
        QCoro::waitFor(m.checkHelper());
        QCOMPARE(m.helperStatus(), FanModel::HelperStatus::ready);
        QCoro::waitFor(m.refresh());
        AERLO_TRY_COMPARE(f->lastSent(), std::string("setAllAuto"));
        QCOMPARE(f->count(link::setAllAuto.name), std::size_t(1));
        QVERIFY(!m.autoAwaitsHelper);
    }

    // A press is answered within the helper call's bound whatever the Mac or the helper does, with what is true:
    // the Mac's readings do not come (silent, or each reply later than an exchange waits), or the helper does not
    // answer, in one text whichever ends the wait, the press's bound or the helper call's own deadline. Auto
    // needs no readings, so it reaches the helper while the Mac is silent.
    void everyPressIsAnsweredWithinTheBound() {
        struct Case {
            const char* what;
            WidgetAction action;
            bool macSilent;
            std::optional<double> lateness; // each of the SMC's replies comes this much later
            bool helperSilent;
            std::optional<std::string> text; // none: success
            double callTimeout = HelperClient::defaultCallTimeout;
        };
        const std::string macSilent = "Your Mac isn't answering. Try again in a moment.";
        const std::string helperSilent = "Aerlo's helper isn't answering. Try again in a moment.";
        const Case cases[] = {
            {"Max while the SMC is silent", WidgetAction::maximum, true, std::nullopt, false, macSilent},
            {"Max while the SMC answers after 2.5 s", WidgetAction::maximum, false, 2.5, false, macSilent},
            {"Auto while the SMC is silent", WidgetAction::automatic, true, std::nullopt, false, std::nullopt},
            {"Max while the helper takes the call and stays silent past the press's bound", WidgetAction::maximum,
             false, std::nullopt, true, helperSilent, 60},
            {"Max while the helper takes the call and stays silent past the call's deadline", WidgetAction::maximum,
             false, std::nullopt, true, helperSilent, 2},
        };
        for (const auto& c : cases) {
            f.reset(); // the last fixture's simulated Mac and home gone first, so its ending does not restore them
            f = std::make_unique<HelperFixture>();
            f->models.helperCallTimeout = c.callTimeout;
            std::optional<aerlo::testing::SlowSmc> slow;
            if (c.lateness) slow.emplace(f->mac); // before the model opens the SMC
            auto& m = model();
            QVERIFY2(!m.fans().empty(), c.what);
            std::optional<SilentMac> silent;
            if (c.macSilent) silent.emplace(f->mac.pid());
            if (c.lateness) slow->setLateness(*c.lateness);
            if (c.helperSilent) f->daemon->hold(std::string(link::setFan.name));
            const auto sentBefore = f->count(link::setFan.name);
            const auto answered = pressWithinBound(m, c.action);
            silent.reset();
            QVERIFY2(answered.answer.has_value(), c.what);
            // Well past the bound for a busy machine, still short of the 60-s call a press left unbounded
            // waits out.
            QVERIFY2(answered.seconds < 3 * FanModel::widgetActionBound, c.what);
            const auto& failure = *answered.answer;
            const auto text = failure ? std::optional<std::string>(failure->what()) : std::nullopt;
            QVERIFY2(text == c.text, (std::string(c.what) + ": " + text.value_or("success")).c_str());
            if (c.action == WidgetAction::automatic) QCOMPARE(f->lastSent(), std::string("setAllAuto"));
            // Without the Mac's readings no fan is asked to move.
            if (c.text == macSilent) QCOMPARE(f->count(link::setFan.name), sentBefore);
            if (c.helperSilent) {
                QCOMPARE(m.errorMessage(), c.text);
                QCOMPARE(publishedSnapshot().error, c.text);
                f->daemon->releaseHeld({json::Json()});
            }
            // The press let go of, the next one runs.
            QVERIFY2(!m.widgetActionInProgress, c.what);
        }
    }

    // A press the helper refuses before touching a fan (the Mac too hot) changed nothing: nothing is withdrawn or
    // logged, and its error stays shown and in the widget's file whatever the saved control, also when the saved
    // control is restored after it (the app started for the press) and the helper takes that.
    void aRefusedPressKeepsItsErrorWhateverIsSaved() {
        const std::string hot = "Your Mac is very hot, so macOS is running the fans until it cools down";
        struct Case {
            const char* what;
            std::optional<std::pair<WidgetAction, double>> saved;
            std::size_t restoreCalls; // the control calls that restore it
        };
        const Case cases[] = {
            {"a hold saved", std::pair(WidgetAction::hold, 60.0), 1},
            {"speeds saved", std::pair(WidgetAction::speed, 0.5), 2},
            {"nothing saved", std::nullopt, 0},
        };
        for (const auto& c : cases) {
            f.reset();
            f = std::make_unique<HelperFixture>();
            auto& m = model();
            if (c.saved) QVERIFY2(!press(m, c.saved->first, c.saved->second), c.what);
            const auto logged = f->log();
            const auto sentBefore = f->sent().size();
            f->daemon->answer(std::string(link::setFan.name), hot);

            const auto error = press(m, WidgetAction::maximum);
            QVERIFY2(error && std::string(error->what()) == hot, c.what);
            QVERIFY2(f->sent().size() == sentBefore + 1, c.what); // the refused call only
            QCOMPARE(f->log(), logged);
            QCOMPARE(publishedSnapshot().error, std::optional(hot));

            m.didRestore = false;
            QCoro::waitFor(m.refresh());
            AERLO_TRY_VERIFY2(f->sent().size() == sentBefore + 1 + c.restoreCalls, c.what);
            QCoro::waitFor(m.refresh()); // the restore's answer, which came first, is taken by now
            QCOMPARE(m.errorMessage(), std::optional(hot));
            m.publishWidgetSnapshot(true);
            QCOMPARE(publishedSnapshot().error, std::optional(hot));
        }
    }

    // A successful send clears the error it finds, but one that only applies the saved control again (a restore,
    // a resume, the limits) leaves a refused press's: the press saved nothing, so that success answers nothing it
    // asked. A refused Max from the menu is the saved control itself, so its success clears it; and the user's
    // next change clears a press's, also another source chosen in Settings.
    void aSuccessfulSendClearsTheErrorUnlessItOnlyReappliesWhatARefusedPressLeft() {
        const std::string refused = "SMC rejected F1Tg (result 0x1)";
        const auto restore = [](FanModel& m) {
            m.didRestore = false;
            QCoro::waitFor(m.refresh());
        };
        const auto resume = [](FanModel& m) {
            m.lastControlChange = distantPast;
            m.lastHoldResume = distantPast;
            m.resumeSavedControl();
        };
        const auto limits = [](FanModel& m) { m.reapplyLimits(); };
        const auto otherSource = [](FanModel& m) { m.setTemperatureSource(TemperatureSource::cpu); };
        struct Case {
            const char* what;
            std::optional<std::pair<WidgetAction, double>> savedByWidget; // none: Max in the menu, refused
            std::function<void(FanModel&)> then; // applies the saved control, and the helper takes it
            bool kept;
        };
        const Case cases[] = {
            {"Max in the menu refused, then resumed", std::nullopt, resume, false},
            {"Max in the menu refused, then restored", std::nullopt, restore, false},
            {"a press refused, speeds saved, then restored", std::pair(WidgetAction::speed, 0.5), restore, true},
            {"a press refused, speeds saved, then resumed", std::pair(WidgetAction::speed, 0.5), resume, true},
            {"a press refused, speeds saved, then the limits applied", std::pair(WidgetAction::speed, 0.5), limits,
             true},
            {"a press refused, a hold saved, then another source in Settings", std::pair(WidgetAction::hold, 60.0),
             otherSource, false},
        };
        for (const auto& c : cases) {
            f.reset();
            f = std::make_unique<HelperFixture>();
            auto& m = model();
            const bool holds = c.savedByWidget && c.savedByWidget->first == WidgetAction::hold;
            if (holds) f->daemon->answer(std::string(link::getTargetTemperature.name), 60.0);
            if (c.savedByWidget) QVERIFY2(!press(m, c.savedByWidget->first, c.savedByWidget->second), c.what);
            const auto savedCalls = holds ? std::size_t(1) : m.fans().size(); // the saved control's calls
            const auto sentBefore = f->sent().size();
            f->daemon->answer(std::string(link::setFan.name), refused);
            if (c.savedByWidget) {
                QVERIFY2(press(m, WidgetAction::maximum), c.what);
            } else {
                m.controlTrigger = ControlTrigger::menu;
                m.setAllFans(1);
                m.controlTrigger = ControlTrigger::window;
            }
            AERLO_TRY_COMPARE(m.errorMessage(), std::optional(refused));
            // The refused call, and the press's withdrawal, which sends the saved control again.
            AERLO_TRY_VERIFY2(f->sent().size() == sentBefore + 1 + (c.savedByWidget ? savedCalls : 0),
                              c.what);

            f->daemon->answer(std::string(link::setFan.name), json::Json()); // the fault gone
            const auto sentThen = f->sent().size();
            c.then(m);
            AERLO_TRY_VERIFY2(f->sent().size() == sentThen + savedCalls, c.what);
            if (c.kept) {
                QCoro::waitFor(m.refresh()); // the answers, which came first, are taken by now
                QVERIFY2(m.errorMessage() == refused, c.what);
                m.publishWidgetSnapshot(true);
            } else {
                AERLO_TRY_VERIFY2(!m.errorMessage(), c.what);
            }
            AERLO_TRY_VERIFY2(publishedSnapshot().error == (c.kept ? std::optional(refused) : std::nullopt),
                              c.what);
        }
    }

    // A press answered at its bound while its call waits on the helper is withdrawn in that call's turn: a press
    // made after the answer goes to the helper after the withdrawal, so it is not undone.
    void aWithdrawalNeverUndoesALaterPress() {
        f->models.helperCallTimeout = 60; // the press's bound ends the wait
        auto& m = model();
        const auto fans = m.fans();
        f->daemon->hold(std::string(link::setFan.name));
        const auto first = pressWithinBound(m, WidgetAction::maximum);
        QVERIFY(first.answer && *first.answer);
        QCOMPARE(std::string((*first.answer)->what()), FanModel::helperSilentText());

        const auto asked = f->count(link::getTargetTemperature.name);
        auto second = outcome(m.performWidgetAction(WidgetAction::speed, 0.5));
        // Its pass asks the helper, which serves that call only after the held one.
        AERLO_TRY_VERIFY(f->count(link::getTargetTemperature.name) > asked);
        f->daemon->releaseHeld({json::Json()}); // the helper took the first fan's Max after all
        QCOMPARE(QCoro::waitFor(std::move(second)), std::nullopt);

        const auto half = [&](const Fan& fan) { return rpm(fan.minimum + 0.5 * (fan.maximum - fan.minimum)); };
        const auto id = [](const Fan& fan) { return std::to_string(fan.id); };
        QCOMPARE(f->sent(), (std::vector<std::string>{"setFan " + id(fans[0]) + " " + rpm(fans[0].maximum),
                                                      "setAllAuto", "setFan " + id(fans[0]) + " " + half(fans[0]),
                                                      "setFan " + id(fans[1]) + " " + half(fans[1])}));
        QCOMPARE(f->log(), std::vector<std::string>{"widget: speed"});
    }

    // A press the helper refuses once a part of it may have reached a fan is answered with the helper's reply at
    // once, however long the withdrawal after it takes: no pass comes first, since the helper serves a pass's
    // calls only after the withdrawal. A later change goes to the helper only after that withdrawal.
    void aRefusedPressIsAnsweredWithTheReplyWhileItIsWithdrawn() {
        f->models.helperCallTimeout = 60; // the held withdrawal outlasts the press's bound
        auto& m = model();
        f->daemon->answer(std::string(link::getTargetTemperature.name), 60.0); // the helper holds what is saved
        QVERIFY(!press(m, WidgetAction::hold, 60));
        const auto fans = m.fans();
        const std::string refused = "SMC rejected F1Md (result 0x1)";
        f->daemon->answer(std::string(link::setFan.name), refused);
        f->daemon->hold(std::string(link::setTargetTemperature.name)); // the withdrawal: the hold sent again

        const auto first = pressWithinBound(m, WidgetAction::maximum);
        QVERIFY(first.answer && *first.answer);
        QCOMPARE(std::string((*first.answer)->what()), refused);
        QCOMPARE(m.errorMessage(), std::optional(refused));
        QCOMPARE(publishedSnapshot().error, std::optional(refused));
        AERLO_TRY_COMPARE(f->count(link::setTargetTemperature.name), std::size_t(2));

        f->daemon->answer(std::string(link::setFan.name), json::Json());
        const auto before = m.lastControlChange;
        m.setAllFans(0.5); // sent as soon as it has the turn: no pass before it
        QVERIFY(m.lastControlChange != before);
        QCoro::waitFor(m.checkHelper()); // a round trip to the helper after that, which answers it at once
        QCOMPARE(f->count(link::setFan.name), std::size_t(1)); // the refused call only: the withdrawal has the turn
        f->daemon->releaseHeld({json::Json()});
        AERLO_TRY_COMPARE(f->count(link::setFan.name), std::size_t(3));

        const auto held = f->sent().front();
        const auto id = [](const Fan& fan) { return std::to_string(fan.id); };
        const auto half = [&](const Fan& fan) { return rpm(fan.minimum + 0.5 * (fan.maximum - fan.minimum)); };
        QCOMPARE(f->sent(), (std::vector<std::string>{held, "setFan " + id(fans[0]) + " " + rpm(fans[0].maximum), held,
                                                      "setFan " + id(fans[0]) + " " + half(fans[0]),
                                                      "setFan " + id(fans[1]) + " " + half(fans[1])}));
        QCOMPARE(f->log(), (std::vector<std::string>{"widget: Temperature 60 °C, overall", "window: All fans 50%"}));
    }

    // A press let go at its bound is over there: when its call comes back after all, the change it made is
    // withdrawn, and nothing of it is logged or saved; the helper answers again, so its silence is no longer said.
    void aPressLetGoAtItsBoundTakesNoFurtherStepButItsWithdrawal() {
        f->models.helperCallTimeout = 60; // the press's bound ends the wait
        auto& m = model();
        f->daemon->hold(std::string(link::setTargetTemperature.name));
        const auto pressed = pressWithinBound(m, WidgetAction::hold);
        QVERIFY(pressed.answer && *pressed.answer);
        QCOMPARE(std::string((*pressed.answer)->what()), FanModel::helperSilentText());

        f->daemon->releaseHeld({json::Json()}); // the helper took the hold after all
        AERLO_TRY_VERIFY(*pressed.ended);
        AERLO_TRY_COMPARE(f->lastSent(), std::string("setAllAuto")); // withdrawn: nothing was saved
        QVERIFY(f->log().empty());
        QVERIFY(!m.saved.holdsTemperature);
        QCOMPARE(m.errorMessage(), std::nullopt);
        QCOMPARE(publishedSnapshot().error, std::nullopt);
    }

    // A press let go at its bound puts back, there and then, the restore it held off: a press made after it keeps
    // the refresh from restoring in its middle, also once the first press's call comes back and it ends.
    void aPressLetGoAtItsBoundNeverLetsTheRefreshRestoreInALaterOne() {
        f->models.helperCallTimeout = 60;
        auto& m = model();
        f->daemon->answer(std::string(link::getTargetTemperature.name), 60.0);
        QVERIFY(!press(m, WidgetAction::hold, 60));
        m.didRestore = false; // the refresh is to restore the saved hold, as after a wake
        f->daemon->hold(std::string(link::setFan.name));
        const auto first = pressWithinBound(m, WidgetAction::maximum);
        QVERIFY(first.answer && *first.answer);

        const auto logged = f->log().size(); // the refresh may restore until the next press begins
        auto asked = f->count(link::getTargetTemperature.name);
        auto second = outcome(m.performWidgetAction(WidgetAction::maximum, std::nullopt));
        // Its pass asks the helper, which serves that call only after the held one.
        AERLO_TRY_VERIFY(f->count(link::getTargetTemperature.name) > asked);
        f->daemon->releaseHeld({json::Json()}); // the first press's call comes back; it ends
        f->daemon->hold(std::string(link::setFan.name)); // the second press's first call stays with the helper
        AERLO_TRY_VERIFY(*first.ended);
        AERLO_TRY_COMPARE(f->count(link::setFan.name), std::size_t(2));

        // A pass in the second press's middle: it asks the helper, which serves it once the held call is answered.
        asked = f->count(link::getTargetTemperature.name);
        auto pass = m.refresh();
        AERLO_TRY_VERIFY(f->count(link::getTargetTemperature.name) > asked);
        f->daemon->releaseHeld({json::Json()});
        QCoro::waitFor(std::move(pass));
        const auto log = f->log();
        for (auto line = log.begin() + std::ptrdiff_t(logged); line != log.end(); ++line)
            QVERIFY2(!line->starts_with("restore"), line->c_str());
        QCOMPARE(QCoro::waitFor(std::move(second)), std::nullopt);
        QCOMPARE(f->log().back(), std::string("widget: maximum"));
    }

    // A helper's silence, or a link lost, is no refusal: said while it is true, it goes once the helper answers
    // again (the press's own call, a check) or once the saved control it kept from the fans goes through. A press
    // let go at its bound also gives the refresh its restore back, so the saved control comes back after a wake.
    void aSilentHelperIsNotSaidOnceItAnswersAgain() {
        enum class Then { callAnsweredThenResumed, callAnsweredThenRestored, checked, restored };
        struct Case {
            const char* what;
            double callTimeout; // 60: the press's bound ends the wait; 2: the call's own deadline
            bool linkLost;      // the connection drops when the press's call comes; else the helper holds it
            bool holdSaved;
            Then then;
            std::optional<std::string> reapplied; // the saved control's log line
        };
        const std::string held = "Temperature 60 °C, overall";
        const Case cases[] = {
            {"let go at its bound, a hold saved: its call answered, then resumed", 60, false, true,
             Then::callAnsweredThenResumed, "resume: " + held},
            {"let go at its bound after a wake, a hold saved: its call answered, then restored", 60, false, true,
             Then::callAnsweredThenRestored, "restore: " + held},
            {"past its call's deadline, nothing saved: the helper's check answered", 2, false, false, Then::checked,
             std::nullopt},
            {"its link lost after a wake, a hold saved: then restored", 60, true, true, Then::restored,
             "restore: " + held},
        };
        for (const auto& c : cases) {
            f.reset();
            f = std::make_unique<HelperFixture>();
            f->models.helperCallTimeout = c.callTimeout;
            auto& m = model();
            f->daemon->answer(std::string(link::getTargetTemperature.name), 60.0); // the helper holds what is saved
            if (c.holdSaved) QVERIFY2(!press(m, WidgetAction::hold, 60), c.what);
            if (c.then == Then::callAnsweredThenRestored || c.then == Then::restored) m.didRestore = false;
            if (c.linkLost) f->daemon->drop(std::string(link::setFan.name));
            else f->daemon->hold(std::string(link::setFan.name));

            const auto pressed = pressWithinBound(m, WidgetAction::maximum);
            QVERIFY2(pressed.answer && *pressed.answer, c.what);
            const std::string said = (*pressed.answer)->what();
            QVERIFY2(c.linkLost ? said.starts_with("Helper unavailable: ") : said == FanModel::helperSilentText(),
                     said.c_str());
            QVERIFY2(m.errorMessage() == said, c.what);

            switch (c.then) {
            case Then::callAnsweredThenResumed:
                f->daemon->answer(std::string(link::getTargetTemperature.name), 0.0); // the hold lapsed meanwhile
                f->daemon->releaseHeld({json::Json()});
                AERLO_TRY_VERIFY2(*pressed.ended, c.what);
                m.lastControlChange = distantPast; // no wait after the last change
                QCoro::waitFor(m.refresh());
                break;
            case Then::callAnsweredThenRestored:
                f->daemon->releaseHeld({json::Json()});
                AERLO_TRY_VERIFY2(*pressed.ended, c.what);
                QCoro::waitFor(m.refresh());
                break;
            case Then::checked: QCoro::waitFor(m.checkHelper()); break;
            case Then::restored: QCoro::waitFor(m.refresh()); break;
            }
            const auto log = [&] { return c.what + std::string(": ") + QTest::toString(f->log()); };
            if (c.reapplied)
                AERLO_TRY_VERIFY2(std::ranges::count(f->log(), *c.reapplied) == 1, log().c_str());
            AERLO_TRY_VERIFY2(!m.errorMessage(),
                              (c.what + std::string(": ") + m.errorMessage().value_or("")).c_str());
            AERLO_TRY_VERIFY2(!publishedSnapshot().error, c.what);
            QVERIFY2(publishedSnapshot().canControl, c.what);
            f->daemon->releaseHeld({json::Json()});
        }
    }

    // The helper's silence, said as a press the helper left unanswered says it, is kept by a check that finds the
    // helper silent still (on screen and in the widget) and goes from both at once with one that finds it
    // answering, also when the helper was taken as ready all along and so its status does not change.
    void aCheckClearsTheHelpersSilenceOnlyWhenItAnswers() {
        for (const bool answers : {false, true}) {
            f.reset();
            f = std::make_unique<HelperFixture>();
            f->registerDaemon();
            auto& m = model();
            m.setErrorMessage(FanModel::helperSilentText());
            m.publishWidgetSnapshot(true);
            if (!answers) f->daemon->stop();
            QCoro::waitFor(answers ? m.checkHelper() : m.checkHelper(1)); // a silent one is waited for a second
            QCOMPARE(m.helperStatus(), answers ? FanModel::HelperStatus::ready : FanModel::HelperStatus::notResponding);
            const auto said = answers ? std::nullopt : std::optional(FanModel::helperSilentText());
            QCOMPARE(m.errorMessage(), said);
            QCOMPARE(publishedSnapshot().error, said);
            if (!answers) f->daemon->resume();
        }
    }

    // A press answered at its bound tells no fan it had not reached by then to move: a hold not while it waits its
    // turn behind another change, Max not between its fans' calls. What it did reach is withdrawn.
    void aPressAnsweredAtItsBoundMovesNoFanItHadNotReached() {
        // Waiting its turn: behind Auto chosen in the panel, whose call the helper leaves unanswered until the press
        // is answered; else the helper leaves its first fan's call so.
        for (const bool waitsItsTurn : {true, false}) {
            f.reset();
            f = std::make_unique<HelperFixture>();
            f->models.helperCallTimeout = 60; // the press's bound ends every wait
            auto& m = model();
            const auto fans = m.fans();
            const auto atMax = "setFan " + std::to_string(fans[0].id) + " " + rpm(fans[0].maximum);
            const auto what = waitsItsTurn ? "waiting its turn" : "between its fans' calls";
            f->daemon->hold(std::string(waitsItsTurn ? link::setAllAuto.name : link::setFan.name));
            if (waitsItsTurn) m.returnToAuto();
            const auto pressed = pressWithinBound(m, waitsItsTurn ? WidgetAction::hold : WidgetAction::maximum);
            QVERIFY2(pressed.answer && *pressed.answer, what);
            f->daemon->releaseHeld({json::Json()});
            m.returnToAuto(); // the next change, after which nothing of the press comes
            AERLO_TRY_VERIFY2(f->count(link::setAllAuto.name) == 2, QTest::toString(f->sent()));
            // Its withdrawal, where it reached a fan, is the first Auto.
            const auto expected = waitsItsTurn ? std::vector<std::string>{"setAllAuto", "setAllAuto"}
                                               : std::vector<std::string>{atMax, "setAllAuto", "setAllAuto"};
            QCOMPARE(f->sent(), expected);
        }
    }

    // The helper hands the fans back when the app quits: the widget's last file says so, not the hold.
    void aQuitDuringAHoldLeavesTheWidgetAutomatic() {
        f->models.reloadWidget = [this] { ++reloads; };
        auto& m = model();
        QCoro::waitFor(m.refresh());
        m.setIsHoldingTemperature(true);
        m.setTargetTemperature(45);
        m.publishWidgetSnapshot(true);
        const auto held = publishedSnapshot();
        QCOMPARE(held.mode, std::string("Hold"));
        QCOMPARE(held.heldTarget, std::optional(45.0));
        const int before = reloads;

        m.prepareForTermination();
        const auto last = publishedSnapshot();
        QCOMPARE(reloads, before + 1);
        QCOMPARE(last.mode, std::string("Auto"));
        QCOMPARE(last.heldTarget, std::nullopt);
        QCOMPARE(last.temperature, held.temperature);
        QCOMPARE(last.fans.size(), held.fans.size());
        QVERIFY(last.canControl);
        int lit = 0;
        for (const auto& [size, items] : *last.actions)
            for (const auto& item : items) {
                QVERIFY2(item.isSelected == (item.action == WidgetAction::automatic), size.c_str());
                lit += item.isSelected;
            }
        QVERIFY(lit > 0);
    }

    // A press while one runs returns at once without error and sends nothing.
    void aSecondPressWhileOneRunsIsIgnored() {
        auto& m = model();
        f->daemon->hold(std::string(link::setFan.name));
        auto first = m.performWidgetAction(WidgetAction::maximum, std::nullopt);
        AERLO_TRY_COMPARE(f->count(link::setFan.name), std::size_t(1));
        QVERIFY(!press(m, WidgetAction::automatic));
        QVERIFY(m.widgetActionInProgress);
        f->daemon->releaseHeld({json::Json()});
        QCOMPARE(QCoro::waitFor(outcome(std::move(first))), std::nullopt);
        QCOMPARE(f->count(link::setAllAuto.name), std::size_t(0));
        QCOMPARE(f->log(), std::vector<std::string>{"widget: maximum"});
    }
};

QTEST_GUILESS_MAIN(FanModelWidgetTest)
#include "FanModelWidgetTest.moc"
