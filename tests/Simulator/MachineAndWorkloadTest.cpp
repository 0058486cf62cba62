/*
 * Checks how the simulator turns JSON descriptions into workloads and machines, and how idle fans
 * settle. A workload is asked for its activity and front application at a given time; a machine is
 * parsed, and a simulated machine joins the two and is advanced before its state is read. Bad
 * descriptions must throw std::runtime_error, and for machines the message has to point to the
 * mistake. The tests on shipped machine files find them through AERLO_SOURCE_DIR, which has to be
 * set.
 */
#include "Machine.h"
#include "SimulatedMachine.h"
#include "Workload.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace aerlo::sim {
namespace {

TEST(Workload, TimelineHoldsEachStepAndRepeats) {
    // The steps are out of order on purpose, so they must be sorted by their start. A step applies
    // from its own time on: 5 still belongs to the step at 0, and 10 already to the next.
    Workload timeline = Workload::fromJson(
        {{"kind", "timeline"}, {"repeat", true}, {"steps", {{{"at", 10}, {"cpu", 0.5}}, {{"at", 0}, {"cpu", 1}}, {{"at", 20}, {"gpu", 2}}}}});
    EXPECT_EQ(timeline.activityAt(5).cpu, 1);
    EXPECT_EQ(timeline.activityAt(10).cpu, 0.5);
    EXPECT_EQ(timeline.activityAt(20).gpu, 1); // shares are clamped to 0…1
    EXPECT_EQ(timeline.activityAt(25).cpu, 1);  // the timeline started over
    // Without repeat the last step holds for good, here long after its start at 20.
    Workload once = Workload::fromJson({{"kind", "timeline"}, {"steps", {{{"at", 0}, {"cpu", 1}}, {{"at", 20}, {"cpu", 0.2}}}}});
    EXPECT_EQ(once.activityAt(500).cpu, 0.2);
    // The short form gives the CPU share first, then the GPU share.
    EXPECT_EQ(Workload::fromArgument("constant:0.25:0.5").activityAt(0).gpu, 0.5);
}

TEST(Workload, StepsAndConstantWorkloadsMayNameTheFrontApplication) {
    // The second step names no application, and the name from the first must not carry over: at 25
    // there is none.
    Workload timeline = Workload::fromJson(
        {{"kind", "timeline"}, {"steps", {{{"at", 0}, {"cpu", 1}, {"front", "Xcode"}}, {{"at", 20}, {"cpu", 0.2}}}}});
    EXPECT_EQ(timeline.frontAt(5), "Xcode");
    EXPECT_EQ(timeline.frontAt(25), std::nullopt);
    EXPECT_EQ(Workload::fromJson({{"kind", "constant"}, {"front", "Mail"}}).frontAt(1e6), "Mail");
    EXPECT_EQ(Workload::constant({}).frontAt(0), std::nullopt);
    // A name has to be a string, not empty, without line breaks and shorter than 256 characters.
    for (const auto& front : {nlohmann::json(3), nlohmann::json(""), nlohmann::json("two\nlines"),
                              nlohmann::json(std::string(256, 'x'))})
        EXPECT_THROW(Workload::fromJson({{"kind", "constant"}, {"front", front}}), std::runtime_error) << front;
}

TEST(Workload, MalformedDescriptionsAreRefused) {
    // In order: an unknown kind, no steps, a step without a start, a share that is no number, a
    // file that cannot be read, and an array where an object is expected.
    const nlohmann::json malformed[] = {
        {{"kind", "sometimes"}},
        {{"kind", "timeline"}, {"steps", nlohmann::json::array()}},
        {{"kind", "timeline"}, {"steps", {{{"cpu", 1}}}}},
        {{"kind", "constant"}, {"cpu", "lots"}},
        {{"kind", "timeline"}, {"path", "/nonexistent/timeline.json"}},
        nlohmann::json::array(),
    };
    for (const auto& description : malformed) EXPECT_THROW(Workload::fromJson(description), std::runtime_error) << description;
}

TEST(Machine, MistakesInAMachineFileAreNamed) {
    // Each text is complete up to its one mistake, so parsing gets that far and reports it. Only a
    // fragment of the message is compared, which leaves the rest of the wording free.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "not a JSON object"},
        {R"({"identity":{"model":"M","chip":"C","system":"S"}})", "missing \"regions\""},
        {R"({"identity":{"model":"M","chip":"C","system":"S"},"regions":{"cpu":{"capacity":1}}})", "missing \"gpu\""},
        {R"({"identity":{"model":"M","chip":"C","system":"S"},"regions":{"cpu":{"capacity":1},"gpu":{"capacity":1}},
            "links":[["cpu","lid",1]]})", "unknown region"},
        {R"({"identity":{"model":"M","chip":"C","system":"S"},"regions":{"cpu":{"capacity":1},"gpu":{"capacity":1}},
            "sensors":[{"key":"Tp01","type":"flt ","region":"cpu"},{"key":"Tp01","type":"flt ","region":"gpu"}]})", "twice"},
        {R"({"identity":{"model":"M","chip":"C","system":"S"},"regions":{"cpu":{"capacity":1},"gpu":{"capacity":1}},
            "sensors":[{"key":"Tp1","type":"flt ","region":"cpu"}]})", "four characters"},
        {R"({"identity":{"model":"M","chip":"C","system":"S"},"regions":{"cpu":{"capacity":1},"gpu":{"capacity":1}},
            "fans":[{"min":3000,"max":1000}]})", "minimum above maximum"},
    };
    for (const auto& [text, message] : cases) {
        // EXPECT_THROW would check the type alone; catching by hand gives access to the text.
        // Without the recorded failure, a file that is accepted would pass unnoticed.
        try {
            Machine::fromJsonText(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

// A machine file is taken as it ships, with one value moved outside what a Mac could have.
TEST(Machine, UnphysicalValuesAreRefusedWithTheirName) {
    const char* source = std::getenv("AERLO_SOURCE_DIR");
    // Has to stop the test, as building a std::string from a null pointer is undefined.
    ASSERT_TRUE(source) << "run through ctest";
    const auto shipped = nlohmann::json::parse(std::ifstream(std::string(source) + "/Simulator/machines/mac15-6.json"));
    // The unedited file must load first; otherwise the refusals below could have some other cause.
    ASSERT_NO_THROW(Machine::fromJsonText(shipped.dump()));
    // Each case names the place to overwrite, the value to put there and the word the error must
    // contain. A link is an array whose third entry is the conductance, so its message uses a name
    // that is not in the path.
    struct Case {
        nlohmann::json::json_pointer where;
        nlohmann::json value;
        const char* named;
    } cases[] = {
        {"/regions/cpu/capacity"_json_pointer, 1e-300, "capacity"},
        {"/regions/cpu/capacity"_json_pointer, 1e300, "capacity"},
        {"/regions/cpu/toAmbient"_json_pointer, -1, "toAmbient"},
        {"/regions/cpu/otherPower"_json_pointer, 2, "otherPower"},
        {"/ambient"_json_pointer, 1000, "ambient"},
        {"/fans/0/max"_json_pointer, 1e9, "max"},
        {"/power/cpuMax"_json_pointer, -5, "cpuMax"},
        {"/links/0/2"_json_pointer, 1e6, "conductance"},
        {"/sensors/0/noise"_json_pointer, 1e3, "noise"},
        {"/pressure/critical"_json_pointer, 1e4, "threshold"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so exactly one value is wrong at a time.
        auto edited = shipped;
        // Assigning through a pointer creates a key that is absent, so a misspelled path would add
        // a field and leave the real one untouched.
        edited[c.where] = c.value;
        try {
            Machine::fromJsonText(edited.dump());
            ADD_FAILURE() << "accepted " << c.where << " = " << c.value;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

TEST(Workload, ATimelineFileMustBeARegularFile) {
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X
    // characters.
    char folder[] = "/tmp/aerlo-workload-XXXXXX";
    // The test goes on only with a folder of its own. The pipe is removed before the folder at the
    // end, since rmdir takes only empty folders.
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string pipe = std::string(folder) + "/timeline.json";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Nobody writes to the pipe: reading it would wait for ever.
    for (const std::string& path : {pipe, std::string(folder)})
        EXPECT_THROW(Workload::fromJson({{"kind", "timeline"}, {"path", path}}), std::runtime_error) << path;
    ::unlink(pipe.c_str());
    ::rmdir(folder);
}

TEST(SimulatedMachine, FansWithoutLoadStopAndDesktopFansNeverDo) {
    const std::string machines = std::string(std::getenv("AERLO_SOURCE_DIR")) + "/Simulator/machines/";
    // Both machines get the same default workload, so the difference in the result comes from
    // their files.
    SimulatedMachine laptop(Machine::load(machines + "mac15-6.json"), Workload::constant({}));
    SimulatedMachine desktop(Machine::load(machines + "mac16-10.json"), Workload::constant({}));
    laptop.advance(60);
    desktop.advance(60);
    // The laptop fan comes to a full stop, while the desktop fan keeps turning at 1000.
    EXPECT_EQ(laptop.state()["fans"][0]["actual"], 0.0);
    EXPECT_EQ(desktop.state()["fans"][0]["actual"], 1000.0);
}

} // namespace
} // namespace aerlo::sim
