/*
 * Checks CoolingModel on its own, without a learner: its starting values, the gates a model must
 * pass before summary() returns anything, the progress and insights derived from it, and its
 * stored form. update() folds one window into a model, summary() turns a plausible model into
 * settled coefficients, and the Summary predicts a temperature from a fan level or the fan level
 * from a temperature. Several tests start from matureModel() and spoil one part of it, so a
 * failure points at one rule.
 */
#include "Sensing/CoolingModel.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using json::Json;

// A model that passes every gate: learned long enough, with the app having moved the fans over 0.1…0.7.
CoolingModel matureModel() {
    CoolingModel model(TemperatureSource::cpu);
    // Idle temperature, then the °C that 50 W adds and the °C that full fans take away at 50 W.
    // These equal level, fit[0] and fit[1] divided by rate, so the fields here agree with each
    // other.
    model.settling = {40, 20, -8};
    model.fit = {20, -8, 1};
    model.level = 40;
    model.rate = 1;
    model.rateVariance = 0.001;
    model.samples = 600;
    model.fanLow = 0.1;
    model.fanHigh = 0.7;
    model.typicalPower = 30;
    return model;
}

TEST(CoolingModel, FreshModelsStartFromTheSourcesTimeConstant) {
    struct Case {
        int source;
        double tau;
    };
    // Time constants in minutes. Source 9 is unknown and gets the same 10 minutes as source 0.
    for (const auto& c : {Case{0, 10}, Case{1, 0.5}, Case{2, 0.5}, Case{3, 10}, Case{4, 3}, Case{5, 3}, Case{9, 10}}) {
        const CoolingModel model(c.source);
        EXPECT_EQ(model.source, c.source);
        EXPECT_EQ(model.version, 4);
        EXPECT_EQ(model.settling, (std::vector<double>{40, 0, 0}));
        // The last coefficient is the rate, the inverse of the time constant: 0.5 minutes gives 2
        // per minute, and a level of 80 for the same 40 °C at idle.
        EXPECT_EQ(model.fit, (std::vector<double>{0, 0, 1 / c.tau}));
        // A 3 × 3 matrix stored row by row, with 10, 10 and 0.1 on its diagonal.
        EXPECT_EQ(model.fitCovariance, (std::vector<double>{10, 0, 0, 0, 10, 0, 0, 0, 0.1}));
        EXPECT_DOUBLE_EQ(model.level, 40 / c.tau);
        EXPECT_DOUBLE_EQ(model.rate, 1 / c.tau);
        EXPECT_EQ(model.samples, 0);
        EXPECT_GT(model.fanLow, model.fanHigh);
        EXPECT_EQ(model.typicalPower, 20);
        EXPECT_FALSE(model.summary());
    }
}

TEST(CoolingModel, SummaryOfAPlausibleModel) {
    const auto summary = matureModel().summary();
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->settling, (std::array<double, 3>{40, 20, -8}));
    EXPECT_DOUBLE_EQ(summary->timeConstant, 1);
    // The fan coefficient is per 50 W, so at the typical 30 W full fans take off 8 × 30 / 50 = 4.8
    // °C.
    EXPECT_DOUBLE_EQ(summary->sensitivity, -8 * 30 / 50.0);
    // 20 °C per 50 W, given per watt.
    EXPECT_DOUBLE_EQ(summary->powerGain, 0.4);
    EXPECT_DOUBLE_EQ(summary->confidence, 1);
    EXPECT_EQ(summary->typicalPower, 30);
}

TEST(CoolingModel, ImplausibleModelsAreRejectedNotClamped) {
    struct Case {
        const char* name;
        void (*change)(CoolingModel&);
        std::optional<double> confidence; // none: no summary
    };
    // Confidence grows with samples and fan span: 150 of 600 samples give 0.25, and a span of 0.15
    // gives 0.5. With 150 samples a span of 0.05 leaves no summary at all. The factor 50 / 30
    // turns an effect in °C at the typical 30 W into a coefficient per 50 W, so −0.2 °C becomes
    // about −0.33.
    const Case cases[] = {
        {"100 samples", [](CoolingModel& m) { m.samples = 100; }, std::nullopt},
        {"150 samples", [](CoolingModel& m) { m.samples = 150; }, 0.25},
        {"600 samples, fan span 0.15", [](CoolingModel& m) { m.fanHigh = m.fanLow + 0.15; }, 0.5},
        {"fans never set by the app", [](CoolingModel& m) { m.fanLow = 1, m.fanHigh = 0; }, std::nullopt},
        {"fan barely matters", [](CoolingModel& m) { m.settling[2] = -0.2 * 50 / 30; }, std::nullopt},
        {"fan far too strong", [](CoolingModel& m) { m.settling[2] = -41 * 50 / 30.0; }, std::nullopt},
        {"power gain 2.5", [](CoolingModel& m) { m.settling[1] = 2.5 * 50; }, std::nullopt},
        {"power gain slightly negative", [](CoolingModel& m) { m.settling[1] = -0.04 * 50; }, 1.0},
        {"time constant too short", [](CoolingModel& m) { m.rate = 1 / 0.04; }, std::nullopt},
        {"rate negative", [](CoolingModel& m) { m.rate = -1; }, std::nullopt},
        {"older version", [](CoolingModel& m) { m.version = 3; }, std::nullopt},
        {"malformed settling", [](CoolingModel& m) { m.settling.pop_back(); }, std::nullopt},
        {"confidence at the floor", [](CoolingModel& m) { m.samples = 150, m.fanHigh = m.fanLow + 0.05; }, std::nullopt},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that changes do not add up.
        CoolingModel model = matureModel();
        c.change(model);
        const auto summary = model.summary();
        ASSERT_EQ(summary.has_value(), c.confidence.has_value()) << c.name;
        if (summary) {
            EXPECT_DOUBLE_EQ(summary->confidence, *c.confidence) << c.name;
        }
    }
}

TEST(CoolingModel, ProgressAndImplausibility) {
    CoolingModel model = matureModel();
    EXPECT_DOUBLE_EQ(model.progress(), 1);
    EXPECT_FALSE(model.isImplausible());

    model.settling[1] = 2.5 * 50; // mature, fans moved a full span, still no summary
    EXPECT_TRUE(model.isImplausible());
    // Without a summary progress stops at 0.9, however many samples there are.
    EXPECT_DOUBLE_EQ(model.progress(), 0.9);

    CoolingModel young(TemperatureSource::gpu);
    young.samples = 300;
    // Half for 300 of 600 samples, half again because the fans have not moved, and 0.9 for the
    // missing summary: 0.225. With so little evidence the model is unfinished, not implausible.
    EXPECT_DOUBLE_EQ(young.progress(), 0.5 * 0.5 * 0.9);
    EXPECT_FALSE(young.isImplausible());
}

TEST(CoolingModel, SteadyStateAndTheFanNeeded) {
    // In order: settling, time constant, sensitivity, power gain, confidence, typical power.
    const CoolingModel::Summary summary{{40, 10, -8}, 1, -4.8, 0.2, 1, 30};
    EXPECT_DOUBLE_EQ(summary.steadyState(50.0, 1), 42);
    // Without a power reading the typical 30 W is used, which is 0.6 of 50 W, giving 46 °C.
    EXPECT_DOUBLE_EQ(summary.steadyState(std::nullopt, 0), 40 + 0.6 * 10);
    EXPECT_DOUBLE_EQ(summary.steadyState(50.0, 7), 42) << "the fan level is clamped to full speed";

    // At 50 W: 50 °C with the fans off, 42 °C at full speed.
    EXPECT_NEAR(*summary.fanNeeded(50.0, 42), 1, 1e-12);
    EXPECT_NEAR(*summary.fanNeeded(50.0, 46), 1.0 / 3, 1e-12); // s = 1, f = 1/3
    // Not clamped to 0: a negative result tells that the target lies above the 50 °C reached with
    // the fans off.
    EXPECT_LT(*summary.fanNeeded(50.0, 55), 0);
    // 30 °C lies far below the 42 °C of full speed. The answer is capped at 10, so a value above 1
    // means out of reach, while no value means the fans have no usable effect.
    EXPECT_EQ(*summary.fanNeeded(50.0, 30), 10);
    EXPECT_FALSE(summary.fanNeeded(0.0, 45)) << "no power, no fan effect";
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_FALSE((CoolingModel::Summary{{40, 10, -0.00005}, 1, 0, 0, 1, 30}.fanNeeded(50.0, 45)));
}

TEST(CoolingModel, JsonRoundTripAndOlderVersionsStartOver) {
    const CoolingModel model = matureModel();
    const Json encoded = json::toJson(model);
    // Fixes the number of stored keys, so a field added to or dropped from the encoding shows up
    // here.
    EXPECT_EQ(encoded.size(), 15u);
    EXPECT_EQ(json::decode<CoolingModel>(encoded.dump()), model);

    // Stored before the regression of settled windows existed: everything else is kept, that regression
    // starts afresh.
    CoolingModel settledSeen = model;
    // Values other than the defaults, so that equality with the untouched model below proves the
    // regression really started afresh.
    settledSeen.settledFit = {30, 40, -10};
    Json withoutSettled = json::toJson(settledSeen);
    withoutSettled.erase("settledFit");
    withoutSettled.erase("settledCovariance");
    EXPECT_EQ(json::decode<CoolingModel>(withoutSettled.dump()), model);

    Json older = encoded;
    older["version"] = 3;
    // Only the source survives: coefficients from another version are replaced by a fresh model's.
    EXPECT_EQ(json::decode<CoolingModel>(older.dump()), CoolingModel(TemperatureSource::cpu));
    // A missing version counts as an older one, so the missing fit does not make decoding fail
    // either.
    Json unversioned = encoded;
    unversioned.erase("version");
    unversioned.erase("fit");
    EXPECT_EQ(json::decode<CoolingModel>(unversioned.dump()).samples, 0);

    Json strange = Json::parse(R"({"source":9,"version":2})");
    const auto fresh = json::decode<CoolingModel>(strange.dump());
    EXPECT_EQ(fresh.source, 9);
    EXPECT_EQ(fresh.rate, 0.1) << "an unknown source takes Overall's constants";

    // In a model of the current version these keys are required: without one of them nothing is
    // decoded, rather than a default filled in.
    for (const char* key : {"source", "fitCovariance", "samples", "typicalPower"}) {
        Json without = encoded;
        without.erase(key);
        EXPECT_FALSE(json::tryDecode<CoolingModel>(without)) << key;
    }
}

TEST(CoolingModel, SummaryJsonNeedsAllSixKeysAndThreeCoefficients) {
    const CoolingModel::Summary summary = *matureModel().summary();
    const Json encoded = json::toJson(summary);
    EXPECT_EQ(encoded.size(), 6u);
    EXPECT_EQ(json::decode<CoolingModel::Summary>(encoded.dump()), summary);
    for (const auto& item : encoded.items()) {
        Json without = encoded;
        without.erase(item.key());
        EXPECT_FALSE(json::tryDecode<CoolingModel::Summary>(without)) << item.key();
    }
    Json shortSettling = encoded;
    shortSettling["settling"] = Json::array({40, 20});
    EXPECT_FALSE(json::tryDecode<CoolingModel::Summary>(shortSettling));
}

TEST(CoolingModel, UpdateSkipsUnusableWindowsAndRepairsMalformedModels) {
    CoolingModel model(TemperatureSource::ssd);
    // A first argument of 30 is finite but still refused, whereas 0.5 is accepted further down.
    EXPECT_FALSE(model.update(30, 50, 0.5, 20.0, true, std::nullopt));
    EXPECT_FALSE(model.update(std::nan(""), 50, 0.5, 20.0, true, std::nullopt));
    EXPECT_FALSE(model.update(1, INFINITY, 0.5, 20.0, true, std::nullopt));
    EXPECT_FALSE(model.update(1, 50, std::nan(""), 20.0, true, std::nullopt));
    // A refused window must leave no trace, not even in the sample count.
    EXPECT_EQ(model, CoolingModel(TemperatureSource::ssd));

    // Two entries where nine belong: update() starts the model over before it learns the window,
    // so samples ends at 1 and not 41.
    model.fitCovariance = {1, 2};
    model.samples = 40;
    const auto reading = model.update(0.5, 50, 0.6, 25.0, true, std::nullopt);
    ASSERT_TRUE(reading);
    EXPECT_EQ(model.samples, 1) << "a malformed model starts over";
    EXPECT_EQ(model.fitCovariance.size(), 9u);
    // Typical power moves 1 % of the way from the fresh model's 20 W towards 25 W.
    EXPECT_DOUBLE_EQ(model.typicalPower, 20.05);
    // Power enters the fit in units of 50 W, and the fan term is the shaped fan level times that.
    EXPECT_DOUBLE_EQ(reading->power, 0.5);
    EXPECT_DOUBLE_EQ(reading->fan, CoolingModel::fanShape(0.6) * 0.5);
    // The first fan level set by the app becomes both ends of the range.
    EXPECT_EQ(model.fanLow, 0.6);
    EXPECT_EQ(model.fanHigh, 0.6);
}

TEST(CoolingModel, InsightsOfWellFormedModelsOnly) {
    const auto insights = matureModel().insights();
    ASSERT_TRUE(insights);
    EXPECT_EQ(insights->source, TemperatureSource::cpu);
    // 600 samples at one every 6 s make 3600 s.
    EXPECT_DOUBLE_EQ(insights->hours, 1);
    EXPECT_EQ(insights->timeConstant, 1.0);
    EXPECT_EQ(insights->powerGain, 0.4);
    EXPECT_EQ(insights->restingTemperature, 40.0);
    EXPECT_EQ(insights->fanEffect, -4.8);
    EXPECT_EQ(insights->fanMovementSeen, 1);

    CoolingModel unsure = matureModel();
    // The standard error is the square root of the variance, here 40 % of the rate. Figures that
    // depend on the rate are then left out, while the insights themselves are still returned.
    unsure.rateVariance = 0.16; // standard error 0.4 of a rate of 1
    EXPECT_FALSE(unsure.insights()->timeConstant);
    EXPECT_FALSE(unsure.insights()->powerGain);

    CoolingModel malformed = matureModel();
    malformed.fit.clear();
    EXPECT_FALSE(malformed.insights());
    // A fresh model is well formed, so here it is the source number 6 that yields no insights.
    EXPECT_FALSE(CoolingModel(6).insights());
}

} // namespace
} // namespace aerlo
