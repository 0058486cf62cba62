/*
 * Trains, stores and runs a regression model through XGBoost's C interface. Texts become category
 * codes, their positions in a sorted list of known texts, and each row reaches XGBoost as that
 * code followed by its numbers as floats. The sorted list travels inside the booster as an
 * attribute, so train() writes it before saved() can export it and fromSaved() restores it before
 * any prediction. C failures surface as an empty optional, and handles are owned by Matrix or a
 * shared pointer, so early returns free them.
 */
#include "Workloads/BoostedTrees.h"

#include "Platform/JsonCoding.h"
#include "Platform/StoredFile.h"
#include "Workloads/BoostedTreeCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <system_error>
#include <xgboost/c_api.h>

namespace aerlo {
namespace {

// Links train() and fromSaved(): under another name, models already stored would load with no
// known texts.
constexpr const char* textsAttribute = "aerlo_texts";
// Used both as the code of an unknown text and as the value the matrix treats as absent, so the
// two have to stay the same.
constexpr float missing = std::numeric_limits<float>::quiet_NaN();

// Called by both ways to obtain a booster, train() and fromSaved(). The flag makes it run once
// even when they start on different threads.
void quietOnce() {
    static std::once_flag once;
    std::call_once(once, [] { XGBSetGlobalConfig(R"({"verbosity":0})"); });
}

// A matrix over row-major values whose first column holds category codes.
struct Matrix {
    // A null handle after construction means XGBoost refused the data; callers test it before use.
    DMatrixHandle handle = nullptr;
    Matrix(std::span<const float> values, std::size_t rows, std::size_t columns) {
        if (XGDMatrixCreateFromMat(values.data(), rows, columns, missing, &handle) != 0) {
            handle = nullptr;
            return;
        }
        // Marks the first column as categorical and the rest as quantitative. Without it the codes
        // would be split as ordered numbers, though their order is merely alphabetical.
        std::vector<const char*> types(columns, "q");
        types[0] = "c";
        if (XGDMatrixSetStrFeatureInfo(handle, "feature_type", types.data(), columns) != 0) release();
    }
    ~Matrix() { release(); }
    // A copy would free the same handle twice.
    Matrix(const Matrix&) = delete;
    Matrix& operator=(const Matrix&) = delete;
    void release() {
        if (handle) XGDMatrixFree(handle);
        handle = nullptr;
    }
};

std::vector<std::string> distinctTexts(const std::vector<std::string>& texts) {
    std::vector<std::string> sorted = texts;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

} // namespace

// The number of values is not compared with `columns` here; train() and predict() compare the
// total before they index.
void BoostedTrees::Table::add(std::string text, std::span<const double> values, double label) {
    texts.push_back(std::move(text));
    numbers.insert(numbers.end(), values.begin(), values.end());
    target.push_back(label);
}

void BoostedTrees::Release::operator()(void* booster) const { XGBoosterFree(booster); }

// Binary search, so texts_ has to be sorted and free of duplicates. With {"a", "c"}, "c" gives 1,
// while "b" lands on "c", differs from it and counts as missing.
float BoostedTrees::code(std::string_view text) const {
    const auto found = std::lower_bound(texts_.begin(), texts_.end(), text);
    return found != texts_.end() && *found == text ? float(found - texts_.begin()) : missing;
}

std::optional<BoostedTrees> BoostedTrees::train(const Table& table, const Settings& settings) {
    quietOnce();
    // The width includes the text column: 3 numbers per row make 4 columns, and 10 rows then need
    // 30 numbers.
    const std::size_t rows = table.rows(), width = table.columns + 1;
    if (rows == 0 || table.numbers.size() != rows * (width - 1) || table.target.size() != rows) return std::nullopt;
    // Has no booster yet; it exists so that training assigns codes through the same code() as
    // prediction.
    BoostedTrees untrained(nullptr, distinctTexts(table.texts));
    std::vector<float> values;
    values.reserve(rows * width);
    for (std::size_t r = 0; r < rows; ++r) {
        values.push_back(untrained.code(table.texts[r]));
        for (std::size_t c = 0; c + 1 < width; ++c) values.push_back(float(table.numbers[r * (width - 1) + c]));
    }
    Matrix matrix(values, rows, width);
    if (!matrix.handle) return std::nullopt;
    const std::vector<float> labels(table.target.begin(), table.target.end());
    if (XGDMatrixSetFloatInfo(matrix.handle, "label", labels.data(), rows) != 0) return std::nullopt;

    BoosterHandle booster = nullptr;
    if (XGBoosterCreate(&matrix.handle, 1, &booster) != 0) return std::nullopt;
    // Takes ownership at once, so the returns below free the booster.
    std::shared_ptr<void> owned(booster, Release{});
    const std::string params[][2] = {
        {"objective", "reg:squarederror"},
        {"tree_method", "hist"},
        {"nthread", "1"}, // training runs in the background beside the app's own work
        {"max_depth", std::to_string(settings.maxDepth)},
        {"gamma", std::to_string(settings.minLossReduction)},
        {"min_child_weight", std::to_string(settings.minChildWeight)},
        {"eta", std::to_string(settings.stepSize)},
        {"seed", std::to_string(settings.seed)},
        {"subsample", "1"},
        {"colsample_bytree", "1"},
    };
    for (const auto& [name, value] : params)
        if (XGBoosterSetParam(booster, name.c_str(), value.c_str()) != 0) return std::nullopt;
    // Each round adds to the trees of the rounds before it, continuing from what they predict.
    for (int round = 0; round < settings.rounds; ++round)
        if (XGBoosterUpdateOneIter(booster, round, matrix.handle) != 0) return std::nullopt;
    // saved() exports the booster alone, so the texts have to be stored in it here.
    const std::string texts = json::encode(untrained.texts_);
    if (XGBoosterSetAttr(booster, textsAttribute, texts.c_str()) != 0) return std::nullopt;
    return BoostedTrees(std::move(owned), std::move(untrained.texts_));
}

std::optional<BoostedTrees> BoostedTrees::load(const std::filesystem::path& file) {
    // Too large, not a regular file or not a model we wrote: set aside (StoredFile.h) and no longer read at
    // every start.
    const auto text = readStoredFile(file, boostedTreeCheck::maxModelBytes);
    if (!text) return std::nullopt;
    auto model = fromSaved(*text);
    // The check runs a second time only on failure, to name the reason. The fallback text covers a
    // model that passes it but that XGBoost or the texts' decoding turns down.
    if (!model)
        setAsideStoredFile(file, boostedTreeCheck::problem(*text).value_or("not a model XGBoost can load"));
    return model;
}

std::optional<BoostedTrees> BoostedTrees::fromSaved(std::string_view saved) {
    if (boostedTreeCheck::problem(saved)) return std::nullopt;
    quietOnce();
    BoosterHandle booster = nullptr;
    if (XGBoosterCreate(nullptr, 0, &booster) != 0) return std::nullopt;
    std::shared_ptr<void> owned(booster, Release{});
    if (XGBoosterLoadModelFromBuffer(booster, saved.data(), saved.size()) != 0) return std::nullopt;
    const char* texts = nullptr;
    int found = 0;
    if (XGBoosterGetAttr(booster, textsAttribute, &texts, &found) != 0) return std::nullopt;
    std::vector<std::string> known;
    // Without the attribute the list stays empty, and any text is then coded as missing.
    if (found) {
        const auto decoded = json::tryDecode<std::vector<std::string>>(json::parseOrDiscarded(texts));
        // An unsorted list is refused rather than sorted, because sorting would change the codes
        // the trees were trained on.
        if (!decoded || !std::is_sorted(decoded->begin(), decoded->end())) return std::nullopt;
        known = *decoded;
    }
    return BoostedTrees(std::move(owned), std::move(known));
}

std::optional<std::vector<double>> BoostedTrees::predictRows(std::span<const float> values, std::size_t rows) const {
    // Also keeps the division below from dividing by zero.
    if (rows == 0) return std::vector<double>{};
    Matrix matrix(values, rows, values.size() / rows);
    if (!matrix.handle) return std::nullopt;
    bst_ulong length = 0;
    const float* result = nullptr;
    // The zeros ask for plain predictions, from all trees, outside training. A model with several
    // outputs per row returns more values than rows and is refused by the length test.
    if (XGBoosterPredict(booster_.get(), matrix.handle, 0, 0, 0, &length, &result) != 0 || length != rows)
        return std::nullopt;
    // Copied because the buffer belongs to the booster and a later call may overwrite it.
    return std::vector<double>(result, result + length);
}

std::optional<std::vector<double>> BoostedTrees::predict(const Table& table) const {
    const std::size_t rows = table.rows(), columns = table.columns;
    if (table.numbers.size() != rows * columns) return std::nullopt;
    std::vector<float> values;
    values.reserve(rows * (columns + 1));
    for (std::size_t r = 0; r < rows; ++r) {
        values.push_back(code(table.texts[r]));
        for (std::size_t c = 0; c < columns; ++c) values.push_back(float(table.numbers[r * columns + c]));
    }
    return predictRows(values, rows);
}

std::optional<double> BoostedTrees::predict(std::string_view text, std::span<const double> numbers) const {
    // Same layout as a table row: code first, then the numbers in training order.
    std::vector<float> values{code(text)};
    for (double number : numbers) values.push_back(float(number));
    const auto result = predictRows(values, 1);
    if (!result) return std::nullopt;
    return result->front();
}

std::optional<std::string> BoostedTrees::saved() const {
    bst_ulong length = 0;
    const char* bytes = nullptr;
    // JSON is requested explicitly because fromSaved() accepts no other format.
    if (XGBoosterSaveModelToBuffer(booster_.get(), R"({"format":"json"})", &length, &bytes) != 0) return std::nullopt;
    return std::string(bytes, length);
}

} // namespace aerlo
