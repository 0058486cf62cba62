/*
 * Drives a SensorReader pass by pass and checks the snapshot each pass returns, the requests it
 * makes of the controller and what it hands to its learners. The earlier tests run it on a
 * SimulatedMac or a FakeSmc alone. The later ones share a fixture whose recording learners answer
 * with values the test sets and count what they are asked to do. Passes and learner calls go
 * through the reader's queue, so a test waits on a snapshot's future or a synchronous save before
 * it reads a result. The first pass on a reachable controller yields fans only, so checks on
 * temperatures need a second one.
 */
#include "Platform/UserDefaults.h"
#include "Sensing/SMC.h"
#include "Sensing/SensorReader.h"
#include "Support/FakeSmc.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedMac.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <map>

namespace aerlo {
namespace {

using testing::FakeSmc;
using testing::SimulatedMac;
using S = TemperatureSource;

// A pass given this setting reaches the usage learner; a pass given none does not, which several
// tests below rely on.
const WorkloadSetting afternoonOnMains{WorkloadSetting::TimeOfDay::afternoon, false, true, false};

// A clock the test moves: uptime and wall clock advance together, as they do while the Mac is awake.
struct TestClock {
    double seconds = 1000;
    // Both lambdas capture this clock by address, so it must outlive the reader and stay where it
    // is. Install it before the reader is built from the services.
    void install(SensorReader::Services& services) {
        services.uptime = [this] { return seconds; };
        // The fixed offset keeps the wall clock distinct from uptime while both advance by the
        // same amount.
        services.now = [this] { return Date{700'000'000 + seconds}; };
    }
};

// Blocks until the pass is done, so consecutive calls are consecutive passes. The defaults name no
// frontmost app and no setting, which keeps the usage learner out of the pass.
SensorReader::Snapshot take(SensorReader& reader, std::optional<WorkloadSetting> setting = std::nullopt,
                            bool profileSensors = false) {
    return reader.snapshot(std::nullopt, setting, profileSensors).get();
}

TEST(SensorReader, TheFirstPassHasFansAndTheNextAddsTemperatures) {
    SimulatedMac mac({.machine = "mac15-6"});
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    SensorReader reader({.transport = &mac.transport(), .defaults = &defaults});

    const auto first = take(reader);
    EXPECT_EQ(first.error, std::nullopt);
    ASSERT_EQ(first.fans.size(), 2u);
    EXPECT_EQ(first.fans[1].id, 1);
    EXPECT_LT(first.fans[0].minimum, first.fans[0].maximum);
    EXPECT_FALSE(first.fans[0].isManual);
    EXPECT_TRUE(first.temperatures.empty());
    EXPECT_EQ(first.sensors, nullptr);
    EXPECT_EQ(first.overall, std::nullopt);

    const auto second = take(reader);
    ASSERT_TRUE(second.sensors);
    EXPECT_EQ(second.sensors->family, ChipFamily::m3);
    for (S source : {S::overall, S::cpu, S::gpu, S::battery, S::ssd}) EXPECT_TRUE(second.temperatures.count(source));
    EXPECT_EQ(second.cpuTemperature, second.temperatures.at(S::cpu));
    ASSERT_TRUE(second.overall);
    // The overall entry among the temperatures is the estimate's own figure, not a separate
    // reading, so the two must be exactly equal.
    EXPECT_EQ(second.temperatures.at(S::overall), second.overall->celsius);
    EXPECT_TRUE(second.hasPowerTelemetry);
    EXPECT_EQ(second.fans.size(), 2u);

    // Once the keys are known, a pass reads them all in one exchange.
    take(reader);
    // The count starts after a third pass, so requests made only while the keys were being found
    // are not charged to the five passes measured here.
    const auto before = mac.exchangesOfThisProcess();
    for (int pass = 0; pass < 5; ++pass) take(reader);
    EXPECT_EQ(mac.exchangesOfThisProcess() - before, 5u);
}

// The pass that takes a sensor-profile sample reads the keys the pass itself does not in one more exchange, not
// in a call each.
TEST(SensorReader, APassThatSamplesTheSensorProfileTakesOneMoreExchange) {
    SimulatedMac mac({.machine = "mac15-6"});
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    TestClock clock;
    std::uint64_t idleTicks = 0;
    // The counters are cumulative. Each call adds 100 to one of them and leaves the rest at zero,
    // so the difference between two calls is nothing but idle time. The lambda holds idleTicks by
    // reference, which is why that is declared before the reader.
    const auto idleUse = [&idleTicks] { return std::optional(CpuLoadTicks{0, 0, idleTicks += 100, 0}); };
    SensorReader::Services services{.transport = &mac.transport(), .defaults = &defaults, .loadTicks = idleUse};
    clock.install(services);
    SensorReader reader(services);

    take(reader);
    take(reader); // the keys are known from here
    std::optional<SensorProfile> profile;
    // Sixty passes of 1.5 s cover 90 s of idle use, and the loop ends at the first pass that
    // delivers a profile.
    for (int passes = 0; passes < 60 && !profile; ++passes) {
        clock.seconds += 1.5;
        const auto before = mac.exchangesOfThisProcess();
        profile = take(reader, std::nullopt, true).sensorProfile;
        // The profile is assigned before this check, so its presence tells which case applies: two
        // exchanges for the pass that sampled, one for a pass that did not.
        EXPECT_EQ(mac.exchangesOfThisProcess() - before, profile ? 2u : 1u) << "pass " << passes;
    }
    ASSERT_TRUE(profile) << "no idle sample in a minute and a half of idle use";
    EXPECT_GT(profile->keys.size(), 30u);
}

TEST(SensorReader, PassesFollowTheWorkloadAndFeedTheCoolingLearner) {
    SimulatedMac mac({.machine = "mac15-6"});
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    TestClock clock;
    SensorReader::Services services{.transport = &mac.transport(), .defaults = &defaults};
    clock.install(services);
    SensorReader reader(services);

    // The simulated Mac and the reader's clock move by the same 1.5 s, so the temperature changes
    // the reader sees fit the time it believes has passed.
    auto pass = [&] {
        mac.step(1.5);
        clock.seconds += 1.5;
        return take(reader, afternoonOnMains);
    };
    SensorReader::Snapshot idle;
    // Forty passes are 60 s at rest and the 160 after the change are 240 s under load. Only the
    // last snapshot of each phase is kept, when temperatures have had time to move.
    for (int i = 0; i < 40; ++i) idle = pass();
    mac.setWorkload(1.0, 0.6);
    SensorReader::Snapshot busy;
    for (int i = 0; i < 160; ++i) busy = pass();

    // Stops the test here if either estimate is missing, because the lines below dereference both.
    ASSERT_TRUE(idle.overall && busy.overall);
    EXPECT_GT(*busy.cpuTemperature, *idle.cpuTemperature + 15);
    EXPECT_GT(busy.temperatures.at(S::gpu), idle.temperatures.at(S::gpu) + 5);
    EXPECT_GT(busy.overall->celsius, idle.overall->celsius + 2);
    EXPECT_GT(*busy.overall->power, *idle.overall->power + 10);
    EXPECT_GT(busy.fans[0].actual, idle.fans[0].actual);

    ASSERT_TRUE(busy.cooling && !busy.cooling->empty());
    const auto& cooling = *busy.cooling;
    // Strictly ascending sources also rule out two models for the same source.
    for (std::size_t i = 1; i < cooling.size(); ++i) EXPECT_LT(cooling[i - 1].source, cooling[i].source);
    EXPECT_EQ(cooling.front().source, int(S::overall));
    for (const auto& model : cooling) EXPECT_GT(model.samples, 20) << model.source;
}

TEST(SensorReader, AnSmcThatCannotBeOpenedGivesTheSnapshotsErrorAndIsTriedAgain) {
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    // Names a socket in an empty folder, so the first open has nothing to connect to.
    testing::ScopedEnvironment nowhere("AERLO_SMC_SOCKET", (folder / "absent.sock").string());
    SocketSmcTransport transport; // follows AERLO_SMC_SOCKET at every open
    SensorReader reader({.transport = &transport, .defaults = &defaults});

    const auto failed = take(reader, afternoonOnMains);
    EXPECT_EQ(failed.error, std::string(SMCError::serviceNotFound().what()));
    // Comparing the whole snapshot shows that a failed open fills in nothing but the error and the
    // flag, although the pass was given a setting.
    EXPECT_EQ(failed, (SensorReader::Snapshot{.error = failed.error, .smcUnreachable = true}));

    // The transport looks up its socket again at the next open, so starting this Mac is enough for
    // the existing reader to reach it.
    auto mac = std::make_unique<SimulatedMac>(SimulatedMac::Options{.machine = "mac16-10"});
    const auto opened = take(reader);
    EXPECT_EQ(opened.error, std::nullopt);
    EXPECT_FALSE(opened.smcUnreachable);
    EXPECT_EQ(opened.fans.size(), 1u);
    // The failed attempt did not count as the first pass: the fans came with the pass that opened
    // the controller and the estimate comes with the one after it.
    EXPECT_TRUE(take(reader).overall);

    // Once open, a controller that stops answering leaves the pass empty with the reason, so it does not read
    // as a Mac without fans; when it answers again the same reader carries on.
    mac->fault("serviceAbsent");
    const auto silent = take(reader);
    ASSERT_TRUE(silent.error);
    // Only the start of the message is compared. It names FNum, the key that holds the number of
    // fans.
    EXPECT_TRUE(silent.error->starts_with("Lost contact with the SMC: SMC call for FNum failed")) << *silent.error;
    EXPECT_TRUE(silent.fans.empty());
    EXPECT_TRUE(silent.smcUnreachable);
    EXPECT_TRUE(silent.temperatures.empty());
    EXPECT_FALSE(silent.hasPowerTelemetry);
    // The last argument lifts the fault set above.
    mac->fault("serviceAbsent", {}, false);
    const auto back = take(reader);
    EXPECT_EQ(back.error, std::nullopt);
    EXPECT_FALSE(back.smcUnreachable);
    EXPECT_EQ(back.fans.size(), 1u);
}

// Six fans each show one case. Those that cannot be used are left out, and the others keep their
// own numbers instead of closing the gaps.
TEST(SensorReader, FansReadWholeOrNotAtAll) {
    FakeSmc smc;
    smc.setNumber("FNum", "ui8 ", 6);
    // The actual speed is 2000 plus the fan's number, so a value taken from the wrong fan would
    // show in the result. A target or mode passed as nullopt leaves that key off the controller
    // altogether.
    auto fan = [&](int i, std::optional<double> target, std::optional<double> mode, double minimum = 1000,
                   double maximum = 5000) {
        const std::string prefix = "F" + std::to_string(i);
        smc.setNumber(prefix + "Ac", "flt ", 2000 + i);
        smc.setNumber(prefix + "Mn", "flt ", minimum);
        smc.setNumber(prefix + "Mx", "flt ", maximum);
        if (target) smc.setNumber(prefix + "Tg", "flt ", *target);
        if (mode) smc.setNumber(prefix + "Md", "ui8 ", *mode);
    };
    fan(0, 2500, 1);
    fan(1, 2500, 1, 1500, 1500); // no range
    fan(2, std::nullopt, 2);     // no target: the actual speed stands in
    fan(3, 2500, 1);
    smc.failReads("F3Ac", SMCResult::keyNotReadable);
    fan(4, 2400, std::nullopt);  // no mode key
    fan(5, 2600, 0);
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    SensorReader reader({.transport = &smc.transport(), .defaults = &defaults});

    // Fans 1 and 3 are missing: one has equal minimum and maximum, the other an actual speed that
    // does not read. Only mode 1 counts as manual, so mode 2, mode 0 and a missing mode key all
    // give false. Fan 2 reports its actual 2002 as its target.
    EXPECT_EQ(take(reader).fans, (std::vector<Fan>{{0, 2000, 1000, 5000, 2500, true},
                                                   {2, 2002, 1000, 5000, 2002, false},
                                                   {4, 2004, 1000, 5000, 2400, false},
                                                   {5, 2005, 1000, 5000, 2600, false}}));
    // A fan drops out at its first key that does not read: nothing after it is asked.
    for (const char* key : {"F3Mn", "F3Mx", "F3Tg", "F3Md", "F1Tg", "F1Md"})
        EXPECT_EQ(smc.count(SMCCommand::readKey, key), 0) << key;
}

// Learners that record what the reader gives them and report what the test sets.
struct RecordingTraces : TraceLearning {
    // Records the arguments of each call, so a test can check both how many passes arrived and
    // what came with them.
    void ingest(const PassReadings& readings, std::optional<double> holdTarget, bool duringBenchmark) override {
        ingested.push_back({readings, holdTarget, duringBenchmark});
    }
    // Follows the recorded passes, so the trace count in a snapshot shows whether that pass was
    // ingested before the count was taken.
    int count() const override { return int(ingested.size()); }
    // Set by the test and independent of what was ingested, so a save threshold can be reached
    // without running that many passes.
    int added() const override { return addedCount; }
    // Counts the attempt whether or not it succeeds, which lets a test tell a repeated write from
    // one that was never tried.
    bool save() override {
        ++saves;
        return saveSucceeds;
    }
    // Leaves addedCount and the recorded passes alone, so a test that needs the figure to start
    // over sets it itself.
    void reset() override { ++resets; }

    struct Ingest {
        PassReadings readings;
        std::optional<double> holdTarget;
        bool duringBenchmark;
    };
    std::vector<Ingest> ingested;
    int addedCount = 0;
    int saves = 0;
    int resets = 0;
    bool saveSucceeds = true;
};

// Answers each pass with the same prepared report and keeps what it was given. Its fields have no
// lock, so a test reads them only after a future or a synchronous save has returned.
struct RecordingUsage : UsageLearning {
    Report observe(const Pass& pass) override {
        passes.push_back(pass);
        return report;
    }
    // Replaces the earlier list, and returns a number the test picks for the notes found on disk,
    // whatever the entries are.
    int load(const std::vector<WorkloadPredictor::Entry>& entries) override {
        loaded = entries;
        return restoredNotes;
    }
    void reset() override { ++resets; }
    int addedSamples() const override { return samples; }
    bool saveSamples() override { return counted(sampleSaves); }
    int addedSurgeNotes() const override { return notes; }
    bool saveSurgeNotes() override { return counted(noteSaves); }
    bool savePattern() override { return counted(patternSaves); }
    std::vector<SurgeNote> surgeNotes() const override { return held; }
    // Gives back the loaded entries as activities, so the workloads named in a snapshot can be
    // compared with the list passed to loadLearning.
    UsageFacts facts() const override {
        UsageFacts facts;
        for (const auto& entry : loaded) facts.activities.push_back({entry});
        return facts;
    }
    void setSurgeModel(std::shared_ptr<const SurgeModel> model) override { installed.push_back(std::move(model)); }

    // Takes the counter by reference so the three save methods share one success flag while their
    // attempts are counted apart.
    bool counted(int& saves) {
        ++saves;
        return saveSucceeds;
    }

    std::vector<Pass> passes;
    Report report;
    std::vector<SurgeNote> held;
    std::vector<std::shared_ptr<const SurgeModel>> installed;
    std::vector<WorkloadPredictor::Entry> loaded;
    int restoredNotes = 0;
    int resets = 0;
    int samples = 0;
    int notes = 0;
    int sampleSaves = 0;
    int noteSaves = 0;
    int patternSaves = 0;
    bool saveSucceeds = true;
};

// A reader on a small fake controller with recording learners; its second pass has sensors.
class ReaderWithLearners : public ::testing::Test {
protected:
    // Sets up one fan, two temperatures and a power reading. The fan gets no target or mode key,
    // so its target falls back to the actual speed and it is not manual.
    ReaderWithLearners() {
        smc.setNumber("#KEY", "ui32", 0);
        smc.setNumber("FNum", "ui8 ", 1);
        smc.setNumber("F0Ac", "flt ", 2000);
        smc.setNumber("F0Mn", "flt ", 1000);
        smc.setNumber("F0Mx", "flt ", 5000);
        smc.setNumber("Tp01", "flt ", 55);
        smc.setNumber("TB0T", "sp78", 31);
        smc.setNumber("PSTR", "flt ", 18);
        smc.setNumber("#KEY", "ui32", 7);
        SensorReader::Services services{.transport = &smc.transport(),
                                        .defaults = &defaults,
                                        .chipFamily = [] { return ChipFamily::m2; },
                                        .loadTicks = [this] { return std::optional(CpuLoadTicks{0, 0, idleTicks += 100, 0}); },
                                        .usage = usage,
                                        .traces = traces};
        clock.install(services);
        reader = std::make_unique<SensorReader>(services);
        // Uses up the pass that has only fans. It has no setting and no temperatures, and neither
        // learner records it, so a test's own first pass is the first entry in both records.
        take(*reader);
    }

    // Moves the clock before the pass, so the pass sees the new time and no two passes made
    // through here share a timestamp.
    SensorReader::Snapshot pass(std::optional<WorkloadSetting> setting = afternoonOnMains, bool profileSensors = false) {
        clock.seconds += 1.5;
        return take(*reader, setting, profileSensors);
    }
    // Waits for everything queued so far.
    void drain() { reader->snapshot(std::nullopt, std::nullopt, false).get(); }

    // Declared before the defaults because their file lies in this folder: it has to exist first
    // and be removed last.
    testing::TemporaryDirectory folder;
    UserDefaults defaults{folder / "defaults.json"};
    FakeSmc smc;
    TestClock clock;
    std::uint64_t idleTicks = 0;
    // Shared with the reader, so the test can change answers and read records while the reader
    // holds the same object.
    std::shared_ptr<RecordingUsage> usage = std::make_shared<RecordingUsage>();
    std::shared_ptr<RecordingTraces> traces = std::make_shared<RecordingTraces>();
    // Declared last so that it is destroyed first, while the controller, clock, counter and
    // defaults it uses still exist.
    std::unique_ptr<SensorReader> reader;
};

TEST_F(ReaderWithLearners, APassReadsEachKeyOnce) {
    pass();
    // Marks where the measured pass begins. The pass before it finds the sensors, so those
    // one-time requests fall outside the count.
    const std::size_t before = smc.requests().size();
    pass(afternoonOnMains, true); // every part of the pass, the sensor profile too
    std::map<std::uint32_t, int> reads;
    for (std::size_t i = before; i < smc.requests().size(); ++i)
        if (smc.requests()[i].data8 == SMCCommand::readKey) ++reads[smc.requests()[i].key];
    EXPECT_EQ(reads.size(), 7u); // FNum, the fan's speed and range, two temperatures, PSTR
    for (const auto& [key, count] : reads) EXPECT_EQ(count, 1) << FakeSmc::text(key);
}

TEST_F(ReaderWithLearners, TheLearnersGetThePassAndTheFlagsSetBeforeIt) {
    usage->report.forecast = WorkloadForecast{35, 0.6, "Xcode"};
    usage->report.workloadSamples = 12;
    usage->report.surgeNotes = 4;
    usage->report.surging = true;
    usage->report.surge = SurgeForecast{.checkpoint = 45, .mean15 = 41, .process = "clang"};
    // These three calls come before the snapshot in the queue, so they already apply to it.
    reader->setFansSetByAerlo(true);
    reader->setHoldTarget(70.0);
    reader->setPatternAllowed(true);
    // Called directly because the fixture's helper passes no frontmost app. The clock therefore
    // stays at its starting value.
    const auto snapshot = reader->snapshot("Safari", afternoonOnMains, false).get();

    ASSERT_EQ(usage->passes.size(), 1u);
    const auto& given = usage->passes[0];
    EXPECT_EQ(given.frontmost, "Safari");
    EXPECT_EQ(given.setting, afternoonOnMains);
    EXPECT_TRUE(given.patternAllowed);
    EXPECT_EQ(given.readings.power, 18);
    // The learner's readings are keyed by the source's integer value, so the snapshot's map goes
    // through the same conversion before the two are compared.
    EXPECT_EQ(given.readings.temperatures, usageReadings({snapshot.temperatures}).temperatures);
    EXPECT_TRUE(given.readings.temperatures.count(int(S::overall)));
    EXPECT_TRUE(given.readings.fansSetByAerlo);
    // The fan turns at 2000 in a range of 1000 to 5000, so its level is (2000 - 1000) / (5000 -
    // 1000) = 0.25.
    EXPECT_EQ(given.readings.meanFanLevel, 0.25);
    EXPECT_EQ(given.readings.uptime, clock.seconds);
    EXPECT_EQ(snapshot.forecast, usage->report.forecast);
    EXPECT_EQ(snapshot.workloadSamples, 12);
    EXPECT_EQ(snapshot.surgeNotes, 4);
    EXPECT_TRUE(snapshot.surging);
    EXPECT_EQ(snapshot.surge, usage->report.surge);

    ASSERT_EQ(traces->ingested.size(), 1u);
    EXPECT_EQ(traces->ingested[0].holdTarget, 70.0);
    EXPECT_FALSE(traces->ingested[0].duringBenchmark);
    EXPECT_EQ(snapshot.traceCount, 1);
}

TEST_F(ReaderWithLearners, HandsOutTheSurgeNotesAndInstallsASurgeModelOnItsQueue) {
    usage->held.resize(3);
    EXPECT_EQ(reader->surgeNotes().get().size(), 3u);
    // An opaque stand-in: the reader only hands the model on.
    const auto model = std::shared_ptr<const SurgeModel>(std::shared_ptr<int>(), reinterpret_cast<const SurgeModel*>(8));
    // The pointer is not null but owns nothing and points at no object. It may be passed around
    // and compared, never dereferenced.
    reader->setSurgeModel(model);
    pass();
    ASSERT_EQ(usage->installed.size(), 1u);
    EXPECT_EQ(usage->installed[0], model);
}

// The activities they hold are still named: the model saves the list a pass names.
TEST_F(ReaderWithLearners, WorkloadLearnersSitOutABenchmarkAndPassesWithoutSetting) {
    const std::vector<WorkloadPredictor::Entry> held{{.key = "busy:Xcode"}};
    reader->loadLearning(held);
    usage->report.workloadSamples = 12;
    usage->report.surging = true;
    reader->setBenchmarkActive(true);
    const auto during = pass();
    EXPECT_TRUE(usage->passes.empty());
    // The prepared report says 12, but the learner was not asked, so the snapshot keeps its
    // default of 0.
    EXPECT_EQ(during.workloadSamples, 0);
    EXPECT_EQ(during.workloads, held);
    EXPECT_FALSE(during.surging);
    EXPECT_FALSE(during.temperatures.empty());
    // Trace learning still gets the benchmark pass, marked as such, while the usage learner is
    // skipped.
    ASSERT_EQ(traces->ingested.size(), 1u);
    EXPECT_TRUE(traces->ingested[0].duringBenchmark);

    reader->setBenchmarkActive(false);
    // With the benchmark over, the missing setting alone is enough to keep the usage learner out.
    EXPECT_EQ(pass(std::nullopt).workloads, held);
    EXPECT_TRUE(usage->passes.empty());
    EXPECT_EQ(pass().workloadSamples, 12);
}

TEST_F(ReaderWithLearners, CountsEverySurgeNoteOnceAcrossLoadsAndResets) {
    // The stored total of 5 exceeds the 3 notes restored, so counting goes on from 5. Two new
    // notes make 7, a second pass with the same two adds nothing, and a third note makes 8.
    defaults.set("surgeNotesTotal", 5);
    usage->restoredNotes = 3;
    reader->loadLearning({WorkloadPredictor::Entry{.key = "busy:Xcode"}});
    usage->notes = 2;
    EXPECT_EQ(pass().surgeTotal, 7);
    EXPECT_EQ(pass().surgeTotal, 7);
    usage->notes = 3;
    EXPECT_EQ(pass().surgeTotal, 8);
    ASSERT_EQ(usage->loaded.size(), 1u);
    EXPECT_EQ(usage->loaded[0].key, "busy:Xcode");

    usage->restoredNotes = 9; // more notes on disk than the stored total knows of
    // A freshly loaded learner has added nothing yet. With 9 notes restored against a total of 8,
    // the larger number wins.
    usage->notes = 0;
    reader->loadLearning({});
    EXPECT_EQ(pass().surgeTotal, 9);

    reader->resetUsage();
    // The reset is only queued, so its effects are checked after waiting for it.
    drain();
    EXPECT_EQ(usage->resets, 1);
    EXPECT_FALSE(defaults.contains("surgeNotesTotal"));
    EXPECT_EQ(pass().surgeTotal, 0);
    reader->saveLearning(true);
    EXPECT_EQ(defaults.integer("surgeNotesTotal"), 0);
}

// An ordinary save writes a part only once enough has changed: 10 pattern changes, 60 traces, 3
// surge notes or 20 samples. The first round stays one below each of these and the second reaches
// them exactly.
TEST_F(ReaderWithLearners, SavesWhatChangedEnoughOrWithSyncWhateverChanged) {
    struct Counts {
        int pattern, traces, notes, samples;
        bool operator==(const Counts&) const = default;
    };
    auto saves = [&] { return Counts{usage->patternSaves, traces->saves, usage->noteSaves, usage->sampleSaves}; };

    usage->report.patternChanges = 9;
    traces->addedCount = 59;
    usage->notes = 2;
    usage->samples = 19;
    pass();
    usage->report.patternChanges = 0;
    reader->saveLearning(false);
    drain();
    EXPECT_EQ(saves(), (Counts{0, 0, 0, 0}));
    // The running total is stored even though the notes themselves were too few to be written.
    EXPECT_EQ(defaults.integer("surgeNotesTotal"), 2);

    // Pattern changes add up over passes: the 9 reported earlier and this 1 make 10. The other
    // three figures are totals, compared with what the last save covered.
    usage->report.patternChanges = 1;
    pass();
    traces->addedCount = 60;
    usage->notes = 3;
    usage->samples = 20;
    reader->saveLearning(false);
    drain();
    EXPECT_EQ(saves(), (Counts{1, 1, 1, 1}));
    reader->saveLearning(false);
    drain();
    EXPECT_EQ(saves(), (Counts{1, 1, 1, 1})); // nothing new

    usage->report.patternChanges = 1;
    pass();
    // Each total is one above what was saved, far below its threshold, yet a synchronous save
    // writes all four. It has finished when it returns, so no wait is needed.
    traces->addedCount = 61;
    usage->notes = 4;
    usage->samples = 21;
    reader->saveLearning(true);
    EXPECT_EQ(saves(), (Counts{2, 2, 2, 2}));
}

TEST_F(ReaderWithLearners, AFailedWriteIsTriedAgainAtTheNextSave) {
    // All four figures sit exactly at their thresholds, so one ordinary save tries each file.
    traces->addedCount = 60;
    usage->notes = 3;
    usage->samples = 20;
    usage->report.patternChanges = 10;
    pass();
    usage->saveSucceeds = false;
    traces->saveSucceeds = false;
    reader->saveLearning(false);
    // The wait has to come before the flags are switched back, or the queued save could run late
    // and succeed.
    drain();
    EXPECT_EQ(usage->sampleSaves, 1);

    // Nothing new since, yet every file is still unwritten.
    usage->saveSucceeds = true;
    traces->saveSucceeds = true;
    reader->saveLearning(false);
    drain();
    EXPECT_EQ(usage->patternSaves, 2);
    EXPECT_EQ(traces->saves, 2);
    EXPECT_EQ(usage->noteSaves, 2);
    EXPECT_EQ(usage->sampleSaves, 2);

    reader->saveLearning(true);
    EXPECT_EQ(usage->sampleSaves, 2); // written now: nothing left to write
}

TEST_F(ReaderWithLearners, ResettingThermalLearningForgetsModelsAndTraces) {
    ThermalProfile profile;
    profile.formFactor = std::string(ThermalProfile::desktop);
    // A single model that the passes below have no reason to touch makes it plain that the list
    // came from the profile and was not learned here.
    profile.cooling = std::vector<CoolingModel>{CoolingModel(S::battery)};
    reader->setThermalProfile(profile);
    const auto adopted = pass().cooling;
    ASSERT_TRUE(adopted);
    EXPECT_EQ(adopted->size(), 1u);
    EXPECT_EQ(pass().cooling, adopted) << "passes that learn nothing hand on the same list";

    traces->addedCount = 80;
    reader->resetThermal();
    drain();
    EXPECT_EQ(traces->resets, 1);
    // After a reset the list is present but empty, which is not the same as no list at all.
    EXPECT_TRUE(pass().cooling->empty());
    traces->addedCount = 1; // saved count starts again from nothing
    reader->saveLearning(true);
    EXPECT_EQ(traces->saves, 1);
}

TEST_F(ReaderWithLearners, TheSensorProfileComesOnlyWhenAskedAndWhenItChanged) {
    // Ninety seconds of idle use without asking must neither deliver a profile nor store one.
    for (int i = 0; i < 60; ++i) EXPECT_EQ(pass(afternoonOnMains, false).sensorProfile, std::nullopt);
    EXPECT_FALSE(defaults.contains("sensorProfile"));

    std::optional<SensorProfile> profile;
    int passes = 0;
    // The count includes the pass that delivers the profile. At 1.5 s each, 40 passes make up the
    // 60 s of idle use, and the passes made before without asking do not shorten that.
    for (; passes < 60 && !profile; ++passes) profile = pass(afternoonOnMains, true).sensorProfile;
    ASSERT_TRUE(profile) << "no idle sample after " << passes << " passes";
    EXPECT_GE(passes, 40); // a minute of idle use comes first
    EXPECT_EQ(profile->idleSamples, 1);
    EXPECT_EQ(profile->keys.at("Tp01").idle, 55);
    // The profile is already stored in the defaults when the snapshot carries it.
    EXPECT_EQ(SensorProfile::load(defaults), *profile);
    // Asking again right away gives nothing, since no new sample has changed the profile.
    EXPECT_EQ(pass(afternoonOnMains, true).sensorProfile, std::nullopt);
}

} // namespace
} // namespace aerlo
