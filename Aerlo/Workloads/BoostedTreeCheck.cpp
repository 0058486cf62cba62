/*
 * Parses a model text and works down from the learner to the nodes of each tree, checking that
 * counts, list lengths, indices and child links agree. Small helpers fetch one field at a time and
 * throw Refused with the field's path when it does not fit; problem() turns that into its returned
 * reason, so the first mismatch ends the check. The order matters: a list's length is settled
 * before it is indexed, and a tree's walk runs before its categories are compared with the splits
 * the walk found. Nothing is kept between calls.
 */
#include "Workloads/BoostedTreeCheck.h"

#include "Platform/JsonCoding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace aerlo::boostedTreeCheck {
namespace {

using Json = nlohmann::json;

// The first column is a category code per known text; far fewer than this.
constexpr std::int64_t maxCategory = 1 << 16;

// Thrown by the checks below and caught in problem(), which returns `why` as the reason.
struct Refused {
    std::string why;
};

// The result refers into the parsed document, so it lives only as long as that. `where` is the
// path for the message: "learner" and "gradient_booster" give "learner.gradient_booster is
// missing".
const Json& member(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object()) throw Refused{where + " is not an object"};
    const auto found = object.find(key);
    if (found == object.end()) throw Refused{where + "." + key + " is missing"};
    return *found;
}

const Json& array(const Json& object, const char* key, const std::string& where) {
    const Json& value = member(object, key, where);
    if (!value.is_array()) throw Refused{where + "." + key + " is not a list"};
    return value;
}

// XGBoost writes its parameters as decimal text ("num_trees": "60").
std::int64_t count(const Json& object, const char* key, const std::string& where) {
    const Json& value = member(object, key, where);
    // -1 marks "no count read": a value of another type leaves it there and is refused at the end,
    // as is a negative number.
    std::int64_t n = -1;
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The whole text has to be digits: "60" gives 60, while "60x" stops early, and an empty or
        // overflowing text sets the error.
        if (error != std::errc() || end != text.data() + text.size()) n = -1;
    } else if (value.is_number_integer()) {
        n = value.get<std::int64_t>();
    }
    if (n < 0) throw Refused{where + "." + key + " is not a count"};
    return n;
}

// Returns a copy with exactly `length` entries, so callers may index it by node or tree without
// asking for its size again.
std::vector<std::int64_t> integers(const Json& object, const char* key, const std::string& where,
                                   std::size_t length) {
    const Json& list = array(object, key, where);
    if (list.size() != length) throw Refused{where + "." + key + " has " + std::to_string(list.size()) + " entries"};
    std::vector<std::int64_t> values;
    values.reserve(length);
    for (const auto& value : list) {
        if (!value.is_number_integer()) throw Refused{where + "." + key + " holds a value that is not whole"};
        values.push_back(value.get<std::int64_t>());
    }
    return values;
}

// Null stands for a number that is not finite (a categorical split's condition is NaN).
void numbers(const Json& object, const char* key, const std::string& where, std::size_t length) {
    const Json& list = array(object, key, where);
    // Only length and type are checked here; unlike integers(), no values come back.
    if (list.size() != length) throw Refused{where + "." + key + " has " + std::to_string(list.size()) + " entries"};
    for (const auto& value : list)
        if (!value.is_number() && !value.is_null()) throw Refused{where + "." + key + " holds a value that is not a number"};
}

// XGBoost writes numbers that are not finite as bare words, which JSON lacks; outside strings they become null.
std::string withNullForNonFinite(std::string_view text) {
    // The signed forms need entries of their own: with "Infinity" alone the minus would be copied
    // first and leave "-null", which is not JSON.
    static constexpr std::string_view words[] = {"-Infinity", "Infinity", "-NaN", "NaN"};
    std::string result;
    result.reserve(text.size());
    // Tracks string state so that a text value containing "NaN" keeps its letters. `escaped`
    // covers the one character after a backslash, so an escaped quote does not end the string.
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (const auto word = std::find_if(std::begin(words), std::end(words),
                                                  [&](std::string_view w) { return text.substr(i).starts_with(w); });
                   word != std::end(words)) {
            result += "null";
            // Skips the whole word, so "[NaN,1]" becomes "[null,1]".
            i += word->size();
            continue;
        }
        result += c;
        ++i;
    }
    return result;
}

// Categorical splits name their categories as slices of one list; the nodes are listed in rising order.
void checkCategories(const Json& tree, const std::string& where, std::int64_t nodes,
                     const std::vector<std::int64_t>& types, const std::vector<bool>& internal) {
    const Json& listed = array(tree, "categories_nodes", where);
    // The three lists run in parallel, one entry per categorical node, so the length of the first
    // is demanded of the other two.
    const auto categorical = integers(tree, "categories_nodes", where, listed.size());
    const auto segments = integers(tree, "categories_segments", where, listed.size());
    const auto sizes = integers(tree, "categories_sizes", where, listed.size());
    const auto all = integers(tree, "categories", where, array(tree, "categories", where).size());
    for (std::int64_t category : all)
        if (category < 0 || category >= maxCategory) throw Refused{where + " names category " + std::to_string(category)};
    for (std::size_t i = 0; i < categorical.size(); ++i) {
        // Strictly rising order rules out duplicates and is what the binary search below relies
        // on.
        const std::int64_t node = categorical[i];
        if (node < 0 || node >= nodes || (i > 0 && node <= categorical[i - 1]))
            throw Refused{where + ".categories_nodes is out of order or range"};
        // A slice may end exactly at the end of the list: start 2 with size 3 needs at least 5
        // categories.
        if (segments[i] < 0 || sizes[i] < 0 || segments[i] + sizes[i] > std::int64_t(all.size()))
            throw Refused{where + " slices its categories out of range"};
    }
    for (std::int64_t node = 0; node < nodes; ++node) {
        // Type 1 is a categorical split and 0 the other accepted kind. The type is checked for
        // each node, but the match with the list only for the splits that checkTree's walk marked
        // in `internal`.
        const bool isCategorical = types[std::size_t(node)] == 1;
        if (types[std::size_t(node)] != 0 && !isCategorical) throw Refused{where + ".split_type is unknown"};
        const bool listedHere = std::binary_search(categorical.begin(), categorical.end(), node);
        if (internal[std::size_t(node)] && isCategorical != listedHere)
            throw Refused{where + " splits node " + std::to_string(node) + " on categories it does not list"};
    }
}

// Checks one tree against its own node count and the model's feature count. The lists are read at
// full length first, then the child links are walked, and the categories come last because they
// need the walk's result.
void checkTree(const Json& tree, const std::string& where, std::int64_t features) {
    const Json& parameters = member(tree, "tree_param", where);
    const std::int64_t nodes = count(parameters, "num_nodes", where + ".tree_param");
    if (nodes < 1) throw Refused{where + " has no nodes"};
    if (count(parameters, "num_feature", where + ".tree_param") != features)
        throw Refused{where + " counts another number of features"};
    if (count(parameters, "size_leaf_vector", where + ".tree_param") != 0)
        throw Refused{where + " has leaf vectors"};
    // At least 1 after the check above, so the root at index 0 exists in each list.
    const auto length = std::size_t(nodes);
    const auto left = integers(tree, "left_children", where, length);
    const auto right = integers(tree, "right_children", where, length);
    const auto features_ = integers(tree, "split_indices", where, length);
    const auto types = integers(tree, "split_type", where, length);
    const auto defaults = integers(tree, "default_left", where, length);
    // The values are not used; the call is there for its length and type checks.
    integers(tree, "parents", where, length);
    for (const char* key : {"split_conditions", "base_weights", "loss_changes", "sum_hessian"})
        numbers(tree, key, where, length);

    // From the root every node is reached at most once: no child outside the tree, none shared, no cycle.
    std::vector<bool> reached(length, false), internal(length, false);
    // An explicit stack instead of recursion, so a tree that is one long chain does not deepen the
    // call stack.
    std::vector<std::int64_t> pending{0};
    reached[0] = true;
    while (!pending.empty()) {
        const auto node = std::size_t(pending.back());
        pending.pop_back();
        if (defaults[node] != 0 && defaults[node] != 1) throw Refused{where + ".default_left is not a flag"};
        // A leaf has -1 on both sides. With -1 on one side only, the node counts as a split and
        // the child check below refuses it.
        if (left[node] == -1 && right[node] == -1) continue;
        internal[node] = true;
        if (features_[node] < 0 || features_[node] >= features)
            throw Refused{where + " splits node " + std::to_string(node) + " on an unknown feature"};
        for (std::int64_t child : {left[node], right[node]}) {
            // The lower bound is 1 because 0 is the root, which is nobody's child.
            if (child < 1 || child >= nodes) throw Refused{where + " names child " + std::to_string(child)};
            if (reached[std::size_t(child)]) throw Refused{where + " reaches node " + std::to_string(child) + " twice"};
            // Marked when pushed, not when popped, so a node whose left and right name the same
            // child is refused at the second one. It also bounds the loop: no node is pushed
            // twice.
            reached[std::size_t(child)] = true;
            pending.push_back(child);
        }
    }
    checkCategories(tree, where, nodes, types, internal);
}

void checkModel(const Json& model) {
    const Json& learner = member(model, "learner", "model");
    const Json& parameters = member(learner, "learner_model_param", "learner");
    const std::int64_t features = count(parameters, "num_feature", "learner_model_param");
    if (features < 1) throw Refused{"the model has no features"};
    // A num_class of 0 still means one output, so tree_info may then hold nothing but 0.
    const std::int64_t outputs = std::max<std::int64_t>(1, count(parameters, "num_class", "learner_model_param"));
    if (parameters.contains("num_target") && count(parameters, "num_target", "learner_model_param") > 1)
        throw Refused{"the model has several targets"};

    const Json& booster = member(learner, "gradient_booster", "learner");
    if (member(booster, "name", "gradient_booster") != "gbtree") throw Refused{"the booster is not gbtree"};
    const Json& trees = member(booster, "model", "gradient_booster");
    const Json& counts = member(trees, "gbtree_model_param", "model");
    const std::int64_t treeCount = count(counts, "num_trees", "gbtree_model_param");
    if (count(counts, "num_parallel_tree", "gbtree_model_param") < 1) throw Refused{"no trees per round"};
    const Json& stored = array(trees, "trees", "model");
    // Both directions are refused: 61 announced with 60 stored, and 60 announced with 61 stored.
    if (std::int64_t(stored.size()) != treeCount)
        throw Refused{"num_trees says " + std::to_string(treeCount) + ", the model holds " +
                      std::to_string(stored.size())};
    for (std::int64_t group : integers(trees, "tree_info", "model", stored.size()))
        if (group < 0 || group >= outputs) throw Refused{"tree_info names output " + std::to_string(group)};

    // With n trees, each id within 0 to n-1 and none repeated, every id occurs exactly once; the
    // trees may be stored in any order.
    std::vector<bool> seen(stored.size(), false);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const std::string where = "trees[" + std::to_string(i) + "]";
        const Json& id = member(stored[i], "id", where);
        // The range tests come before the lookup in `seen`, which the id indexes.
        if (!id.is_number_integer() || id.get<std::int64_t>() < 0 || id.get<std::int64_t>() >= treeCount ||
            seen[std::size_t(id.get<std::int64_t>())])
            throw Refused{where + ".id is out of range or repeated"};
        seen[std::size_t(id.get<std::int64_t>())] = true;
        checkTree(stored[i], where, features);
    }
}

} // namespace

std::optional<std::string> problem(std::string_view text) {
    // Measured before the text is copied and parsed, so an oversized one costs neither.
    if (text.size() > maxModelBytes) return "the model is larger than " + std::to_string(maxModelBytes) + " bytes";
    // The rewritten copy serves this check alone; the caller still holds the text with its bare
    // words.
    const Json model = json::parseOrDiscarded(withNullForNonFinite(text));
    if (model.is_discarded()) return "the model is not JSON, or nests too deep";
    try {
        checkModel(model);
    } catch (const Refused& refused) {
        return refused.why;
    } catch (const Json::exception& error) {
        // An exception from the JSON library itself also becomes a reason instead of leaving the
        // function.
        return error.what();
    }
    return std::nullopt;
}

} // namespace aerlo::boostedTreeCheck
