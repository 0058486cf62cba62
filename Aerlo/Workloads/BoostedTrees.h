#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace aerlo {

// A boosted-tree regressor over one text column (the first, as categories) and numeric columns, through
// XGBoost. A saved model is XGBoost's own JSON model file; the text values it knows travel inside it.
class BoostedTrees {
public:
    struct Settings {
        int maxDepth = 4;
        int rounds = 60;
        double minLossReduction = 0;
        double minChildWeight = 2;
        double stepSize = 0.2;
        int seed = 42;
    };
    // Rows of one text value and `columns` numbers each; `target` only for training.
    struct Table {
        std::size_t columns = 0; // numbers per row
        std::vector<std::string> texts;
        std::vector<double> numbers; // row after row
        std::vector<double> target;

        std::size_t rows() const { return texts.size(); }
        void add(std::string text, std::span<const double> values, double label = 0);
    };

    // None when XGBoost refuses the table or the settings.
    static std::optional<BoostedTrees> train(const Table& table, const Settings& settings);
    // None when the file is missing or is not a saved model; a file that is not one is set aside.
    static std::optional<BoostedTrees> load(const std::filesystem::path& file);
    // None unless `saved` passes boostedTreeCheck, so XGBoost never reads a damaged model.
    static std::optional<BoostedTrees> fromSaved(std::string_view saved);

    // One value per row; none when XGBoost fails. A text the model never saw counts as missing.
    std::optional<std::vector<double>> predict(const Table& table) const;
    std::optional<double> predict(std::string_view text, std::span<const double> numbers) const;
    // XGBoost's JSON model, what `fromSaved` and `load` read; none when XGBoost fails.
    std::optional<std::string> saved() const;

private:
    struct Release {
        void operator()(void* booster) const;
    };
    BoostedTrees(std::shared_ptr<void> booster, std::vector<std::string> texts)
        : booster_(std::move(booster)), texts_(std::move(texts)) {}
    std::optional<std::vector<double>> predictRows(std::span<const float> values, std::size_t rows) const;
    float code(std::string_view text) const;

    std::shared_ptr<void> booster_;
    std::vector<std::string> texts_; // category codes in order
};

} // namespace aerlo
