// The Thermal Benchmark in the model: when it may start, its steps after each helper read in virtual time, the
// setups it puts in force, its end in a stored verdict or a stop reason, and the log lines.
#include "BenchmarkBench.h"
#include "Helper/HelperProtocol.h"
#include "Model/SettingsKeys.h"
#include "Support/EventWait.h"

#include <QTest>

using namespace aerlo;
using namespace aerlo::testing;

class FanModelBenchmarkTest : public QObject {
    Q_OBJECT

private slots:
    // A pass that waits on a slow helper for longer than the load's watchdog allows between demands still keeps
    // the load fed, on the real clock, until the run ends.
    void aPassWaitingOnTheHelperKeepsTheLoadFed() {
        Bench b;
        b.model().startBenchmark(BenchmarkVerdict::Kind::quick);
        QVERIFY(b.model().benchmark());
        b.f.daemon->hold(std::string(link::getControlTelemetry.name));
        auto waiting = b.model().stepBenchmark();
        const int before = b.load->demands;
        // Fed twice while the pass still waits: counted as they come, not in a fixed time.
        AERLO_TRY_VERIFY2(b.load->demands >= before + 2, "fed while the pass waits");
        QVERIFY(!waiting.isReady());
        b.model().stopBenchmark();
        QTest::qWait(2500);
        const int after = b.load->demands;
        QTest::qWait(2500);
        QCOMPARE(b.load->demands, after);
    }

    void startNeedsTheHelperReadyATargetHeldNoRunAndACPower() {
        struct Case {
            const char* name;
            std::function<void(Bench&)> spoil;
        };
        const Case cases[] = {
            {"on battery", [](Bench& b) { b.pluggedIn = false; }},
            {"no target held", [](Bench& b) { b.model().setIsHoldingTemperature(false); }},
            {"helper not ready", [](Bench& b) { b.model().setHelperStatus(FanModel::HelperStatus::needsApproval); }},
        };
        for (const auto& c : cases) {
            Bench b;
            QVERIFY(b.model().canStartBenchmark());
            c.spoil(b);
            QVERIFY2(!b.model().canStartBenchmark(), c.name);
            b.model().startBenchmark(BenchmarkVerdict::Kind::quick);
            QVERIFY2(!b.model().benchmark(), c.name);
            QVERIFY(b.f.log().empty());
        }
        Bench b;
        b.model().startBenchmark(BenchmarkVerdict::Kind::comprehensive);
        const auto first = b.model().benchmark();
        QVERIFY(first);
        QVERIFY(!b.model().canStartBenchmark());
        b.model().startBenchmark(BenchmarkVerdict::Kind::quick); // one at a time
        QCOMPARE(b.model().benchmark(), first);
        QCOMPARE(b.f.log(), std::vector<std::string>{"plus: Thermal Benchmark started (comprehensive)"});
    }

    void aFinishedRunStoresItsVerdictInTheEvidenceAndLogsItsGates() {
        Bench b;
        auto earlier = PlusEvidence::initial();
        earlier.level = 2;
        earlier.timings = {3, 4};
        earlier.context = "1:older plant";
        b.model().setPlusEvidence(earlier);
        b.model().setBenchmarkStatus(std::string("stopped"));
        b.model().startBenchmark(BenchmarkVerdict::Kind::quick);
        QCOMPARE(b.model().benchmarkStatus(), std::nullopt);
        std::vector<std::string> setups;
        while (b.model().benchmark()) {
            const auto& runner = *b.model().benchmark();
            const bool cooling = runner.phase() == ThermalBenchmarkRunner::Phase::cooling;
            // Under "11" the learned cooling is in force whatever the stored switch says.
            if (b.model().benchmarkSetup && (setups.empty() || setups.back() != *b.model().benchmarkSetup)) {
                setups.push_back(*b.model().benchmarkSetup);
                QCOMPARE(b.model().plusCycle.lastPlanAt, distantPast); // a new setup plans at once
            }
            b.model().plusCycle.lastPlanAt = Date::now();
            QCOMPARE(b.model().effectiveFeatureSetting(FanModel::FeatureSwitch::usesLearnedCooling),
                     b.model().benchmarkSetup == "11");
            b.step(cooling ? 60.0 : 72.0 + 1.5 * b.load->cpu);
            QVERIFY(b.uptime < 1000 + 4 * 3600);
        }
        QCOMPARE(setups, (std::vector<std::string>{"00", "11", "00", "11", "00", "11", "00"}));
        QVERIFY(b.load->halted);
        QVERIFY(!b.model().benchmarkSetup);
        QCOMPARE(b.model().benchmarkStatus(), std::nullopt);
        QCOMPARE(b.f.log(), (std::vector<std::string>{"plus: Thermal Benchmark started (quick)",
                                                       "plus: Thermal Benchmark finished: C false, D false, E -, F true"}));
        const auto verdict = b.model().benchmarkVerdict();
        QVERIFY(verdict);
        QCOMPARE(verdict->runs.size(), std::size_t(12));
        QCOMPARE(verdict->outcome, std::optional(BenchmarkVerdict::Outcome::notExercised));
        // The ledger is refreshed for the plant the run used (none learned here): an evidence level earned under
        // another plant does not carry over; what is not tied to the plant stays.
        QCOMPARE(verdict->context, std::optional<std::string>("1:none"));
        const auto evidence = b.f.models.defaults().value("plusEvidence");
        QCOMPARE((*evidence)["context"].get<std::string>(), std::string("1:none"));
        QCOMPARE((*evidence)["level"].get<int>(), 0);
        QCOMPARE(b.model().plusEvidence().timings, (std::vector<double>{3, 4}));
        QCOMPARE(b.f.models.relaunched()->benchmarkVerdict(), verdict);
    }

    void aRunEndsWithHoldEndedWhenTheHelperIsGoneAndWithItsReasonWhenStopped() {
        Bench b;
        b.model().startBenchmark(BenchmarkVerdict::Kind::quick);
        b.step(60);
        b.model().setHelperStatus(FanModel::HelperStatus::notInstalled);
        QCoro::waitFor(b.model().refresh()); // no helper calls, yet the benchmark hears of it
        QVERIFY(!b.model().benchmark());
        QVERIFY(b.load->halted);
        QCOMPARE(b.model().benchmarkStatus(), std::optional<std::string>("hold ended"));
        QCOMPARE(b.f.log().back(), std::string("plus: Thermal Benchmark stopped: hold ended"));
        QCOMPARE(b.model().benchmarkVerdict(), std::nullopt);

        Bench s;
        s.model().startBenchmark(BenchmarkVerdict::Kind::quick);
        s.model().stopBenchmark();
        QVERIFY(s.load->halted);
        s.step(60);
        QVERIFY(!s.model().benchmark());
        QCOMPARE(s.model().benchmarkStatus(), std::optional<std::string>("stopped"));
        QCOMPARE(s.f.log().back(), std::string("plus: Thermal Benchmark stopped: stopped"));
        QVERIFY(!s.f.models.defaults().value("plusEvidence"));
    }

    void aMissingTemperatureIsNoReadingUntilItStaysAway() {
        Bench b;
        b.model().startBenchmark(BenchmarkVerdict::Kind::quick);
        for (int i = 0; i < 20; ++i) b.step(std::nullopt); // 28.5 s since the first went missing
        QVERIFY(b.model().benchmark());
        QVERIFY(b.model().benchmark()->history().empty()); // never 0 °C
        b.step(std::nullopt);
        QVERIFY(!b.model().benchmark());
        QCOMPARE(b.f.log().back(), std::string("plus: Thermal Benchmark stopped: no temperature"));
    }
};

QTEST_GUILESS_MAIN(FanModelBenchmarkTest)
#include "FanModelBenchmarkTest.moc"
