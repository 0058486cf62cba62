/*
 * Checks what a user's choice of fan control leads to in the model: the commands the fixture's
 * helper receives, the log lines, and the control saved for later. Commands travel asynchronously,
 * so they are polled for with AERLO_TRY_COMPARE, while the log and the saved state are in most
 * places compared directly once a command has arrived. Several tests first put a Focus limit in
 * force, because the limit changes what is sent but not what is saved or logged. Each test gets
 * its own fixture, so command lists can be compared whole.
 */
#include "HelperFixture.h"
#include "Model/ControlTexts.h"
#include "Support/EventWait.h"

#include <QtTest>

using namespace aerlo;
using aerlo::testing::HelperFixture;

namespace {

// Rounds to the nearest whole RPM, as the commands do: 2000.7 is sent as 2001.
std::string rpm(double value) { return std::to_string(std::lround(value)); }

} // namespace

class FanModelControlTest : public QObject {
    Q_OBJECT

    std::unique_ptr<HelperFixture> f;

    // A Focus rule limiting speed to `share`, in force now.
    void limitSpeed(double share) {
        // The refresh lets the model see that a Focus is on; a rule by itself limits nothing until
        // then.
        f->focus->focused = true;
        f->model().focus().refresh();
        f->model().setFocusRule({true, share, Responsiveness::fast, std::nullopt});
    }

private slots:
    void init() { f = std::make_unique<HelperFixture>(); }
    void cleanup() { f.reset(); }

    // All fans: Max is never capped, other shares are saved as asked and sent under the limit.
    void allFansTable() {
        struct Case {
            // May lie outside 0 to 1: the speeds use the clamped share, while the log line is made
            // from the value as asked.
            double fraction;
            double limit;
            const char* logged;
        };
        const Case cases[] = {
            {1, 0.5, "window: Max"},   {1.5, 1, "window: Max"},          {0.4, 0.5, "window: All fans 40%"},
            {0.4, 0.3, "window: All fans 40%"}, {-0.2, 1, "window: All fans -20%"},
        };
        for (const auto& c : cases) {
            f.reset(); // its home ends before the next one is made
            f = std::make_unique<HelperFixture>();
            limitSpeed(c.limit);
            auto& model = f->readyModel();
            model.setAllFans(c.fraction);
            const double share = std::clamp(c.fraction, 0.0, 1.0);
            std::vector<std::string> expected;
            for (const auto& fan : model.fans()) {
                const double asked = fan.minimum + share * (fan.maximum - fan.minimum);
                // For a fan of 1000 to 5000 RPM, a share of 0.4 under a limit of 0.3 asks for 2600
                // and has a cap of 2200: 2600 is saved, 2200 is sent.
                const double cap = fan.minimum + c.limit * (fan.maximum - fan.minimum);
                QCOMPARE(model.saved.manualSpeeds.at(fan.id), asked);
                // A full share skips the cap, so the first row sends the maximum despite its limit
                // of 0.5.
                expected.push_back("setFan " + std::to_string(fan.id) + " " + rpm(share >= 1 ? asked : std::min(asked, cap)));
            }
            AERLO_TRY_COMPARE(f->sent(), expected);
            QCOMPARE(f->log(), std::vector<std::string>{c.logged});
            // Read back from the settings, so the choice would also be there at the next start.
            QCOMPARE(SavedControl::loadManualSpeeds(f->models.defaults()), model.saved.manualSpeeds);
            QCOMPARE(model.saved.holdsTemperature, false);
        }
    }

    void oneFan() {
        limitSpeed(0.5);
        auto& model = f->readyModel();
        const Fan fan = model.fans().at(1);
        // Less than 1 RPM below the maximum counts as Max, so the limit does not apply to it.
        model.setFanSpeed(fan, fan.maximum - 0.5);
        // Sent at the cap, yet logged and saved as 5000, so the asked speed is not lost when the
        // limit ends. It replaces the speed saved by the call before.
        model.setFanSpeed(fan, 5000);
        const double cap = fan.minimum + 0.5 * (fan.maximum - fan.minimum);
        AERLO_TRY_COMPARE(f->sent(), (std::vector<std::string>{"setFan 1 " + rpm(fan.maximum - 0.5),
                                                               "setFan 1 " + rpm(cap)}));
        QCOMPARE(f->log(), (std::vector<std::string>{"window: Fan 2 Max", "window: Fan 2 5000 RPM"}));
        QCOMPARE(model.saved.manualSpeeds, (std::map<int, double>{{1, 5000}}));

        // Temperature mode covers the fans together, so giving one fan back to Auto has to end it,
        // and the log line says so.
        model.holdTemperature(60);
        model.setFanAuto(fan);
        AERLO_TRY_COMPARE(f->lastSent(), std::string("setAuto 1"));
        QCOMPARE(f->log().back(), std::string("window: Fan 2 Auto (ends Temperature mode)"));
        QVERIFY(model.saved.manualSpeeds.empty());
        QCOMPARE(model.saved.holdsTemperature, false);
    }

    // The target is held within the source's range, stored, and sent with the Focus rule's responsiveness
    // and the speed limit while a Focus is on.
    void temperatureHold() {
        limitSpeed(0.6);
        auto& model = f->readyModel();
        // Chosen before the hold, because the source decides the range that the target is clamped
        // to.
        model.setTemperatureSource(TemperatureSource::cpu);
        // Gives the hold some manual speeds to clear; without them the check for an empty map
        // would prove nothing.
        model.setAllFans(0.5);
        // Above the range for this source, so 90 is what gets stored, sent and logged.
        model.holdTemperature(120);
        QCOMPARE(model.targetTemperature(), 90.0);
        QCOMPARE(model.loadTargetTemperature(TemperatureSource::cpu), 90.0);
        // The last value is the share from limitSpeed; the helper needs it because it picks the
        // speeds itself during a hold.
        AERLO_TRY_COMPARE(f->lastSent(), std::string("hold 90.0 1 2 0.6"));
        QCOMPARE(f->log().back(), std::string("window: Temperature 90 °C, cpu"));
        QCOMPARE(model.saved.holdsTemperature, true);
        QVERIFY(model.saved.manualSpeeds.empty());
        QCOMPARE(f->models.defaults().boolean("holdsTemperature"), std::optional(true));
    }

    void noiseMode() {
        auto& model = f->readyModel();
        model.setNoiseTarget(5);
        // Without a calibration no level can be turned into a speed, so the target stays at its
        // earlier value.
        QCOMPARE(model.noiseTarget(), 3.0); // no calibration: nothing at all

        model.setNoiseCalibration(aerlo::testing::evenCalibration());
        // With a calibration but no helper the target is still clamped and stored, but nothing is
        // logged.
        model.setHelperStatus(FanModel::HelperStatus::notInstalled);
        model.setNoiseTarget(99);
        // 16 is the top of the range under this calibration, so 99 ends there.
        QCOMPARE(model.noiseTarget(), 16.0);
        QCOMPARE(f->models.defaults().real("noiseTarget"), std::optional(16.0));
        QVERIFY(f->log().empty());

        model.setHelperStatus(FanModel::HelperStatus::ready);
        model.setNoiseCap(4.0); // caps the level and the speeds alike
        model.setNoiseTarget(8);
        // The target is 8 but the cap is 4, so the fans get the share for 4 dB, while the log and
        // the stored target keep 8.
        const double share = aerlo::testing::evenFraction(4);
        std::vector<std::string> expected;
        for (const auto& fan : model.fans())
            expected.push_back("setFan " + std::to_string(fan.id) + " " + rpm(fan.minimum + share * (fan.maximum - fan.minimum)));
        AERLO_TRY_COMPARE(f->sent(), expected);
        QCOMPARE(f->log(), std::vector<std::string>{"window: Noise +8 dB"});
        QCOMPARE(model.holdsNoise(), true);
        QCOMPARE(model.noiseTarget(), 8.0);
    }

    void restoringSavedSpeedsLogsOnceAndSendsEachFan() {
        auto& model = f->readyModel();
        // Fan 5 is not among the fixture's fans: it appears in the log line but gets no command.
        model.saved.manualSpeeds = {{0, 2000.7}, {1, 3000}, {5, 4000}};
        model.restoreSavedControl();
        AERLO_TRY_COMPARE(f->sent(), (std::vector<std::string>{"setFan 0 2001", "setFan 1 3000"}));
        // The text cuts off the fraction where the command rounds, so 2000.7 reads 2000 here and
        // 2001 in the command. Fans are numbered from one in texts and from zero in commands.
        QCOMPARE(f->log(), std::vector<std::string>{"window: Saved speeds: fan 1 2000 RPM, fan 2 3000 RPM, fan 6 4000 RPM"});
    }

    void autoClearsTheSavedControl() {
        auto& model = f->readyModel();
        model.setAllFans(1);
        model.returnToAuto();
        AERLO_TRY_COMPARE(f->lastSent(), std::string("setAllAuto"));
        QCOMPARE(f->log().back(), std::string("window: Auto"));
        QVERIFY(model.saved.manualSpeeds.empty());
        QCOMPARE(model.holdsNoise(), false);
        // Auto stores an empty object and does not remove the key.
        QCOMPARE(f->models.defaults().value("manualSpeeds"), std::optional(json::Json::object()));
    }

    // Sends reach the helper in the order they were asked for, each after the previous one is done: Max
    // then Auto ends in Auto, even while Max is still setting its second fan.
    void sendsRunInTheOrderGiven() {
        auto& model = f->readyModel();
        // Leaves the first setFan unanswered, which keeps the Max send unfinished while Auto is
        // asked for.
        f->daemon->hold(std::string(link::setFan.name));
        model.setAllFans(1);
        model.returnToAuto();
        AERLO_TRY_COMPARE(f->count(link::setFan.name), std::size_t(1));
        QTest::qWait(200); // Auto must not overtake the held call
        // 5779 and 6241 are the maximum speeds of the two fans. The second fan's command waits as
        // well, since each one goes out after the answer to the one before.
        QCOMPARE(f->sent(), std::vector<std::string>{"setFan 0 5779"});
        f->daemon->releaseHeld({json::Json()});
        AERLO_TRY_COMPARE(f->sent(),
                          (std::vector<std::string>{"setFan 0 5779", "setFan 1 6241", "setAllAuto"}));
    }

    void aRefusedFanStopsTheListAndItsTextIsShown() {
        auto& model = f->readyModel();
        f->daemon->answer(std::string(link::setFan.name), "SMC rejected F0Md");
        model.setAllFans(0.5);
        AERLO_TRY_COMPARE(model.errorMessage(), std::optional<std::string>("SMC rejected F0Md"));
        QCOMPARE(f->sent().size(), std::size_t(1));
        // A refusal is still an answer from a working helper, so the status stays ready, unlike
        // when the helper cannot be reached.
        QCOMPARE(model.helperStatus(), FanModel::HelperStatus::ready);
    }

    // A helper that cannot be reached: the choice is kept, the text shown, and the helper checked again.
    void anUnreachableHelperIsCheckedAgain() {
        auto& model = f->readyModel();
        // Taking the helper away after the model became ready makes the send itself fail, and that
        // failure is what triggers the new check.
        f->daemon.reset();
        model.setAllFans(1);
        AERLO_TRY_COMPARE(model.helperStatus(), FanModel::HelperStatus::notInstalled);
        QVERIFY(model.errorMessage().value_or("").starts_with("Helper unavailable"));
        QCOMPARE(model.saved.manualSpeeds.size(), std::size_t(2));
    }

    void nothingHappensWhileTheHelperIsNotReady() {
        auto& model = f->readyModel();
        model.setHelperStatus(FanModel::HelperStatus::outdated);
        model.setAllFans(1);
        model.setFanSpeed(model.fans().at(0), 3000);
        model.returnToAuto();
        model.holdTemperature(50);
        // There is no event to wait for when nothing should arrive, so a fixed time gives a stray
        // command the chance to show up.
        QTest::qWait(100);
        QVERIFY(f->sent().empty());
        QVERIFY(f->log().empty());
        QVERIFY(model.saved.manualSpeeds.empty());
        QCOMPARE(model.targetTemperature(), 50.0); // stored all the same
    }

    void controlTexts() {
        const Fan fan{1, 0, 1200, 6000, 0, false};
        QCOMPARE(controlText::allFans(0.126), std::string("All fans 13%"));
        // 99.5 % rounds up to 100 but is not worded as Max, which is kept for a full share.
        QCOMPARE(controlText::allFans(0.995), std::string("All fans 100%"));
        QCOMPARE(controlText::fanSpeed(fan, 5999), std::string("Fan 2 Max"));
        // 1.1 RPM below the maximum is just too far for Max, even though it rounds to the same
        // 5999 as the line above.
        QCOMPARE(controlText::fanSpeed(fan, 5998.9), std::string("Fan 2 5999 RPM"));
        QCOMPARE(controlText::fanAuto(fan, false), std::string("Fan 2 Auto"));
        // Halves round away from zero, so 2.5 reads as 3.
        QCOMPARE(controlText::noiseLevel(2.5), std::string("Noise +3 dB"));
        QCOMPARE(controlText::savedSpeeds({{0, 2999.9}}), std::string("Saved speeds: fan 1 2999 RPM"));
    }
};

QTEST_GUILESS_MAIN(FanModelControlTest)
#include "FanModelControlTest.moc"
