#include "Platform/AtomicFile.h"
#include "Support/TemporaryDirectory.h"
#include "Widgets/ActivityFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace aerlo {
namespace {

using State = AerloActivityAttributes::ContentState;
namespace fs = std::filesystem;

struct Files {
    testing::TemporaryDirectory directory;
    fs::path folder = directory.path() / "LiveActivities";
    Date now{800000000};
    int signals = 0;
    FileActivityBackend backend{folder, [this] { ++signals; }, [this] { return now; }};

    ActivityContent content(const std::string& headline) {
        return {State{.headline = headline, .compact = "1/6"}, now.addingSeconds(180), 0};
    }
    std::vector<std::string> headlines() {
        std::vector<std::string> shown;
        for (const auto& file : activityFiles::shown(folder, now)) shown.push_back(file.content.state.headline);
        return shown;
    }
};

TEST(ActivityFiles, EachChangeReplacesTheFileAndSignals) {
    Files f;
    const AerloActivityAttributes attributes{AerloActivityAttributes::Kind::benchmark, "Thermal Benchmark"};
    const auto id = f.backend.request(attributes, f.content("Short burst"));
    EXPECT_EQ(f.signals, 1);
    const auto files = activityFiles::shown(f.folder, f.now);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].id, id);
    EXPECT_EQ(files[0].attributes, attributes);
    EXPECT_EQ(files[0].content, f.content("Short burst"));

    f.backend.update(id, f.content("Sustained work"));
    EXPECT_EQ(f.headlines(), std::vector<std::string>{"Sustained work"});
    EXPECT_EQ(f.backend.state(id), ActivityState::active);
    f.now = f.now.addingSeconds(181);
    EXPECT_EQ(f.backend.state(id), ActivityState::stale);
    EXPECT_TRUE(activityFiles::shown(f.folder, f.now)[0].isStale(f.now));

    f.backend.end(id, std::nullopt, std::nullopt);
    EXPECT_EQ(f.signals, 3);
    EXPECT_TRUE(f.headlines().empty());
    EXPECT_TRUE(fs::is_empty(f.folder));
    EXPECT_EQ(f.backend.state(id), ActivityState::ended);
    f.backend.update(id, f.content("too late"));
    EXPECT_TRUE(fs::is_empty(f.folder));
}

TEST(ActivityFiles, AFinalCardStaysUntilItsDismissalAndIsThenTakenAway) {
    Files f;
    const auto id = f.backend.request({AerloActivityAttributes::Kind::calibration, "Noise Calibration"}, f.content("Listening"));
    ActivityContent last{State{.phase = State::Phase::finished, .headline = "Noise curve ready"}, std::nullopt, 0};
    f.backend.end(id, last, f.now.addingSeconds(300));
    EXPECT_EQ(f.backend.state(id), ActivityState::ended);
    f.now = f.now.addingSeconds(299);
    EXPECT_EQ(f.headlines(), std::vector<std::string>{"Noise curve ready"});
    EXPECT_FALSE(activityFiles::shown(f.folder, f.now)[0].isStale(f.now));
    EXPECT_EQ(f.backend.activities(), std::vector<std::string>{id});
    f.now = f.now.addingSeconds(1);
    EXPECT_TRUE(f.headlines().empty());
    EXPECT_TRUE(f.backend.activities().empty());
    EXPECT_TRUE(fs::is_empty(f.folder));
}

TEST(ActivityFiles, AnEarlierRunsFilesAreListedAndBrokenOnesNeverShown) {
    Files f;
    FileActivityBackend previous(f.folder, {}, [&] { return f.now; });
    const auto left = previous.request({AerloActivityAttributes::Kind::cooling, "Cooling Down"}, f.content("On target"));
    const std::string broken = "0D5C2A8E-7B6F-4C3A-9E1D-2F4B6A8C0E13";
    writeFileAtomically(f.folder / (broken + ".json"), "{\"id\":");
    writeFileAtomically(f.folder / "notes.json", "{}");

    EXPECT_EQ(f.headlines(), std::vector<std::string>{"On target"});
    auto listed = f.backend.activities();
    std::sort(listed.begin(), listed.end());
    auto expected = std::vector<std::string>{left, broken};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    for (const auto& id : listed) f.backend.end(id, std::nullopt, std::nullopt);
    EXPECT_EQ(fs::directory_iterator(f.folder)->path().filename(), "notes.json");
    // An id that is no file name of ours reaches nothing outside the folder.
    f.backend.end("../notes", std::nullopt, std::nullopt);
    EXPECT_TRUE(fs::exists(f.folder / "notes.json"));
}

TEST(ActivityFiles, AFileTakenAwayFromOutsideReadsAsEndedAndAnUnwritableFolderRefusesTheStart) {
    Files f;
    const auto id = f.backend.request({AerloActivityAttributes::Kind::cooling, "Cooling Down"}, f.content("On target"));
    fs::remove(f.folder / (id + ".json"));
    EXPECT_EQ(f.backend.state(id), ActivityState::ended);

    std::ofstream(f.directory.path() / "file") << "not a folder";
    FileActivityBackend blocked(f.directory.path() / "file" / "LiveActivities", {});
    EXPECT_THROW(blocked.request({AerloActivityAttributes::Kind::cooling, "Cooling Down"}, f.content("x")),
                 ActivityRequestError);
}

} // namespace
} // namespace aerlo
