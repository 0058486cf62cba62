// The thermal manifest's file: what is written, what a reader refuses, and saving into a folder a reset removed.
#include "AdaptiveCooling/ThermalManifest.h"
#include "Platform/AtomicFile.h"
#include "Support/MatureCoolingModel.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace aerlo {
namespace {

using S = TemperatureSource;

// The offset shifts only the first of the three coefficients, so the models stored in one manifest
// differ and a decoder that swapped two of them would fail the equality check.
CoolingModel trainedModel(S source, double settlingOffset) {
    return testing::matureCoolingModel(source, {40 + settlingOffset, 12, -6});
}

// Every optional field set in the CPU channel, none in the overall one.
ThermalManifest fullManifest() {
    ThermalManifest::Channel overall;
    overall.source = int(S::overall);
    overall.sessions = 3;
    overall.hours = 1.25;

    ThermalManifest::Channel cpu;
    cpu.source = int(S::cpu);
    cpu.state = ThermalManifest::State::active;
    cpu.champion = ThermalPlant::Kind::twoState;
    // Three coefficients for each of the two states; a two-state plant given only three in all is
    // not well formed.
    cpu.plant = ThermalPlant{TwoStatePlant{0.5, 12, {30, 10, -4, 8, 3, -1}, 0.5, 0.1}};
    PlantScore score;
    score.horizon = 2;
    score.plantError = 0.41;
    score.persistenceError = 1.3;
    score.skill = 0.68;
    score.skillLow = 0.55;
    score.origins = 412;
    score.events = 37;
    score.sessions = 6;
    score.tailError = 0.9;
    cpu.scores = {score};
    // The list above holds its own copy, so reusing the variable changes only the legacy score.
    // One score has a tail error and the other has none, which covers both forms.
    score.horizon = 5;
    score.tailError.reset();
    cpu.legacyScores = {score};
    cpu.candidates = {{"legacy", 1.12}, {"firstOrder", 0.47}, {"twoState", 0.41}, {"previous", -1}};
    cpu.legacyDemoted = true;
    cpu.rollback = trainedModel(S::cpu, 1);
    cpu.champion0 = trainedModel(S::cpu, 2);
    cpu.champion1 = trainedModel(S::cpu, 3);
    // The quarter shows that a date keeps its fraction, and 0.25 is exact in binary, so plain
    // equality still holds after decoding.
    cpu.champion0Date = Date{8.0e8 + 0.25};
    cpu.snapshot = trainedModel(S::cpu, 4);
    cpu.snapshotDate = Date{8.1e8};
    cpu.sessions = 14;
    cpu.hours = 6.5;
    cpu.events = std::vector<GateB::EventCount>{{2, 37, 6}, {5, 21, 5}};

    // The order matters: the tests below reach the overall channel as index 0 and the CPU channel
    // as index 1.
    return {Date{8.1e8}, {overall, cpu}};
}

TEST(ThermalManifest, EncodingAndDecodingGiveTheSameManifestAndLeaveOutEmptyOptionals) {
    const auto manifest = fullManifest();
    const auto text = json::encode(manifest);
    EXPECT_EQ(json::decode<ThermalManifest>(text), manifest);

    // The text is parsed again as bare JSON because a decoded manifest cannot tell a key left out
    // from one written as null; a reader accepts both.
    const auto channels = json::parse(text).at("channels");
    for (const char* key : {"champion", "plant", "rollback", "champion0", "champion1", "champion0Date", "snapshot",
                            "snapshotDate", "events"}) {
        EXPECT_FALSE(channels[0].contains(key)) << key;
        EXPECT_TRUE(channels[1].contains(key)) << key;
    }
    EXPECT_EQ(text.find('\n'), std::string::npos) << "compact";
    EXPECT_LT(text.find("\"source\""), text.find("\"state\"")) << "keys in the order of the record";
}

TEST(ThermalManifest, AReaderRefusesTheWholeFileForOneBadChannelAndIgnoresUnknownKeys) {
    const auto good = json::toJson(fullManifest());
    struct Case {
        const char* what;
        void (*change)(json::Json& channel);
        bool accepted;
    };
    const Case cases[] = {
        {"unknown key", [](json::Json& c) { c["later"] = 1; }, true},
        {"unknown state", [](json::Json& c) { c["state"] = "warming"; }, false},
        {"unknown champion", [](json::Json& c) { c["champion"] = "thirdOrder"; }, false},
        {"required key missing", [](json::Json& c) { c.erase("hours"); }, false},
        {"wrong type", [](json::Json& c) { c["legacyDemoted"] = 1; }, false},
        {"sessions not an integer", [](json::Json& c) { c["sessions"] = 14.5; }, false},
        {"optional as null", [](json::Json& c) { c["rollback"] = nullptr; }, true},
    };
    for (const auto& test : cases) {
        // Each case starts from a fresh copy, so one change cannot hide or cause the result of the
        // next.
        auto changed = good;
        // Only the CPU channel is altered. The overall channel stays valid, yet a refused case
        // must yield no manifest at all, not one with a channel fewer.
        test.change(changed["channels"][1]);
        const auto decoded = json::tryDecode<ThermalManifest>(changed);
        EXPECT_EQ(decoded.has_value(), test.accepted) << test.what;
    }
    // The table checks only that an unknown key is accepted; this checks that the key also leaves
    // every known value as it was.
    auto unknown = good;
    unknown["channels"][1]["later"] = 1;
    EXPECT_EQ(json::tryDecode<ThermalManifest>(unknown), fullManifest());
}

TEST(ThermalManifest, ChannelLookupTakesTheFirstOfASource) {
    auto manifest = fullManifest();
    auto second = manifest.channels[1];
    // The 99 marks the duplicate: a lookup that took the last match would return it instead of 14.
    second.sessions = 99;
    manifest.channels.push_back(second);
    EXPECT_EQ(manifest.channel(S::cpu)->sessions, 14);
    EXPECT_FALSE(manifest.channel(S::battery));
}

TEST(ThermalManifest, SavesIntoAFolderARemovedAndNeverWritesANonFiniteNumber) {
    testing::TemporaryDirectory root;
    const auto file = root.path() / "Thermal" / "manifest.json";

    // The temporary root has no Thermal folder yet, so this first save must already create it.
    ThermalManifest::save(fullManifest(), file);
    EXPECT_EQ(ThermalManifest::load(file), fullManifest());

    // A reset removes the folder; the next save makes it again.
    std::filesystem::remove_all(file.parent_path());
    ThermalManifest::save(fullManifest(), file);
    EXPECT_EQ(ThermalManifest::load(file), fullManifest());

    // One NaN cannot be encoded: the file already there stays whole.
    auto broken = fullManifest();
    broken.channels[1].hours = std::numeric_limits<double>::quiet_NaN();
    ThermalManifest::save(broken, file);
    // NaN never equals itself, so this equality can hold only if the earlier file was kept.
    EXPECT_EQ(ThermalManifest::load(file), fullManifest());

    // This is valid JSON without any channels, so it is the decoding that must refuse it, not the
    // parser.
    writeFileAtomically(file, "{\"evaluated\": 1}");
    EXPECT_FALSE(ThermalManifest::load(file));
    EXPECT_FALSE(ThermalManifest::load(root.path() / "missing.json"));
}

TEST(ThermalManifest, HelperModelsFollowEachChannelsDecision) {
    const auto cpu = trainedModel(S::cpu, 0);
    const auto gpu = trainedModel(S::gpu, 0);
    const auto battery = trainedModel(S::battery, 0);
    auto manifest = fullManifest(); // CPU rolled back (and set aside, which the roll-back outranks)
    ThermalManifest::Channel gpuChannel;
    gpuChannel.source = int(S::gpu);
    gpuChannel.legacyDemoted = true;
    manifest.channels.push_back(gpuChannel);

    // The CPU model is replaced by its rollback, the GPU model is dropped because it is demoted
    // with no rollback, and the battery model passes through because it has no channel. The result
    // keeps the order of the input.
    EXPECT_EQ(ThermalManifest::helperCoolingModels({cpu, gpu, battery}, manifest),
              (std::vector{*manifest.channels[1].rollback, battery}));
    // Without a manifest there are no decisions to apply, so the models come back unchanged.
    EXPECT_EQ(ThermalManifest::helperCoolingModels({cpu, gpu}, std::nullopt), (std::vector{cpu, gpu}));
}

} // namespace
} // namespace aerlo
