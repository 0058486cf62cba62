/*
 * Runs the file-based activity backend and the folder reader against one temporary folder.
 * Requests, updates and ends go in through the backend, which keeps a JSON file named after each
 * activity's id and signals its changes; the tests then look at the outcome through a reader,
 * through the backend's own state and list, or directly on disk. Time is a plain value the tests
 * move by hand, so staleness and dismissal need no waiting. Other tests plant broken, oversized or
 * foreign files to fix what a reading drops, cuts or passes over.
 */
#include "Platform/AtomicFile.h"
#include "Support/TemporaryDirectory.h"
#include "Widgets/ActivityFiles.h"

#include <gtest/gtest.h>

#include <fstream>

namespace aerlo {
namespace {

using State = AerloActivityAttributes::ContentState;
namespace fs = std::filesystem;

// Members initialise in the order they are declared, and each needs the ones before it: the folder
// path comes from the directory, and the backend takes the folder. The two closures hold this, so
// a Files object has to stay where it was built; a copy's backend would still count and read the
// clock in the original.
struct Files {
    testing::TemporaryDirectory directory;
    fs::path folder = directory.path() / "LiveActivities";
    Date now{800000000};
    int signals = 0;
    FileActivityBackend backend{folder, [this] { ++signals; }, [this] { return now; }};

    // The stale date is 180 seconds after the clock as it stands at the call. Two calls with the
    // same headline therefore compare equal only while the clock has not moved between them.
    ActivityContent content(const std::string& headline) {
        return {State{.headline = headline, .compact = "1/6"}, now.addingSeconds(180), 0};
    }
    // Builds a new reader for each call, so nothing decoded earlier can hide what is on disk now.
    std::vector<std::string> headlines() {
        std::vector<std::string> shown;
        for (const auto& file : ActivityFolderReader(folder).shown(now)) shown.push_back(file.content.state.headline);
        return shown;
    }
};

TEST(ActivityFiles, EachChangeReplacesTheFileAndSignals) {
    Files f;
    const AerloActivityAttributes attributes{AerloActivityAttributes::Kind::benchmark, "Thermal Benchmark"};
    const auto id = f.backend.request(attributes, f.content("Short burst"));
    EXPECT_EQ(f.signals, 1);
    const auto files = ActivityFolderReader(f.folder).shown(f.now);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].id, id);
    EXPECT_EQ(files[0].attributes, attributes);
    // Rebuilding the content gives an equal value here because the clock still stands where it
    // stood at the request.
    EXPECT_EQ(files[0].content, f.content("Short burst"));

    f.backend.update(id, f.content("Sustained work"));
    EXPECT_EQ(f.headlines(), std::vector<std::string>{"Sustained work"});
    EXPECT_EQ(f.backend.state(id), ActivityState::active);
    // The update was made at the starting time and goes stale 180 seconds later, so 181 is just
    // past it. Stale does not mean gone: the reader still returns the card and leaves the
    // judgement to isStale.
    f.now = f.now.addingSeconds(181);
    EXPECT_EQ(f.backend.state(id), ActivityState::stale);
    EXPECT_TRUE(ActivityFolderReader(f.folder).shown(f.now)[0].isStale(f.now));

    f.backend.end(id, std::nullopt, std::nullopt);
    // One signal each for the request, the update and the end.
    EXPECT_EQ(f.signals, 3);
    EXPECT_TRUE(f.headlines().empty());
    EXPECT_TRUE(fs::is_empty(f.folder));
    EXPECT_EQ(f.backend.state(id), ActivityState::ended);
    // An update that arrives after the end must not write the file anew, or a finished card would
    // come back.
    f.backend.update(id, f.content("too late"));
    EXPECT_TRUE(fs::is_empty(f.folder));
}

TEST(ActivityFiles, AFinalCardStaysUntilItsDismissalAndIsThenTakenAway) {
    Files f;
    const auto id = f.backend.request({AerloActivityAttributes::Kind::calibration, "Noise Calibration"}, f.content("Listening"));
    // With no stale date the last card never goes stale, which the check at 299 seconds relies on:
    // a running card would have been stale since 180.
    ActivityContent last{State{.phase = State::Phase::finished, .headline = "Noise curve ready"}, std::nullopt, 0};
    f.backend.end(id, last, f.now.addingSeconds(300));
    // The state is ended at once, although the file stays in the folder and in the list until the
    // dismissal date.
    EXPECT_EQ(f.backend.state(id), ActivityState::ended);
    f.now = f.now.addingSeconds(299);
    EXPECT_EQ(f.headlines(), std::vector<std::string>{"Noise curve ready"});
    EXPECT_FALSE(ActivityFolderReader(f.folder).shown(f.now)[0].isStale(f.now));
    EXPECT_EQ(f.backend.activities(), std::vector<std::string>{id});
    // This makes exactly 300 seconds. The dismissal date itself already counts as past: shown at
    // 299, gone at 300.
    f.now = f.now.addingSeconds(1);
    EXPECT_TRUE(f.headlines().empty());
    EXPECT_TRUE(f.backend.activities().empty());
    // The file has to be deleted by now, not just left out of the results.
    EXPECT_TRUE(fs::is_empty(f.folder));
}

TEST(ActivityFiles, AnEarlierRunsFilesAreListedAndBrokenOnesNeverShown) {
    Files f;
    // A second backend on the same folder plays the earlier run. Its signal function is empty,
    // which a request has to cope with.
    FileActivityBackend previous(f.folder, {}, [&] { return f.now; });
    const auto left = previous.request({AerloActivityAttributes::Kind::cooling, "Cooling Down"}, f.content("On target"));
    const std::string broken = "0D5C2A8E-7B6F-4C3A-9E1D-2F4B6A8C0E13";
    // The name is a well-formed id but the JSON stops short, so the file can be listed yet not
    // shown. The next one is the reverse: whole JSON under a name that is no id, so it is neither
    // listed nor shown.
    writeFileAtomically(f.folder / (broken + ".json"), "{\"id\":");
    writeFileAtomically(f.folder / "notes.json", "{}");

    EXPECT_EQ(f.headlines(), std::vector<std::string>{"On target"});
    auto listed = f.backend.activities();
    // Both sides are sorted because a directory is read in no fixed order and new ids are not
    // known beforehand.
    std::sort(listed.begin(), listed.end());
    auto expected = std::vector<std::string>{left, broken};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    // Ending has to work from the id alone, since the broken file holds nothing that could be
    // decoded.
    for (const auto& id : listed) f.backend.end(id, std::nullopt, std::nullopt);
    EXPECT_EQ(fs::directory_iterator(f.folder)->path().filename(), "notes.json");
    // An id that is no file name of ours reaches nothing outside the folder.
    f.backend.end("../notes", std::nullopt, std::nullopt);
    EXPECT_TRUE(fs::exists(f.folder / "notes.json"));
}

TEST(ActivityFiles, AFileTakenAwayFromOutsideReadsAsEndedAndAnUnwritableFolderRefusesTheStart) {
    Files f;
    const auto id = f.backend.request({AerloActivityAttributes::Kind::cooling, "Cooling Down"}, f.content("On target"));
    // The backend is not told of this removal, so its state must follow the file and not a memory
    // of the request.
    fs::remove(f.folder / (id + ".json"));
    EXPECT_EQ(f.backend.state(id), ActivityState::ended);

    // A regular file stands where a parent directory is needed, so the folder cannot be created
    // whatever rights the test runs with. Constructing the backend still succeeds; the request is
    // what throws.
    std::ofstream(f.directory.path() / "file") << "not a folder";
    FileActivityBackend blocked(f.directory.path() / "file" / "LiveActivities", {});
    EXPECT_THROW(blocked.request({AerloActivityAttributes::Kind::cooling, "Cooling Down"}, f.content("x")),
                 ActivityRequestError);
}

// What a file holds beyond what an activity can have is dropped as it is read: a benchmark file of 160,000 steps
// and 5,000 symbols once held the widget in layout for good, a health check of 8,500 fans for seconds. This one
// holds a little of everything, within the size of a file that is read.
TEST(ActivityFiles, ContentsAreCutToWhatAnActivityCanHoldAsTheyAreRead) {
    Files f;
    State state{.headline = std::string(5000, 'h'), .compact = "1/6"};
    AerloActivityAttributes::Benchmark benchmark{.setups = std::string(50000, '1'), .index = 49999};
    benchmark.symbols.assign(2000, "bolt.fill");
    // Each reading equals its own position, so the last value left after the cut tells which end
    // was kept.
    for (int i = 0; i < 2000; ++i) benchmark.trace.push_back(i);
    benchmark.bars = std::vector<AerloActivityAttributes::Benchmark::Bar>(100, {"Standard", 1});
    state.benchmark = benchmark;
    state.health = AerloActivityAttributes::Health{.fans = std::vector<AerloActivityAttributes::Health::Fan>(3000)};
    state.noise = AerloActivityAttributes::Noise{.levels = std::vector<std::optional<double>>(2000, 0.5),
                                                 .passes = std::vector<double>(2000, 1)};
    AerloActivityAttributes::Cooling cooling{.title = std::string(5000, 'c')};
    cooling.recent.assign(2000, 0.5);
    // Only the newest reading differs, which makes a cut at the wrong end visible.
    cooling.recent.back() = 0.75;
    state.cooling = cooling;
    f.backend.request({AerloActivityAttributes::Kind::benchmark, std::string(5000, 't')}, {state, std::nullopt, 0});

    // A file above the read cap would be passed over whole, and the cuts below would never be
    // exercised.
    ASSERT_LT(fs::file_size(fs::directory_iterator(f.folder)->path()), 256u * 1024);
    const auto files = ActivityFolderReader(f.folder).shown(f.now);
    ASSERT_EQ(files.size(), 1u);
    const auto& read = files[0].content.state;
    // Pairs each size read back with its limit. The two must be equal, so cutting too much fails
    // as well as cutting too little.
    const struct {
        const char* what;
        std::size_t size, most;
    } sizes[] = {
        {"title", files[0].attributes.title.size(), 256},
        {"headline", read.headline.size(), 256},
        {"steps", read.benchmark->setups.size(), 64},
        {"symbols", read.benchmark->symbols.size(), 8},
        {"trace", read.benchmark->trace.size(), 40},
        {"bars", read.benchmark->bars->size(), 8},
        {"fans", read.health->fans.size(), 3},
        {"levels", read.noise->levels.size(), 13},
        {"passes", read.noise->passes.size(), 2},
        {"gauge readings", read.cooling->recent.size(), 20},
        {"cooling title", read.cooling->title.size(), 256},
    };
    for (const auto& c : sizes) EXPECT_EQ(c.size, c.most) << c.what;
    // The index follows the cut: 49999 pointed into 50,000 steps, and with 64 left it comes down
    // to 64, one past the last.
    EXPECT_EQ(read.benchmark->index, 64);
    EXPECT_EQ(read.benchmark->trace.back(), 1999) << "a series keeps its newest readings";
    EXPECT_EQ(read.cooling->recent.back(), 0.75);
}

// A file is read up to 256 KiB: a valid one of exactly that size is shown, one byte more and it is passed over.
TEST(ActivityFiles, AValidFileAboveTheReadCapIsPassedOver) {
    Files f;
    f.backend.request({AerloActivityAttributes::Kind::cooling, "Cooling Down"}, f.content("On target"));
    const fs::path file = fs::directory_iterator(f.folder)->path();
    // Can only grow the file: the sizes are unsigned, so a target below the present size would
    // wrap around to a huge count. Calls must go from small to large. A failed ASSERT leaves this
    // lambda, not the test.
    const auto padTo = [&](std::uintmax_t size) {
        const auto now = fs::file_size(file);
        std::ofstream(file, std::ios::app) << std::string(size - now, ' '); // JSON may end in spaces
        ASSERT_EQ(fs::file_size(file), size);
    };
    padTo(256 * 1024);
    EXPECT_EQ(ActivityFolderReader(f.folder).shown(f.now).size(), 1u);
    padTo(256 * 1024 + 1);
    EXPECT_TRUE(ActivityFolderReader(f.folder).shown(f.now).empty());
}

// The widget's reading decodes a file again only once it changed, and shows the newest few activities.
TEST(ActivityFiles, AReadingDecodesOnlyTheFilesThatChanged) {
    Files f;
    std::vector<std::string> ids;
    for (int i = 0; i < 6; ++i) {
        // A second between starts gives the six activities a definite age order.
        f.now = f.now.addingSeconds(1);
        ids.push_back(f.backend.request({AerloActivityAttributes::Kind::cooling, "Cooling Down"},
                                        f.content("activity " + std::to_string(i))));
    }
    // One reader is kept for the rest of the test, because its count and what it remembers of each
    // file live in the object.
    ActivityFolderReader reader(f.folder);
    const auto first = reader.shown(f.now);
    ASSERT_EQ(first.size(), activityFiles::maxShown);
    EXPECT_EQ(first.front().content.state.headline, "activity 2");
    EXPECT_EQ(first.back().content.state.headline, "activity 5");
    // All six files are decoded although only activities 2 to 5 are shown, oldest first.
    EXPECT_EQ(reader.filesRead(), 6u);

    for (int i = 0; i < 100; ++i) reader.shown(f.now);
    EXPECT_EQ(reader.filesRead(), 6u);
    f.backend.update(ids[5], f.content("changed"));
    EXPECT_EQ(reader.shown(f.now).back().content.state.headline, "changed");
    EXPECT_EQ(reader.filesRead(), 7u);
    // A removal costs no decoding: activity 4 moves to the back from what the reader already
    // holds, and the count stays at 7.
    fs::remove(f.folder / (ids[5] + ".json"));
    EXPECT_EQ(reader.shown(f.now).back().content.state.headline, "activity 4");
    EXPECT_EQ(reader.filesRead(), 7u);
}

} // namespace
} // namespace aerlo
