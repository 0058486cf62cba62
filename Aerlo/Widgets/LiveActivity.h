#pragma once

// The records of a live activity, shared by the app (which starts and updates activities) and the widget host
// (which draws them). The two processes agree on nothing else, so every key below is part of their contract.

#include "Platform/JsonCoding.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace aerlo {

// The fixed part of an activity, given when it starts; a change of kind or title means a new activity.
struct AerloActivityAttributes {
    enum class Kind { benchmark, calibration, healthCheck, cooling };

    // The cooling card. Temperatures are texts in the user's unit; positions are fractions of the card's gauge.
    struct Cooling {
        bool isStandby = false;
        std::string title;
        std::string source;
        std::string temperature;
        std::string targetText;
        double position = 0;
        double target = 0;
        std::vector<double> recent;
        std::optional<double> fan;

        bool operator==(const Cooling&) const = default;
        template <class C> friend void describe(C& c, Cooling& v) {
            c("isStandby", v.isStandby);
            c("title", v.title);
            c("source", v.source);
            c("temperature", v.temperature);
            c("targetText", v.targetText);
            c("position", v.position);
            c("target", v.target);
            c("recent", v.recent);
            c("fan", v.fan);
        }
    };

    // The calibration picture: one level per speed of the sweep, null where nothing was measured yet.
    struct Noise {
        std::vector<std::optional<double>> levels;
        std::optional<int> current;
        std::vector<double> passes;

        bool operator==(const Noise&) const = default;
        template <class C> friend void describe(C& c, Noise& v) {
            c("levels", v.levels);
            c("current", v.current);
            c("passes", v.passes);
        }
    };

    struct Benchmark {
        struct Bar {
            std::string name;
            double value = 0;

            bool operator==(const Bar&) const = default;
            template <class C> friend void describe(C& c, Bar& v) {
                c("name", v.name);
                c("value", v.value);
            }
        };

        std::string setups; // one character per step: "0" standard, "1", "2", "3" the corrections
        int index = 0;
        double part = 0;
        std::vector<std::string> symbols;
        std::string step;
        std::string setupName;
        std::vector<double> trace; // °C
        double target = 0;         // °C
        std::string now;
        std::string targetText;
        std::optional<std::vector<Bar>> bars;

        bool operator==(const Benchmark&) const = default;
        template <class C> friend void describe(C& c, Benchmark& v) {
            c("setups", v.setups);
            c("index", v.index);
            c("part", v.part);
            c("symbols", v.symbols);
            c("step", v.step);
            c("setupName", v.setupName);
            c("trace", v.trace);
            c("target", v.target);
            c("now", v.now);
            c("targetText", v.targetText);
            c("bars", v.bars);
        }
    };

    struct Health {
        struct Fan {
            double position = 0;
            int rpm = 0;

            bool operator==(const Fan&) const = default;
            template <class C> friend void describe(C& c, Fan& v) {
                c("position", v.position);
                c("rpm", v.rpm);
            }
        };

        std::vector<Fan> fans;
        int step = 0;

        bool operator==(const Health&) const = default;
        template <class C> friend void describe(C& c, Health& v) {
            c("fans", v.fans);
            c("step", v.step);
        }
    };

    // One state of the activity; each update replaces the whole of it.
    struct ContentState {
        enum class Phase { running, finished, failed };

        Phase phase = Phase::running;
        std::string headline;
        std::optional<std::string> note;
        std::optional<std::string> value;
        std::optional<std::string> valueLabel;
        std::string compact;
        std::optional<double> progress;
        std::optional<Benchmark> benchmark;
        std::optional<Noise> noise;
        std::optional<Health> health;
        std::optional<Cooling> cooling;

        bool operator==(const ContentState&) const = default;
        template <class C> friend void describe(C& c, ContentState& v) {
            c("phase", v.phase);
            c("headline", v.headline);
            c("note", v.note);
            c("value", v.value);
            c("valueLabel", v.valueLabel);
            c("compact", v.compact);
            c("progress", v.progress);
            c("benchmark", v.benchmark);
            c("noise", v.noise);
            c("health", v.health);
            c("cooling", v.cooling);
        }
    };

    Kind kind = Kind::cooling;
    std::string title;

    bool operator==(const AerloActivityAttributes&) const = default;
    template <class C> friend void describe(C& c, AerloActivityAttributes& v) {
        c("kind", v.kind);
        c("title", v.title);
    }
};

constexpr std::array<std::pair<AerloActivityAttributes::Kind, const char*>, 4> rawValues(AerloActivityAttributes::Kind) {
    using K = AerloActivityAttributes::Kind;
    return {{{K::benchmark, "benchmark"}, {K::calibration, "calibration"}, {K::healthCheck, "healthCheck"},
             {K::cooling, "cooling"}}};
}

constexpr std::array<std::pair<AerloActivityAttributes::ContentState::Phase, const char*>, 3>
rawValues(AerloActivityAttributes::ContentState::Phase) {
    using P = AerloActivityAttributes::ContentState::Phase;
    return {{{P::running, "running"}, {P::finished, "finished"}, {P::failed, "failed"}}};
}

// Agrees with equality: states that compare equal (numbers by value, so 0 and −0 alike) hash alike.
std::size_t hashValue(const AerloActivityAttributes::ContentState& state);

// Live activities exist from system version 27.3 on; `systemVersion` is worded as "Version 27.3 (Build 27D50)".
// No version, or one without a number, has none.
bool liveActivitiesSupported(const std::optional<std::string>& systemVersion);

} // namespace aerlo

template <> struct std::hash<aerlo::AerloActivityAttributes::ContentState> {
    std::size_t operator()(const aerlo::AerloActivityAttributes::ContentState& state) const {
        return aerlo::hashValue(state);
    }
};
