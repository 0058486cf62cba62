/*
 * Checks the texts and row values for the overall temperature profile: the profile row, the
 * summary, the refresh control, the accuracy row and the bars of the regions. profileOf and
 * estimateOf build the inputs, and the functions under test turn them into values that are
 * compared without a view. Bars are scaled to the heaviest region while the written weights stay
 * absolute, so the region tests check both side by side.
 */
#include "Views/Settings/OverallProfileTexts.h"

#include "Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

using namespace aerlo;
namespace texts = overallProfileTexts;
using Region = ThermalRegion;

namespace {

// Keeps the regions in the order given, which is also the order the rows are expected in. Just the
// region and its weight vary; the remaining fields are the same for every region.
ThermalProfile profileOf(std::vector<std::pair<Region, double>> weights, ThermalProfile::Origin origin) {
    ThermalProfile profile;
    profile.marketingName = "MacBook Pro (14-inch, Nov 2023)";
    profile.origin = origin;
    profile.created = Date::fromUnix(1740798000); // 2025-03-01 03:00 UTC
    for (const auto& [region, weight] : weights) profile.regions.push_back({region, weight, 60, true, ""});
    return profile;
}

// Puts the temperature in the contribution's third field, the one the rows read: 61.4 there
// becomes "61 °C". The other numbers are fillers.
OverallEstimate estimateOf(std::vector<std::pair<Region, double>> filtered) {
    OverallEstimate estimate;
    for (const auto& [region, celsius] : filtered) estimate.contributions.push_back({region, 0, celsius, 0, 1});
    return estimate;
}

// Locale and zone are pinned because the profile row writes the creation date, which would be Feb
// 28 in zones far enough west of UTC.
class OverallProfileTexts : public ::testing::Test {
    aerlo::testing::ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
    aerlo::testing::ScopedEnvironment zone{"TZ", "UTC"};
};

} // namespace

TEST_F(OverallProfileTexts, TheProfileRowSaysWhatIsBeingDoneOrWhichProfileIsInUse) {
    const auto builtIn = profileOf({{Region::cpu, 1}}, ThermalProfile::Origin::builtIn);
    const auto byModel = profileOf({{Region::cpu, 1}}, ThermalProfile::Origin::foundationModel);
    // Differs from byModel by the model's name alone, so the two rows show the credit with and
    // without it.
    auto named = byModel;
    named.madeBy = "qwen2.5-7b-instruct";
    const std::optional<ProfileNote> note = ProfileNote::noLanguageModel;
    const struct {
        std::optional<ThermalProfile> profile;
        bool generating;
        std::optional<ProfileNote> note;
        std::string symbol, tint, subtitle;
    } cases[] = {
        {std::nullopt, false, std::nullopt, "slider.horizontal.3", "gray", "Waiting for sensors…"},
        {std::nullopt, true, std::nullopt, "slider.horizontal.3", "gray", "Creating a profile for your Mac…"},
        // An older profile and its note give way to the work in progress.
        {byModel, true, note, "apple.intelligence", "purple", "Creating a profile for your Mac…"},
        {builtIn, false, std::nullopt, "slider.horizontal.3", "gray", "Aerlo's standard profile · Mar 1, 2025"},
        {builtIn, false, note, "slider.horizontal.3", "gray",
         "Aerlo's standard profile · Mar 1, 2025\nNo local language model is set up."},
        // The credit names the model that answered; a profile stored before the name was kept names none.
        {named, false, std::nullopt, "apple.intelligence", "purple",
         "Made by qwen2.5-7b-instruct for MacBook Pro (14-inch, Nov 2023) · Mar 1, 2025"},
        {byModel, false, std::nullopt, "apple.intelligence", "purple",
         "Made by the local language model for MacBook Pro (14-inch, Nov 2023) · Mar 1, 2025"},
        {byModel, false, ProfileNote::generationFailed, "apple.intelligence", "purple",
         "Made by the local language model for MacBook Pro (14-inch, Nov 2023) · Mar 1, 2025\nThe language model "
         "couldn't create a profile, so Aerlo's standard profile is used."},
        {builtIn, false, ProfileNote::languageModelNotSetUp, "slider.horizontal.3", "gray",
         "Aerlo's standard profile · Mar 1, 2025\nSet up a local language model to get a profile made for your Mac."},
        {builtIn, false, ProfileNote::languageModelNotReady, "slider.horizontal.3", "gray",
         "Aerlo's standard profile · Mar 1, 2025\nThe language model is still getting ready."},
        {builtIn, false, ProfileNote::languageModelUnavailable, "slider.horizontal.3", "gray",
         "Aerlo's standard profile · Mar 1, 2025\nThe language model isn't available right now."},
    };
    // A note goes on a second line under the profile's own text. While a profile is being made,
    // the subtitle drops both, but the symbol and tint still follow the stored profile: purple for
    // one by a language model, gray without a profile.
    for (const auto& c : cases) {
        const auto row = texts::profileRow(c.profile, c.generating, c.note);
        EXPECT_EQ(row.subtitle.toStdString(), c.subtitle);
        EXPECT_EQ(row.symbol.toStdString(), c.symbol) << c.subtitle;
        EXPECT_EQ(row.tint.toStdString(), c.tint) << c.subtitle;
    }
}

// Aerlo's own summaries are worded in the running language; what a language model wrote stays as written.
TEST_F(OverallProfileTexts, TheSummaryWordsAerlosOwnSentences) {
    auto profile = profileOf({{Region::cpu, 1}}, ThermalProfile::Origin::builtIn);
    profile.summary = "Aerlo's standard profile for this kind of Mac.";
    EXPECT_EQ(texts::summary(profile).toStdString(), "Aerlo's standard profile for this kind of Mac.");
    profile.origin = ThermalProfile::Origin::foundationModel;
    profile.summary = "Warms up fast and cools down slowly.";
    EXPECT_EQ(texts::summary(profile).toStdString(), "Warms up fast and cools down slowly.");
    // This sentence is stored in English by the app itself, unlike the free text above, so summary
    // has to recognise it both without a model name and, below, with one.
    profile.summary = profileAdjustedInEnglishSummary(std::nullopt);
    EXPECT_EQ(texts::summary(profile).toStdString(), "The local language model adjusted this profile for your Mac.");
    profile.madeBy = "qwen2.5-7b-instruct";
    profile.summary = profileAdjustedInEnglishSummary(profile.madeBy);
    EXPECT_EQ(texts::summary(profile).toStdString(), "qwen2.5-7b-instruct adjusted this profile for your Mac.");
}

TEST_F(OverallProfileTexts, RefreshWaitsForTheSensorsAndGivesWayToTheSpinner) {
    using texts::ProfileControl;
    // The first argument says whether a profile is being made, the second whether the sensors are
    // known. The spinner wins whatever the second one is.
    EXPECT_EQ(texts::profileControl(false, false), ProfileControl::refreshDisabled);
    EXPECT_EQ(texts::profileControl(false, true), ProfileControl::refresh);
    EXPECT_EQ(texts::profileControl(true, true), ProfileControl::spinner);
    EXPECT_EQ(texts::profileControl(true, false), ProfileControl::spinner);
}

TEST_F(OverallProfileTexts, AccuracyRowsFollowTheConfidence) {
    using Confidence = OverallEstimate::Confidence;
    const struct {
        Confidence confidence;
        std::string symbol, tint, title, subtitle;
    } cases[] = {
        {Confidence::low, "exclamationmark.triangle", "red", "Limited Accuracy",
         "Few sensors are available, so this is a rough estimate."},
        {Confidence::medium, "seal", "orange", "Good Accuracy", "Sensors cover parts of your Mac."},
        {Confidence::high, "checkmark.seal", "green", "High Accuracy", "Sensors cover most of your Mac."},
    };
    for (const auto& c : cases) {
        const auto row = texts::accuracyRow(c.confidence);
        EXPECT_EQ(row.symbol.toStdString(), c.symbol);
        EXPECT_EQ(row.tint.toStdString(), c.tint);
        EXPECT_EQ(row.title.toStdString(), c.title);
        EXPECT_EQ(row.subtitle.toStdString(), c.subtitle);
    }
}

TEST_F(OverallProfileTexts, BarsAreRelativeToTheHeaviestRegionAndWeightsAreAbsolute) {
    // The heaviest weight is 0.4, so the GPU's bar fills 0.2 / 0.4 = 0.5 of its track and the
    // board's 0.001 / 0.4 = 0.0025. The GPU comes first although it is lighter, which shows that
    // the rows keep the profile's order.
    auto profile = profileOf({{Region::gpu, 0.2}, {Region::cpu, 0.4}, {Region::battery, 0}, {Region::board, 0.001}},
                             ThermalProfile::Origin::builtIn);
    profile.regions[0].reason = "The GPU heats the chassis under games.";
    // The first contribution for a region counts.
    const auto estimate = estimateOf({{Region::cpu, 61.4}, {Region::gpu, 48.6}, {Region::cpu, 90}});

    const auto rows = texts::regionRows(profile, estimate, TemperatureUnit::celsius);
    // Stops the test on a wrong count, as the lines below index the rows.
    ASSERT_EQ(rows.size(), 3u); // the weightless battery has no row
    EXPECT_EQ(rows[0].region, Region::gpu);
    EXPECT_EQ(rows[0].title.toStdString(), "GPU");
    EXPECT_EQ(rows[0].weight.toStdString(), "20%");
    EXPECT_DOUBLE_EQ(rows[0].fill, 0.5);
    EXPECT_EQ(rows[0].reading, QString("49 °C"));
    EXPECT_EQ(rows[0].reason.toStdString(), "The GPU heats the chassis under games.");
    EXPECT_EQ(rows[1].weight.toStdString(), "40%");
    EXPECT_DOUBLE_EQ(rows[1].fill, 1);
    EXPECT_EQ(rows[1].reading, QString("61 °C"));
    // A region the estimate does not read has no reading; a tiny weight keeps a tiny share (the view's bar
    // never goes under its sliver).
    EXPECT_EQ(rows[2].region, Region::board);
    EXPECT_EQ(rows[2].reading, std::nullopt);
    // 0.1% rounds to "0%", yet the row stays, since its weight is not zero.
    EXPECT_EQ(rows[2].weight.toStdString(), "0%");
    EXPECT_DOUBLE_EQ(rows[2].fill, 0.0025);

    const auto fahrenheit = texts::regionRows(profile, estimate, TemperatureUnit::fahrenheit);
    // 61.4 °C is 142.52 °F, rounded to 143. The conversion starts from the exact reading; from the
    // rounded 61 it would give 142.
    EXPECT_EQ(fahrenheit[1].reading, QString("143 °F"));
    // Without an estimate the rows remain and just their readings are missing.
    const auto unread = texts::regionRows(profile, std::nullopt, TemperatureUnit::celsius);
    EXPECT_EQ(unread[1].reading, std::nullopt);
}

TEST_F(OverallProfileTexts, ALoneRegionFillsItsTrackAndWeightlessProfilesHaveNoRows) {
    const auto lone = texts::regionRows(profileOf({{Region::cpu, 0.4}}, ThermalProfile::Origin::builtIn), std::nullopt,
                                        TemperatureUnit::celsius);
    ASSERT_EQ(lone.size(), 1u);
    // The written weight isn't scaled up with the bar: 0.4 / 0.4 fills the track, and the text
    // still says 40%.
    EXPECT_EQ(lone[0].weight.toStdString(), "40%");
    EXPECT_DOUBLE_EQ(lone[0].fill, 1);

    // Neither a profile whose weights are all zero nor one without regions may lead to a division
    // by zero; both give an empty list.
    EXPECT_TRUE(texts::regionRows(profileOf({{Region::cpu, 0}, {Region::gpu, 0}}, ThermalProfile::Origin::builtIn),
                                  std::nullopt, TemperatureUnit::celsius)
                    .empty());
    EXPECT_TRUE(texts::regionRows(profileOf({}, ThermalProfile::Origin::builtIn), std::nullopt, TemperatureUnit::celsius)
                    .empty());
    // Weights all below a hundredth are measured against a hundredth, not against each other.
    const auto faint = texts::regionRows(profileOf({{Region::cpu, 0.005}}, ThermalProfile::Origin::builtIn),
                                         std::nullopt, TemperatureUnit::celsius);
    // 0.005 / 0.01 = 0.5. Measured against itself the region would fill the whole track.
    EXPECT_DOUBLE_EQ(faint[0].fill, 0.5);
}
