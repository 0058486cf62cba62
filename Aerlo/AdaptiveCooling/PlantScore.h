#pragma once

#include "AdaptiveCooling/PlantFitter.h"
#include "Platform/JsonCoding.h"

#include <optional>
#include <span>
#include <vector>

namespace aerlo {

// How a plant forecast one horizon on held-out series, against persistence (the temperature stays put). An
// origin is every fifth minute after the first five of a series; an event an origin where the temperature
// moved by 1 °C or more over the horizon; a rise an event where it went up.
struct PlantScore {
    double horizon = 0;          // minutes
    double plantError = 0;       // mean |forecast − actual|, °C
    double persistenceError = 0; // mean |actual − start|, °C
    double skill = 0;            // pooled over the events
    double skillLow = 0;         // 10th percentile of the skill over 200 bootstrap resamples of sessions
    int origins = 0;
    std::optional<int> events;
    std::optional<int> sessions;    // series with at least one event
    std::optional<double> tailError; // 90th percentile of the under-forecast on rises, °C

    bool operator==(const PlantScore&) const = default;

    // One session's error sums over its events.
    struct SessionTotals {
        double plant = 0;
        double persistence = 0;
        int events = 0;
    };

    // None when fewer than 10 origins, 10 events or 2 sessions with events were scored.
    static std::optional<PlantScore> score(const ThermalPlant& plant, std::span<const ThermalPlantFitter::Series> series,
                                           double horizonMinutes);
    static double pooledSkill(std::span<const SessionTotals> sessions);
    // Every expected horizon scored, each clearly better than persistence and accurate enough.
    static bool qualifies(std::span<const PlantScore> scores, std::size_t expected);
    // Every score worse than persistence, with the bootstrap interval mirrored upward still below zero.
    static bool clearlyWorse(std::span<const PlantScore> scores);
};

namespace GateB {

// How many temperature moves the data offers at a horizon, without any plant.
struct EventCount {
    double horizon = 0; // minutes
    int events = 0;
    int sessions = 0;
    bool operator==(const EventCount&) const = default;
};

EventCount eventCount(std::span<const ThermalPlantFitter::Series> series, double horizonMinutes);

template <class Coder> void describe(Coder& c, EventCount& e) {
    c("horizon", e.horizon);
    c("events", e.events);
    c("sessions", e.sessions);
}

} // namespace GateB

template <class Coder> void describe(Coder& c, PlantScore& s) {
    c("horizon", s.horizon);
    c("plantError", s.plantError);
    c("persistenceError", s.persistenceError);
    c("skill", s.skill);
    c("skillLow", s.skillLow);
    c("origins", s.origins);
    c("events", s.events);
    c("sessions", s.sessions);
    c("tailError", s.tailError);
}

} // namespace aerlo
