#pragma once

#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Workloads/PatternModel.h"
#include "Workloads/SurgeNote.h"
#include "Workloads/WorkloadRecorder.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// Whether the pattern model's predictions may be acted on.
enum class PatternLifecycle { collecting, training, observeOnly, reducedFrequency, validating, qualified, active };

constexpr std::array<std::pair<PatternLifecycle, const char*>, 7> rawValues(PatternLifecycle) {
    return {{{PatternLifecycle::collecting, "collecting"},
             {PatternLifecycle::training, "training"},
             {PatternLifecycle::observeOnly, "observeOnly"},
             {PatternLifecycle::reducedFrequency, "reducedFrequency"},
             {PatternLifecycle::validating, "validating"},
             {PatternLifecycle::qualified, "qualified"},
             {PatternLifecycle::active, "active"}}};
}

// Everything kept around the pattern model, stored as "pattern.json": the model in use and the proven one
// before it, the lifecycle, the training history that decides when to train again, and a log of live
// predictions, each resolved later against the jumps the surge recorder saw, so the model is scored in real use.
// A value owned by the sensor reader and used on its queue.
struct PatternState {
    struct Noted {
        std::string activity;
        int block = 0; // three-hour block of the day, 0…7
        Date date;
        bool operator==(const Noted&) const = default;
        template <class C> friend void describe(C& c, Noted& v) {
            c("activity", v.activity);
            c("block", v.block);
            c("date", v.date);
        }
    };
    struct Prediction {
        Date date;
        double probability = 0;
        double baseline = 0;
        bool alert = false;
        double lead = 0;  // s
        double power = 0; // W
        int support = 0;
        std::string activity;
        std::optional<bool> resolved;
        std::optional<bool> onset;
        std::optional<double> actualLead;
        std::optional<double> actualPower;
        std::optional<double> lasted;
        std::optional<Date> model; // `trained` of the model that made it

        bool operator==(const Prediction&) const = default;
        template <class C> friend void describe(C& c, Prediction& v) {
            c("date", v.date);
            c("probability", v.probability);
            c("baseline", v.baseline);
            c("alert", v.alert);
            c("lead", v.lead);
            c("power", v.power);
            c("support", v.support);
            c("activity", v.activity);
            c("resolved", v.resolved);
            c("onset", v.onset);
            c("actualLead", v.actualLead);
            c("actualPower", v.actualPower);
            c("lasted", v.lasted);
            c("model", v.model);
        }
    };
    struct Scores {
        double model = 0;    // mean squared error of the probabilities
        double baseline = 0; // the same of the baseline's
        int count = 0;
        bool operator==(const Scores&) const = default;
    };

    static constexpr std::size_t maximumLog = 2000;
    static constexpr const char* fileName = "pattern.json";

    std::optional<PatternModel> model;
    std::optional<PatternModel> previous;
    PatternLifecycle lifecycle = PatternLifecycle::collecting;
    int failures = 0;
    Date lastAttempt = distantPast;
    int trainedNotes = 0;
    int trainedMeaningful = 0;
    std::map<std::string, double> trainedMix;
    std::map<std::string, int> trainedCounts;
    std::vector<Prediction> log; // oldest first
    std::optional<int> meaningfulSeen;
    std::optional<Noted> lastNoted;

    void noteActivity(const std::string& activity, Date date, double hour);
    // Resolves the predictions whose horizon has passed against the recorder's notes and jump dates (ascending).
    void resolvePredictions(const std::vector<SurgeNote>& notes, const std::vector<Date>& jumps, Date now);
    void updateLifecycle();
    void record(Prediction prediction);
    // Scores of the newest `n` resolved predictions of the current model; none when there are none.
    std::optional<Scores> recentScores(std::size_t n) const;
    // Why the model should be trained again, or none.
    std::optional<std::string> retrainReason(const std::vector<WorkloadSample>& samples, Date now) const;
    // Takes a training result: installs the candidate, or counts it as a failure, by the lifecycle's rules.
    void adopt(std::optional<PatternModel> candidate, const std::vector<WorkloadSample>& samples, Date now);

    // "pattern.json" in `folder`; the fresh state when missing or not decodable. Log entries that do not decode
    // or are dated after `now` are dropped one by one, leads are brought into range, and a stored model that
    // could not predict is rejected.
    static PatternState load(const std::filesystem::path& folder, Date now);
    // Writes atomically, creating the folder; false when it could not.
    bool save(const std::filesystem::path& folder) const;

    bool operator==(const PatternState&) const = default;
    template <class C> friend void describe(C& c, PatternState& v) {
        c("model", v.model);
        c("previous", v.previous);
        c("lifecycle", v.lifecycle);
        c("failures", v.failures);
        c("lastAttempt", v.lastAttempt);
        c("trainedNotes", v.trainedNotes);
        c("trainedMeaningful", v.trainedMeaningful);
        c("trainedMix", v.trainedMix);
        c("trainedCounts", v.trainedCounts);
        c("log", v.log);
        c("meaningfulSeen", v.meaningfulSeen);
        c("lastNoted", v.lastNoted);
    }
};

} // namespace aerlo
