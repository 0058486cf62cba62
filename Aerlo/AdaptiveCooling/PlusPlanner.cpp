/*
 * Searches for the cheapest sequence of fan corrections by simulating each one and comparing it
 * with making none. plan builds one root from the input, follows it with zeros for the baseline,
 * then widens a beam segment by segment and lets deltaFor decide whether the winner's first step
 * is worth sending. All simulation and costing happens in advance, so costs from the baseline, the
 * beam and evaluate are comparable for the same input. Branches are passed by value, which lets
 * many paths start from the same state.
 */
#include "AdaptiveCooling/PlusPlanner.h"

#include "Platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace aerlo::PlusPlanner {
namespace {

constexpr std::uint64_t fingerprintBasis = 0x14650fb0739d0383ULL;
constexpr std::uint64_t fnvPrime = 0x100000001b3ULL;

// Builds the text from the last digit forward, so 71 gives "1z"; the do-while makes 0 come out as
// "0" and not as empty text.
std::string base36(std::uint64_t value) {
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text;
    do {
        text.insert(text.begin(), digits[value % 36]);
        value /= 36;
    } while (value != 0);
    return text;
}

double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

FanController simulatedController(const Input& input, std::optional<double> startLevel,
                                  std::optional<CoolingModel::Summary> cooling) {
    // Without a start level the controller begins at rest, which is how a missing reactive floor
    // reaches the twin.
    const bool drives = !input.resting && startLevel;
    FanController controller(FanController::timeScaleFor(input.source), input.responsiveness,
                             drives ? finiteOr(*startLevel, 0) : 0,
                             drives ? FanController::State::driving : FanController::State::resting);
    controller.cooling = std::move(cooling);
    return controller;
}

// Adds with signs before taking the size, so a path that goes up and back down by the same amount
// counts as 0.
double pathSum(const Branch& branch) {
    double sum = 0;
    for (double d : branch.path) sum += d;
    return std::abs(sum);
}

// A cost that is not a number sorts last, so the order stays a strict one.
double sortableCost(const Branch& branch) { return std::isnan(branch.cost) ? INFINITY : branch.cost; }

Branch followPath(Branch root, const Input& input, const std::vector<double>& path) {
    for (int segment = 0; segment < segmentCount; ++segment)
        root = advance(std::move(root), segment, input, std::size_t(segment) < path.size() ? path[segment] : 0);
    return root;
}

} // namespace

// Only the ratio of the two weights affects the choice, because costs are compared with each other
// and the saving is relative: {2, 2} chooses as {1, 1} would.
Weights weights(PlusPreference preference) {
    switch (preference) {
    case PlusPreference::quieter: return {2, 2};
    case PlusPreference::balanced: return {1, 4};
    case PlusPreference::precise: return {1, 8};
    }
    return {1, 4};
}

std::string plantFingerprint(int source, const std::optional<ThermalPlant>& plant) {
    std::string text = std::to_string(source) + ":";
    if (!plant) return text + "none";
    std::string encoded;
    try {
        // The hash covers the encoded text, so a change in how a plant is encoded gives it a new
        // fingerprint, and evidence held under the old one no longer matches.
        encoded = json::encode(*plant);
    } catch (const json::EncodingError&) {
        return text + "none";
    }
    std::uint64_t hash = fingerprintBasis;
    // Unsigned, because a negative char would be sign-extended and flip the upper bits of the hash
    // as well.
    for (unsigned char byte : encoded) {
        hash ^= byte;
        hash *= fnvPrime;
    }
    return text + base36(hash);
}

std::vector<double> candidates(bool allowsReduction, double authority) {
    const double x = authority;
    // Written as a negation so that an authority that is not a number also yields the single
    // candidate 0.
    if (!(x > 0)) return {0};
    if (allowsReduction) return {-x, -x / 2, 0, x / 2, x};
    std::vector<double> steps;
    // Five candidates as in the other case, all upward: 0.2 gives 0, 0.05, 0.1, 0.15 and 0.2.
    for (int i = 0; i <= 4; ++i) steps.push_back(i * x * 0.25);
    return steps;
}

std::optional<Branch> initialBranch(const Input& input) {
    if (input.scenarios.empty() || input.temperatures.empty()) return std::nullopt;
    if (!std::isfinite(input.temperatures.back()) || !std::isfinite(input.target)) return std::nullopt;

    const auto start = input.plant.cursor(input.temperatures, input.powers, input.fans, stepSeconds);
    const auto controller = simulatedController(input, input.reference, input.cooling);
    // The twin gets no cooling model and starts from the reactive floor, apart from the main
    // controller's reference.
    const auto twin = simulatedController(input, input.reactiveFloor, std::nullopt);
    const double level = input.resting ? input.restingFan : input.reference;

    Branch root;
    const std::size_t count = input.scenarios.size();
    root.cursors.assign(count, start);
    root.controllers.assign(count, controller);
    root.twins.assign(count, twin);
    // Starts from the correction in force, so even the baseline accounts for leaving it.
    root.assists.assign(count, CoolingAssist{input.appliedDelta});
    root.applied.assign(count, level);
    return root;
}

Branch advance(Branch branch, int segment, const Input& input, double correction) {
    branch.path.push_back(correction);
    const auto [e, o] = weights(input.preference);
    const double wanted = correction == 0 ? 0
                                          : CoolingCorrection{.delta = correction,
                                                              .allowsReduction = input.allowsReduction,
                                                              .authority = input.authority}
                                                .wanted();
    const auto& range = input.powerRange;
    // An empty or reversed range gives no load at all, which also keeps the division below from
    // dividing by zero.
    const bool hasRange = range && range->low < range->high;

    for (std::size_t s = 0; s < input.scenarios.size(); ++s) {
        const auto& powers = input.scenarios[s].powers;
        auto& cursor = branch.cursors[s];
        double sum = 0;
        for (int k = 0; k < stepsPerSegment; ++k) {
            // Counts steps from now across segments: segment 2, k = 5 is step 41.
            const int j = stepsPerSegment * segment + k;
            const double p = powers.empty() ? 0 : powers[std::min<std::size_t>(j, powers.size() - 1)];
            const auto load = hasRange ? std::optional(std::clamp((p - range->low) / (range->high - range->low), 0.0, 1.0))
                                         : std::nullopt;
            const double T = cursor.fast() + cursor.slow();

            FanController::Inputs in;
            in.load = load;
            in.power = p;
            // Feeds back the level after correction, so the simulated controller reacts to the fan
            // speed its plant really had.
            in.fanLevel = branch.applied[s];
            if (j < input.forecastSteps) in.forecast = input.forecast;
            in.temperature = T;
            in.target = input.target;
            in.speedLimit = input.limit;
            in.dt = stepSeconds;
            const auto u = branch.controllers[s].step(in).level;
            FanController::Inputs feedbackOnly = in;
            // The twin sees the same temperature, target and limit but nothing about power, which
            // keeps its level free of the model and the forecast.
            feedbackOnly.load.reset();
            feedbackOnly.power.reset();
            feedbackOnly.forecast.reset();
            const auto f = branch.twins[s].step(feedbackOnly).level;

            double F = input.restingFan;
            // No level means the controller is at rest: the fan stays at the resting level, and
            // the correction is cleared so that none carries over if it drives again.
            if (!u)
                branch.assists[s].appliedDelta = 0;
            else
                F = branch.assists[s].apply(wanted, *u, f, input.limit, stepSeconds);

            const double next = cursor.step(p, F);
            if (s == 0 && j + 1 == stepOfAt5) branch.at5 = next;
            const double over = std::max(next - input.target, 0.0);
            const double change = (F - branch.applied[s]) / changeUnit;
            branch.applied[s] = F;
            // The fan term comes to e * F * F. With weights 1 and 4, a fan going from 0.5 to 0.6
            // at 2 degrees over target costs 0.36 + 16 + 4 = 20.36 for the step.
            sum += e * (3 * F) * (3 * F) / 9 + o * over * over + e * change * change;
        }
        branch.cost += input.scenarios[s].weight * sum;
    }
    return branch;
}

std::vector<Branch> widen(const std::vector<Branch>& beam, int segment, const Input& input,
                          const std::vector<double>& tried) {
    std::vector<Branch> next;
    next.reserve(beam.size() * tried.size());
    // A full beam of 8 with five candidates makes 40 branches, cut back to 8 below. Pruning goes
    // by the cost so far, so a path that pays off only later can be lost.
    for (const Branch& branch : beam)
        for (double d : tried) next.push_back(advance(branch, segment, input, d));
    std::stable_sort(next.begin(), next.end(), [](const Branch& a, const Branch& b) {
        if (sortableCost(a) != sortableCost(b)) return sortableCost(a) < sortableCost(b);
        return pathSum(a) < pathSum(b);
    });
    if (next.size() > beamWidth) next.erase(next.begin() + beamWidth, next.end());
    return next;
}

double deltaFor(const std::vector<double>& path, double cost, double baselineCost) {
    // A baseline of 100 and a cost of 94 save 0.06, so the first step is sent; a cost of 97 gives
    // 0. A baseline of 0 is caught by the test below, whatever this division yields.
    const double improvement = 1 - cost / baselineCost;
    const bool worthIt = baselineCost > 0 && improvement > 0 && improvement >= leastImprovement;
    return worthIt && !path.empty() ? path.front() : 0;
}

std::optional<Plan> plan(const Input& input) {
    const double started = uptime();
    const auto root = initialBranch(input);
    if (!root) return std::nullopt;

    // Followed separately because the all-zero path may be pruned from the beam.
    const Branch baseline = followPath(*root, input, {});
    const auto tried = candidates(input.allowsReduction, input.authority);
    std::vector<Branch> beam{*root};
    for (int segment = 0; segment < segmentCount; ++segment) beam = widen(beam, segment, input, tried);

    const Branch& best = beam.empty() ? baseline : beam.front();
    Plan result;
    result.path = best.path;
    result.cost = best.cost;
    result.baselineCost = baseline.cost;
    result.baselineAt5 = baseline.at5;
    result.delta = deltaFor(best.path, best.cost, baseline.cost);
    result.milliseconds = (uptime() - started) * 1000;
    return result;
}

std::optional<double> evaluate(const Input& input, const std::vector<double>& path) {
    const auto root = initialBranch(input);
    if (!root) return std::nullopt;
    return followPath(*root, input, path).cost;
}

} // namespace aerlo::PlusPlanner
