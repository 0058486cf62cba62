#include "AdaptiveCooling/ThermalPlant.h"

#include <gtest/gtest.h>

#include <cmath>

namespace aerlo {
namespace {

CoolingModel::Summary summary(std::array<double, 3> settling, double timeConstant) {
    CoolingModel::Summary s;
    s.settling = settling;
    s.timeConstant = timeConstant;
    s.sensitivity = -5;
    s.powerGain = 0.2;
    s.confidence = 1;
    s.typicalPower = 20;
    return s;
}

TEST(ThermalPlant, EffectiveFanIsConcaveAndClamped) {
    EXPECT_DOUBLE_EQ(effectiveFan(0), 0);
    EXPECT_DOUBLE_EQ(effectiveFan(0.5), 2.0 / 3);
    EXPECT_DOUBLE_EQ(effectiveFan(1), 1);
    EXPECT_DOUBLE_EQ(effectiveFan(1.4), 1);
    EXPECT_DOUBLE_EQ(effectiveFan(-0.2), 0);
}

TEST(ThermalPlant, StepsRelaxTowardTheTargetLevel) {
    // One 10-s step from 60 °C toward 70 °C with a one-minute time constant.
    ThermalPlant legacy{summary({70, 0, 0}, 1)};
    ThermalPlant::Cursor cursor(legacy, 10, 60, 0);
    EXPECT_NEAR(cursor.step(0, 0), 70 - 10 * std::exp(-1.0 / 6), 1e-12);
    ThermalPlant::Cursor resting(legacy, 10, 70, 0);
    EXPECT_DOUBLE_EQ(resting.step(0, 0), 70);

    // A time constant below a second acts as one second.
    ThermalPlant quick{FirstOrderPlant{0.01, {50, 0, 0}}};
    ThermalPlant::Cursor q(quick, 10, 40, 0);
    EXPECT_NEAR(q.step(0, 0), 50 - 10 * std::exp(-10.0), 1e-12);

    // Power and fan enter through c0 + P/50 × (c1 + eff(f) × c2).
    ThermalPlant first{FirstOrderPlant{1e9, {40, 10, -6}}};
    ThermalPlant::Cursor f(first, 10, 0, 0);
    f.step(100, 1); // one step of a very slow plant barely moves; the level itself is what matters here
    EXPECT_DOUBLE_EQ(targetLevel(40, 10, -6, 100, 1), 48);

    // Two states add up; each follows its own level.
    ThermalPlant two{TwoStatePlant{1, 10, {30, 0, 0, 20, 0, 0}, 0.5, 0.1}};
    ThermalPlant::Cursor t(two, 10, 30, 20);
    EXPECT_DOUBLE_EQ(t.step(0, 0), 50);

    // A plant short of coefficients is never stepped into a number.
    ThermalPlant broken{TwoStatePlant{1, 10, {1, 2, 3}, 0.5, 0.1}};
    EXPECT_FALSE(broken.isWellFormed());
    ThermalPlant::Cursor b(broken, 10, 0, 0);
    EXPECT_TRUE(std::isnan(b.step(10, 0.5)));
}

TEST(ThermalPlant, ObserverSplitsTheFirstTemperatureAndCorrectsOnTheRest) {
    ThermalPlant two{TwoStatePlant{1, 10, {30, 0, 0, 10, 0, 0}, 0.5, 0.1}};
    const std::vector<double> one{80};
    const auto [fast, slow] = two.observe(one, {}, {}, 10);
    EXPECT_DOUBLE_EQ(fast, 60); // 80 × 30 / (30 + 10)
    EXPECT_DOUBLE_EQ(slow, 20);

    ThermalPlant zero{TwoStatePlant{1, 10, {0, 0, 0, 0, 0, 0}, 0.5, 0.1}};
    const auto [half, rest] = zero.observe(one, {}, {}, 10);
    EXPECT_DOUBLE_EQ(half, 40);
    EXPECT_DOUBLE_EQ(rest, 40);

    // At equilibrium the history leaves the states where the targets are.
    const std::vector<double> steady(31, 40), powers(31, 0), fans(31, 0);
    const auto cursor = two.cursor(steady, powers, fans);
    EXPECT_NEAR(cursor.fast(), 30, 1e-9);
    EXPECT_NEAR(cursor.slow(), 10, 1e-9);

    // One-state plants start from the last temperature.
    ThermalPlant first{FirstOrderPlant{1, {40, 0, 0}}};
    EXPECT_DOUBLE_EQ(first.cursor(std::vector<double>{50, 51, 52}, {}, {}).fast(), 52);
}

TEST(ThermalPlant, ForecastUsesTheHistoryToTheOriginAndThePowerThatFollowed) {
    // A plant that jumps to its level in one step shows which power drove the step.
    ThermalPlant instant{FirstOrderPlant{0.001, {0, 50, 0}}};
    std::vector<double> temps(40, 1), powers(40, 0), fans(40, 0);
    temps[30] = 7;
    powers[30] = 100; // drives the one step from origin 30
    powers[31] = 500;
    EXPECT_NEAR(instant.forecast(temps, powers, fans, 30, 1), 100 * (1 - std::exp(-10.0)) + 7 * std::exp(-10.0),
                1e-9);
    EXPECT_TRUE(std::isnan(instant.forecast(temps, powers, fans, 29, 1))) << "fewer than 30 steps of history";
    EXPECT_TRUE(std::isnan(instant.forecast(temps, powers, fans, 30, 10))) << "beyond the series";
}

TEST(ThermalPlant, JsonHoldsOneFormUnderItsKey) {
    const ThermalPlant plants[] = {ThermalPlant{summary({40, 10, -6}, 2)}, ThermalPlant{FirstOrderPlant{1.5, {40, 10, -6}}},
                                   ThermalPlant{TwoStatePlant{0.5, 8, {20, 5, -2, 25, 6, -3}, 0.5, 0.1}}};
    for (const auto& plant : plants) EXPECT_EQ(json::decode<ThermalPlant>(json::encode(plant)), plant);
    EXPECT_EQ(json::encode(ThermalPlant{FirstOrderPlant{1.5, {40, 10, -6}}}),
              R"({"firstOrder":{"_0":{"c":[40.0,10.0,-6.0],"tau":1.5}}})");

    EXPECT_EQ(json::decode<ThermalPlant>(R"({"firstOrder":{"_0":{"tau":2,"c":[1,2,3]}},"other":1})"),
              (ThermalPlant{FirstOrderPlant{2, {1, 2, 3}}}));
    for (const char* text : {R"({"legacy":{"_0":{}},"twoState":{"_0":{}}})", R"({"other":{}})"}) {
        try {
            json::decode<ThermalPlant>(text);
            ADD_FAILURE() << text;
        } catch (const json::DecodingError& error) {
            EXPECT_EQ(error.reason(), "Invalid number of keys found, expected one.");
        }
    }
    EXPECT_THROW(json::decode<ThermalPlant>(R"({"firstOrder":{"tau":2,"c":[1,2,3]}})"), json::DecodingError);
    EXPECT_EQ(json::decode<ThermalPlant::Kind>(R"("previous")"), ThermalPlant::Kind::previous);
    EXPECT_THROW(json::decode<ThermalPlant::Kind>(R"("secondOrder")"), json::DecodingError);
}

} // namespace
} // namespace aerlo
