#include "Machine.h"
#include "SimulatedMachine.h"
#include "Workload.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace aerlo::sim {
namespace {

TEST(Workload, TimelineHoldsEachStepAndRepeats) {
    Workload timeline = Workload::fromJson(
        {{"kind", "timeline"}, {"repeat", true}, {"steps", {{{"at", 10}, {"cpu", 0.5}}, {{"at", 0}, {"cpu", 1}}, {{"at", 20}, {"gpu", 2}}}}});
    EXPECT_EQ(timeline.activityAt(5).cpu, 1);
    EXPECT_EQ(timeline.activityAt(10).cpu, 0.5);
    EXPECT_EQ(timeline.activityAt(20).gpu, 1); // shares are clamped to 0…1
    EXPECT_EQ(timeline.activityAt(25).cpu, 1);  // the timeline started over
    Workload once = Workload::fromJson({{"kind", "timeline"}, {"steps", {{{"at", 0}, {"cpu", 1}}, {{"at", 20}, {"cpu", 0.2}}}}});
    EXPECT_EQ(once.activityAt(500).cpu, 0.2);
    EXPECT_EQ(Workload::fromArgument("constant:0.25:0.5").activityAt(0).gpu, 0.5);
}

TEST(Workload, MalformedDescriptionsAreRefused) {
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
        try {
            Machine::fromJsonText(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(SimulatedMachine, FansWithoutLoadStopAndDesktopFansNeverDo) {
    const std::string machines = std::string(std::getenv("AERLO_SOURCE_DIR")) + "/Simulator/machines/";
    SimulatedMachine laptop(Machine::load(machines + "mac15-6.json"), Workload::constant({}));
    SimulatedMachine desktop(Machine::load(machines + "mac16-10.json"), Workload::constant({}));
    laptop.advance(60);
    desktop.advance(60);
    EXPECT_EQ(laptop.state()["fans"][0]["actual"], 0.0);
    EXPECT_EQ(desktop.state()["fans"][0]["actual"], 1000.0);
}

} // namespace
} // namespace aerlo::sim
