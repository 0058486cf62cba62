#include "Platform/AtomicFile.h"
#include "Platform/JsonCoding.h"
#include "Support/TemporaryDirectory.h"
#include "Workloads/BoostedTreeCheck.h"
#include "Workloads/BoostedTrees.h"
#include "Workloads/SurgeModel.h"

#include <array>
#include <cctype>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace aerlo {
namespace {

using json::Json;

// A model as the surge training saves one: a text column taken as categories and the numeric features. Never
// freed: at exit XGBoost's own state may be gone before a static booster would be.
const BoostedTrees& trainedModel() {
    static const BoostedTrees* model = [] {
        BoostedTrees::Table table;
        table.columns = SurgeModel::featureCount;
        const char* names[] = {"clang", "python3", "node", "mail"};
        for (int i = 0; i < 300; ++i) {
            std::array<double, SurgeModel::featureCount> row{};
            for (std::size_t c = 0; c < row.size(); ++c) row[c] = double((i * (c + 3)) % 17);
            const int name = i % 4;
            table.add(names[name], row, 10 + 20 * name + row[0] * 2 - row[5]);
        }
        return new BoostedTrees(*BoostedTrees::train(table, {.rounds = 20}));
    }();
    return *model;
}

// XGBoost writes a categorical split's condition as a bare NaN, which JSON lacks: it is carried as text here
// and written back bare.
Json savedModel() {
    std::string text = *trainedModel().saved();
    for (auto at = text.find("NaN"); at != std::string::npos; at = text.find("NaN", at + 5)) text.replace(at, 3, "\"NaN\"");
    return json::parse(text);
}

std::string dumped(const Json& model) {
    std::string text = model.dump();
    for (auto at = text.find("\"NaN\""); at != std::string::npos; at = text.find("\"NaN\"", at)) text.replace(at, 5, "NaN");
    return text;
}

Json& trees(Json& model) { return model["learner"]["gradient_booster"]["model"]["trees"]; }

// The first tree's first split, and the first node that no split points at (a leaf).
Json& firstTree(Json& model) { return trees(model)[0]; }

BoostedTrees::Table someRows() {
    BoostedTrees::Table table;
    table.columns = SurgeModel::featureCount;
    for (int i = 0; i < 20; ++i) {
        std::array<double, SurgeModel::featureCount> row{};
        for (std::size_t c = 0; c < row.size(); ++c) row[c] = double((i * 7 + c) % 13);
        table.add(i % 3 ? "clang" : "unknown", row);
    }
    return table;
}

TEST(BoostedTreeCheck, TheSavedModelPassesAndLoads) {
    const std::string text = *trainedModel().saved();
    EXPECT_EQ(boostedTreeCheck::problem(text), std::nullopt);
    const auto again = BoostedTrees::fromSaved(text);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->predict(someRows()), trainedModel().predict(someRows()));
    EXPECT_EQ(BoostedTrees::fromSaved(dumped(savedModel()))->predict(someRows()), trainedModel().predict(someRows()));
    // The trees use the text column as categories, so the category lists are checked on real data.
    bool categorical = false;
    Json model = savedModel();
    for (const auto& tree : trees(model)) categorical |= !tree["categories_nodes"].empty();
    EXPECT_TRUE(categorical);
}

// Each damage XGBoost would crash or hang on, or that makes no sense for a model we wrote.
TEST(BoostedTreeCheck, RefusesWhatXGBoostWouldCrashOrHangOn) {
    const std::pair<const char*, std::function<void(Json&)>> damages[] = {
        {"one tree more than stored",
         [](Json& m) {
             auto& p = m["learner"]["gradient_booster"]["model"]["gbtree_model_param"]["num_trees"];
             p = std::to_string(std::stoi(p.get<std::string>()) + 1);
         }},
        {"a tree missing from tree_info", [](Json& m) { m["learner"]["gradient_booster"]["model"]["tree_info"].erase(0); }},
        {"tree_info naming a second output", [](Json& m) { m["learner"]["gradient_booster"]["model"]["tree_info"][1] = 1; }},
        {"two trees with one id", [](Json& m) { trees(m)[1]["id"] = 0; }},
        {"a child beyond the tree", [](Json& m) { firstTree(m)["left_children"][0] = 9999; }},
        {"a negative child", [](Json& m) { firstTree(m)["right_children"][0] = -7; }},
        {"a node that is its own child",
         [](Json& m) {
             auto& tree = firstTree(m);
             const int child = tree["left_children"][0];
             tree["left_children"][std::size_t(child)] = child;
             if (tree["right_children"][std::size_t(child)] == -1) tree["right_children"][std::size_t(child)] = 1;
         }},
        {"a child leading back to the root's child",
         [](Json& m) {
             auto& tree = firstTree(m);
             const int child = tree["left_children"][0];
             const int grandchild = tree["left_children"][std::size_t(child)];
             tree["left_children"][std::size_t(grandchild)] = child;
             tree["right_children"][std::size_t(grandchild)] = child;
         }},
        {"a split with one child", [](Json& m) { firstTree(m)["right_children"][0] = -1; }},
        {"a split on a feature the model lacks", [](Json& m) { firstTree(m)["split_indices"][0] = 12; }},
        {"node lists shorter than num_nodes", [](Json& m) { firstTree(m)["split_conditions"].erase(0); }},
        {"num_nodes larger than the lists",
         [](Json& m) {
             auto& n = firstTree(m)["tree_param"]["num_nodes"];
             n = std::to_string(std::stoi(n.get<std::string>()) + 1);
         }},
        {"a category slice past the list",
         [](Json& m) {
             for (auto& tree : trees(m))
                 if (!tree["categories_sizes"].empty()) {
                     tree["categories_sizes"][0] = tree["categories"].size() + 1;
                     return;
                 }
         }},
        {"a category far beyond any text",
         [](Json& m) {
             for (auto& tree : trees(m))
                 if (!tree["categories"].empty()) {
                     tree["categories"][0] = 4000000000LL;
                     return;
                 }
         }},
        {"a child index that is not whole", [](Json& m) { firstTree(m)["left_children"][0] = 1.5; }},
        {"a count that is not a number", [](Json& m) { firstTree(m)["tree_param"]["num_nodes"] = "many"; }},
        {"no trees list", [](Json& m) { m["learner"]["gradient_booster"]["model"].erase("trees"); }},
        {"another booster", [](Json& m) { m["learner"]["gradient_booster"]["name"] = "gblinear"; }},
    };
    for (const auto& [name, damage] : damages) {
        Json model = savedModel();
        damage(model);
        const std::string text = dumped(model);
        EXPECT_TRUE(boostedTreeCheck::problem(text).has_value()) << name;
        EXPECT_FALSE(BoostedTrees::fromSaved(text).has_value()) << name;
    }
}

TEST(BoostedTreeCheck, RefusesDeepNestingAndTextThatIsNoModel) {
    // 60 KB that XGBoost's own reader recurses through until its stack runs out.
    const std::string deep = "{\"learner\":" + std::string(30000, '[') + std::string(30000, ']') + "}";
    const std::string texts[] = {deep, "", "{}", "[]", "not json", "{\"learner\": 1}", R"({"learner": {}})"};
    for (const auto& text : texts) {
        EXPECT_TRUE(boostedTreeCheck::problem(text).has_value()) << text.substr(0, 40);
        EXPECT_FALSE(BoostedTrees::fromSaved(text).has_value()) << text.substr(0, 40);
    }
    EXPECT_TRUE(boostedTreeCheck::problem(std::string(boostedTreeCheck::maxModelBytes + 1, ' ')).has_value());
}

// Digits flipped at random, anywhere in the file and then inside the node lists: every copy is refused or
// loads and forecasts; none crashes or hangs (which would end this test).
TEST(BoostedTreeCheck, RandomDigitFlipsNeverCrashOrHang) {
    const std::string text = *trainedModel().saved();
    std::vector<std::size_t> digits, structural;
    const std::size_t lists[] = {text.find("\"left_children\""), text.find("\"right_children\""),
                                 text.find("\"split_indices\""), text.find("\"tree_info\""),
                                 text.find("\"num_trees\""), text.find("\"categories_segments\"")};
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) continue;
        digits.push_back(i);
        for (std::size_t start : lists)
            if (start != std::string::npos && i > start && i < start + 200) structural.push_back(i);
    }
    ASSERT_GT(structural.size(), 50u);
    std::mt19937 random(7);
    int refused = 0, loaded = 0;
    const auto rows = someRows();
    for (int round = 0; round < 300; ++round) {
        const auto& pool = round % 2 ? structural : digits;
        std::string flipped = text;
        const std::size_t at = pool[random() % pool.size()];
        flipped[at] = char('0' + (flipped[at] - '0' + 1 + random() % 9) % 10);
        const auto model = BoostedTrees::fromSaved(flipped);
        if (!model) {
            ++refused;
            continue;
        }
        ++loaded;
        model->predict(rows);
    }
    std::printf("%d flipped copies refused, %d loaded and forecast\n", refused, loaded);
    EXPECT_GT(refused, 0);
    EXPECT_GT(loaded, 0) << "a flipped split value is still a model";
}

// A damaged file is set aside as other learning files are; the surge model then stands down and the app runs
// on its other predictors.
TEST(BoostedTreeCheck, ADamagedModelFileIsSetAside) {
    testing::TemporaryDirectory folder;
    const auto file = folder / "SurgeModel.mlmodelc";
    Json model = savedModel();
    firstTree(model)["left_children"][0] = 0;
    writeFileAtomically(file, dumped(model));
    EXPECT_FALSE(BoostedTrees::load(file).has_value());
    EXPECT_FALSE(std::filesystem::exists(file));
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        aside += entry.path().filename().string().rfind("SurgeModel.mlmodelc.corrupt-", 0) == 0;
    EXPECT_EQ(aside, 1);

    writeFileAtomically(file, *trainedModel().saved());
    EXPECT_TRUE(BoostedTrees::load(file).has_value());
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(BoostedTrees::load(folder / "missing").has_value());
}

} // namespace
} // namespace aerlo
