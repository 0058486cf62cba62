#pragma once

#include "Platform/Clock.h"
#include "Workloads/BoostedTrees.h"
#include "Workloads/SurgeForecast.h"
#include "Workloads/SurgeNote.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace aerlo {

// Forecasts the power of the 15 minutes after a jump from the jumps the surge recorder noted. Trained by
// `train` (SurgeTraining.cpp) into three files of the Workloads folder: "surge-report.json",
// "surge-parameters.json" and, when the tree wins, "SurgeModel.mlmodelc" (XGBoost's model, with
// "SurgeModel.metadata.json" beside it). Never changed once made.
struct SurgeModel {
    static constexpr std::size_t featureCount = 11;
    static constexpr std::array<const char*, featureCount> featureNames = {
        "now", "before", "sustainedBefore", "peak", "low", "slope", "onset", "elapsed", "cores", "pluggedIn",
        "display"};
    static constexpr std::array<double, 3> checkpoints = {20, 45, 90};

    // One note seen at one checkpoint.
    struct Row {
        int note = 0;
        double checkpoint = 20;
        std::string process;
        double now = 0;
        double before = 0;
        std::array<double, featureCount> features{};
        std::optional<double> mean15, mean2, mean5;
        double remaining = 0; // s after the checkpoint
        bool censored = false;
    };

    // A standardised linear model with one indicator per frequent process.
    struct Ridge {
        std::vector<double> mean;
        std::vector<double> scale;
        std::vector<double> weights; // intercept, features, indicators
        std::vector<std::string> processes;

        double predict(const Row& row) const;
        // Fitted on the rows that have `target`; none with fewer than 10 or a singular system.
        static std::optional<Ridge> fit(const std::vector<Row>& rows, std::optional<double> Row::*target,
                                        double penalty = 1);
        bool usable() const;

        bool operator==(const Ridge&) const = default;
        template <class C> friend void describe(C& c, Ridge& v) {
            c("mean", v.mean);
            c("scale", v.scale);
            c("weights", v.weights);
            c("processes", v.processes);
        }
    };

    // How long jumps last, counted from 20 s after the jump, on a 15-s grid to 900 s.
    struct Survival {
        std::vector<double> times;
        std::vector<double> global;
        std::map<std::string, std::vector<double>> byProcess;
        std::map<std::string, int> counts;

        double probability(const std::string& process, double t) const;
        // Seconds from `t` until the chance of lasting has halved; none when it never does or is already gone.
        std::optional<double> remaining(const std::string& process, double t) const;
        static Survival fit(const std::vector<Row>& rows);
        static std::vector<double> curve(const std::vector<const Row*>& rows);
        bool usable() const;

        bool operator==(const Survival&) const = default;
        template <class C> friend void describe(C& c, Survival& v) {
            c("times", v.times);
            c("global", v.global);
            c("byProcess", v.byProcess);
            c("counts", v.counts);
        }
    };

    struct Parameters {
        std::string champion = "stay";
        std::optional<Ridge> ridge;
        std::map<std::string, double> history;
        double globalMean = 0;
        double reversionTau = 1e9; // s; 1e9 stands for never
        std::optional<Survival> survival;
        std::optional<Ridge> head2;
        std::optional<Ridge> head5;
        double interval80 = 0;

        bool operator==(const Parameters&) const = default;
        template <class C> friend void describe(C& c, Parameters& v) {
            c("champion", v.champion);
            c("ridge", v.ridge);
            c("history", v.history);
            c("globalMean", v.globalMean);
            c("reversionTau", v.reversionTau);
            c("survival", v.survival);
            c("head2", v.head2);
            c("head5", v.head5);
            c("interval80", v.interval80);
        }
    };

    struct Report {
        struct Kind {
            std::string name;
            int count = 0;
            double lasted = 0; // s, median
            double power = 0;  // W, 20 s after the jump
            bool operator==(const Kind&) const = default;
            template <class C> friend void describe(C& c, Kind& v) {
                c("name", v.name);
                c("count", v.count);
                c("lasted", v.lasted);
                c("power", v.power);
            }
        };
        struct Head {
            std::string name; // "2 min" or "5 min"
            double modelError = 0;
            double baselineError = 0;
            bool active = false;
            bool operator==(const Head&) const = default;
            template <class C> friend void describe(C& c, Head& v) {
                c("name", v.name);
                c("modelError", v.modelError);
                c("baselineError", v.baselineError);
                c("active", v.active);
            }
        };

        Date trained;
        int notes = 0;
        std::optional<int> censored;
        std::optional<std::string> champion;
        double modelError = 0;
        double stayError = 0;
        double backError = 0;
        std::optional<double> usualError;
        std::optional<double> historyError;
        double averagePower = 0;
        std::vector<Kind> kinds;
        std::optional<std::vector<Head>> heads;
        std::optional<double> durationBrier;
        std::optional<double> durationBaselineBrier;
        std::optional<bool> durationActive;
        std::optional<double> interval80;
        std::optional<int> totalAtTraining;

        // The best of staying, falling back and the usual power (W).
        double baselineError() const;
        // 0…1: none unless the model beats 0.9 × the best baseline, then growing with notes up to 300.
        double confidence() const;

        bool operator==(const Report&) const = default;
        template <class C> friend void describe(C& c, Report& v) {
            c("trained", v.trained);
            c("notes", v.notes);
            c("censored", v.censored);
            c("champion", v.champion);
            c("modelError", v.modelError);
            c("stayError", v.stayError);
            c("backError", v.backError);
            c("usualError", v.usualError);
            c("historyError", v.historyError);
            c("averagePower", v.averagePower);
            c("kinds", v.kinds);
            c("heads", v.heads);
            c("durationBrier", v.durationBrier);
            c("durationBaselineBrier", v.durationBaselineBrier);
            c("durationActive", v.durationActive);
            c("interval80", v.interval80);
            c("totalAtTraining", v.totalAtTraining);
        }
    };

    // How the installed model did on the jumps it forecast live.
    struct Live {
        int count = 0;
        double modelError = 0; // W
        double stayError = 0;  // W
        bool operator==(const Live&) const = default;
    };

    struct Candidate {
        std::string name;
        int complexity = 0;
        double error = 0; // W on the validation rows; infinite when unmeasured
    };

    struct NotEnoughNotes : std::runtime_error {
        NotEnoughNotes() : std::runtime_error("not enough surge notes to train") {}
    };

    static constexpr const char* reportFile = "surge-report.json";
    static constexpr const char* parametersFile = "surge-parameters.json";
    static constexpr const char* treeFile = "SurgeModel.mlmodelc";
    static constexpr const char* metadataFile = "SurgeModel.metadata.json";

    Report report;
    Parameters parameters;
    std::optional<BoostedTrees> tree; // exactly when the champion is "tree"

    // The stored model; none when a file is missing, does not decode or does not hold together.
    static std::optional<SurgeModel> load(const std::filesystem::path& folder);
    // The report alone, as the app reads it at start.
    static std::optional<Report> loadReport(const std::filesystem::path& folder);
    // None only when the tree gives no usable prediction.
    std::optional<SurgeForecast> forecast(const SurgeNote& note) const;
    // The champion's 15-minute mean for a row; none when the tree gives none.
    std::optional<double> predict(const Row& row) const;

    static std::optional<Live> liveScore(const std::vector<SurgeNote>& notes, Date trained);
    static int distinctDays(const std::vector<SurgeNote>& notes);

    static Row makeRow(const SurgeNote& note, int position, double checkpoint);
    // Every note (oldest first) at the three checkpoints.
    static std::vector<Row> rows(const std::vector<SurgeNote>& notes);
    // The time-weighted mean power `start`…`start + length` s after the jump; none when the note covers less
    // than 98 % of it.
    static std::optional<double> windowMean(const SurgeNote& note, double start, double length);
    // The mean over `window` s of an exponential fall from `now` towards `before`.
    static double reversionMean(double now, double before, double tau, double window);
    static std::string chooseChampion(const std::vector<Candidate>& candidates);

    // Trains on `notes` and replaces the model files in `directory` together: every file is made in a
    // staging folder first and checked for finite numbers, so a failure leaves the previous model as it was.
    // Throws NotEnoughNotes below 100 finished notes over 5 days, or the file system's error.
    static SurgeModel train(const std::vector<SurgeNote>& notes, const std::filesystem::path& directory,
                            std::optional<int> total = std::nullopt, Date now = Date::now());
};

} // namespace aerlo
