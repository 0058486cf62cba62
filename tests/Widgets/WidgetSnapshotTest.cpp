/*
 * Checks that a snapshot of readings and fan settings survives storage as JSON, that unusable
 * input falls back to defaults, and that a quick action reaches the handler installed for it. The
 * storage cases build on one filled snapshot and compare whole snapshots after a write and a read.
 * The trend case feeds readings into a single list, so its later steps depend on what the earlier
 * ones left there. The quick-action case swaps a static handler and clears it again at the end.
 */
#include "Platform/AtomicFile.h"
#include "Support/TemporaryDirectory.h"
#include "Widgets/QuickActionIntent.h"
#include "Widgets/WidgetSnapshot.h"

#include <gtest/gtest.h>
#include <cmath>
#include <fstream>

namespace aerlo {
namespace {

// The values differ from the defaults checked further down (GPU against CPU, target 65 against
// 70), so a field dropped on the way through the file makes the comparison fail.
WidgetSnapshot filledSnapshot() {
    WidgetSnapshot s;
    s.date = Date{788918400.5};
    s.temperature = 61.25;
    s.source = "GPU";
    s.sourceID = 2;
    s.fahrenheit = true;
    s.fans = {{0, 2315.5}, {1, 2402}};
    s.samples = {{Date{788918370}, 60.5}, {Date{788918400.5}, 61.25}};
    s.mode = "Hold";
    s.target = 65;
    s.canControl = true;
    s.error = "SMC rejected F0Tg";
    s.heldTarget = 65;
    // Covers an action without a value, a size with an empty list and an action with a value; the
    // empty list must come back as a list and not vanish.
    s.actions = {{"small", {{WidgetAction::automatic, {}, "Auto", "fan", false}}},
                 {"medium", {}},
                 {"large", {{WidgetAction::speed, 0.6, "60%", "gauge.with.dots.needle.50percent", true}}}};
    return s;
}

TEST(WidgetSnapshot, FileRoundTripsAndReadersKeepToTheFormat) {
    // write() takes no path, so the temporary home has to be in place before it and outlive the
    // last read.
    testing::TemporaryHome home;
    const auto snapshot = filledSnapshot();
    snapshot.write();
    const auto file = WidgetSnapshot::fileURL();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->filename(), "thermal-widget.json");
    EXPECT_EQ(file->parent_path().filename(), "QHT90315RW.com.mellorin.aerlo");
    EXPECT_EQ(WidgetSnapshot::read(*file), snapshot);

    // Compact, dates as seconds since 2001, absent optionals left out rather than null.
    const auto text = *readFile(*file);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    auto stored = json::parse(text);
    EXPECT_EQ(stored["date"], 788918400.5);
    EXPECT_EQ(stored["actions"]["medium"], json::Json::array());
    // The bare snapshot overwrites the same file; `stored` was parsed earlier and still holds the
    // filled one for the checks below.
    WidgetSnapshot bare;
    bare.write();
    EXPECT_EQ(json::parse(*readFile(*file)).count("temperature"), 0u);
    EXPECT_EQ(json::parse(*readFile(*file)).count("actions"), 0u);

    // Unknown keys are ignored; every required key must be there.
    stored["futureField"] = 1;
    EXPECT_EQ(json::decode<WidgetSnapshot>(stored.dump()), snapshot);
    for (const char* key : {"mode", "date", "source", "fahrenheit", "fans", "samples", "target", "canControl"}) {
        // A fresh copy for each key, so exactly one is lacking and the exception can be put down
        // to it.
        auto missing = stored;
        missing.erase(key);
        EXPECT_THROW(json::decode<WidgetSnapshot>(missing.dump()), json::DecodingError) << key;
    }
    auto withoutOptionals = stored;
    for (const char* key : {"temperature", "sourceID", "error", "heldTarget", "actions"}) withoutOptionals.erase(key);
    EXPECT_NO_THROW(json::decode<WidgetSnapshot>(withoutOptionals.dump()));
}

// A reader never sees a broken file: what it cannot use gives the defaults.
TEST(WidgetSnapshot, UnusableFilesReadAsTheDefaults) {
    testing::TemporaryDirectory folder;
    const auto file = folder / "thermal-widget.json";
    const std::string whole = json::encode(filledSnapshot());
    // The PNG header needs its explicit length of 16 because it holds zero bytes. The last entry
    // is still valid JSON, since leading spaces are allowed, so its 307,200 extra bytes are what
    // must rule it out.
    const std::string contents[] = {
        whole.substr(0, whole.size() / 2),
        std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
        "",
        R"({"date": "yesterday"})",
        std::string(300 * 1024, ' ') + whole,
    };
    for (const auto& content : contents) {
        // The unnamed stream closes at the end of this statement, so the bytes are on file before
        // read() opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
        const auto read = WidgetSnapshot::read(file);
        EXPECT_EQ(read, WidgetSnapshot{});
    }
    EXPECT_EQ(WidgetSnapshot::read(folder / "missing.json"), WidgetSnapshot{});
    const WidgetSnapshot defaults;
    // Spelled out because the comparisons with WidgetSnapshot{} above would hold whatever the
    // defaults were.
    EXPECT_EQ(defaults.date, distantPast);
    EXPECT_EQ(defaults.source, "CPU");
    EXPECT_EQ(defaults.mode, "Auto");
    EXPECT_EQ(defaults.target, 70);
    EXPECT_FALSE(defaults.canControl);
}

// A value that is not a number cannot be written, and the file keeps what it had.
TEST(WidgetSnapshot, AFailedWriteLeavesTheFileAsItWas) {
    testing::TemporaryHome home;
    const auto snapshot = filledSnapshot();
    snapshot.write();
    auto broken = snapshot;
    // One bad number deep in an otherwise good snapshot must fail the whole write.
    broken.samples.push_back({Date{788918430}, std::nan("")});
    EXPECT_THROW(broken.write(), json::EncodingError);
    EXPECT_EQ(WidgetSnapshot::read(*WidgetSnapshot::fileURL()), snapshot);
}

TEST(WidgetSnapshot, TrendKeepsTenMinutesAtHalfMinuteSpacing) {
    std::vector<WidgetSnapshot::Sample> samples;
    const Date start{800000000};
    // Every 30 s for a quarter of an hour.
    for (int i = 0; i <= 30; ++i) recordWidgetSample(samples, start.addingSeconds(30.0 * i), 50.0 + i);
    ASSERT_EQ(samples.size(), 21u);
    EXPECT_EQ(samples.back().date.secondsSince(samples.front().date), 600);
    EXPECT_EQ(samples.back().temperature, 80);

    const Date last = samples.back().date;
    recordWidgetSample(samples, last.addingSeconds(29), 99);
    EXPECT_EQ(samples.back().temperature, 80) << "29 s after the newest adds nothing";
    for (double unknown : {std::nan(""), double(INFINITY)}) {
        // 40 s is past the half-minute spacing, so the value itself is what keeps these readings
        // out.
        recordWidgetSample(samples, last.addingSeconds(40), unknown);
        EXPECT_EQ(samples.back().temperature, 80);
    }
    // A call without a reading still trims: ten minutes before last + 40 is last − 560, so the
    // samples at −600 and −570 go and −540 becomes the oldest.
    recordWidgetSample(samples, last.addingSeconds(40), std::nullopt);
    EXPECT_EQ(samples.front().date, last.addingSeconds(-540)) << "the oldest went past ten minutes";

    // Nothing read for a long while: the old samples go all the same.
    recordWidgetSample(samples, last.addingSeconds(3600), std::nullopt);
    EXPECT_TRUE(samples.empty());

    // A clock set back starts the trend again instead of holding it still.
    recordWidgetSample(samples, last, 70);
    // Measured against the newest sample this is −300 s, which a plain spacing test would refuse
    // until the clock caught up; the list is restarted with 71 instead.
    recordWidgetSample(samples, last.addingSeconds(-300), 71);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].temperature, 71);
}

TEST(FanQuickActionIntent, WithoutTheAppsHandlerItIsUnavailable) {
    FanQuickActionIntent::handler = nullptr;
    std::optional<WidgetActionError> outcome;
    // `outcome` is looked at right after perform() returns, so the callback has to have run by
    // then.
    FanQuickActionIntent{WidgetAction::maximum, std::nullopt}.perform([&](auto error) { outcome = error; });
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind(), WidgetActionError::Kind::unavailable);
    EXPECT_STREQ(outcome->what(), "Open Aerlo and enable its helper before changing fan speeds.");

    // Answers without an error for hold at 60 and nothing else, which proves that both arguments
    // arrive unchanged; an empty value compares unequal to 60.
    FanQuickActionIntent::handler = [](WidgetAction action, std::optional<double> value, FanQuickActionIntent::Done done) {
        done(action == WidgetAction::hold && value == 60 ? std::nullopt
                                                         : std::optional(WidgetActionError::failed("wrong call")));
    };
    // Without this flag a callback that never ran would skip the check inside it and the test
    // would pass.
    bool called = false;
    FanQuickActionIntent{WidgetAction::hold, 60}.perform([&](auto error) {
        called = true;
        EXPECT_FALSE(error);
    });
    EXPECT_TRUE(called);
    // The handler is static and would otherwise stay installed for later tests in the same
    // process.
    FanQuickActionIntent::handler = nullptr;
}

TEST(WidgetActionItem, StoredForm) {
    const WidgetActionItem item{WidgetAction::hold, 70, "Hold 70°", "thermometer.medium", true};
    EXPECT_EQ(json::toJson(item), json::Json::parse(R"({"action": "hold", "value": 70, "title": "Hold 70°",
                                                        "symbol": "thermometer.medium", "isSelected": true})"));
    // An absent value leaves the key out altogether; it is not stored as null.
    EXPECT_FALSE(json::toJson(WidgetActionItem{WidgetAction::maximum, {}, "Max", "wind", false}).contains("value"));
    EXPECT_EQ(json::decode<WidgetActionItem>(json::encode(item)), item);
}

} // namespace
} // namespace aerlo
