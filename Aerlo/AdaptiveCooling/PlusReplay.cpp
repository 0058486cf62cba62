/*
 * Scores the planner against recorded samples in two ways. Both cut a window of history out of the
 * samples and turn it into one planner input through windowInput. The first asks for a plan at
 * regular moments and averages the relative savings. The second finds the sample nearest before
 * each example, costs that moment without and then with the model's forecast, and compares the two
 * sums. Moments lacking the needed data are skipped and do not count toward the limits.
 */
#include "AdaptiveCooling/PlusReplay.h"

#include "AdaptiveCooling/ThermalTraces.h"

#include <algorithm>
#include <cmath>

namespace aerlo::PlusReplay {
namespace {

constexpr std::size_t futureSteps = PlusPlanner::horizonSteps;

// The marker for a missing value is tested on the raw number, before scaling. Temperatures are
// stored in hundredths, so 6550 reads as 65.5.
std::optional<double> temperatureOf(const ThermalSample& sample, TemperatureSource source) {
    const auto raw = sample.temps[std::size_t(source)];
    return raw == ThermalSample::noValue ? std::nullopt : std::optional(raw / 100.0);
}
std::optional<double> powerOf(const ThermalSample& s) {
    return s.watts == ThermalSample::noValue ? std::nullopt : std::optional(s.watts / 100.0);
}
// Fan levels are stored in steps of 1/250, so 125 reads as 0.5.
std::optional<double> fanOf(const ThermalSample& s) {
    return s.fanLevel == ThermalSample::noFan ? std::nullopt : std::optional(s.fanLevel / 250.0);
}
std::optional<double> goalOf(const ThermalSample& s) {
    return s.goal == ThermalSample::noValue ? std::nullopt : std::optional(s.goal / 100.0);
}

// What every replayed moment shares.
struct Context {
    // Held by reference, like the cooling summary, so a Context must not outlive the arguments of
    // the call that built it.
    const ThermalPlant& plant;
    TemperatureSource source;
    const std::optional<CoolingModel::Summary>& cooling;
    Responsiveness responsiveness;
    PlusPreference preference;
};

// The input for the moment `origin` of `samples` (which has a target and a fan level) with its window of history
// and no correction in force, or none when a window sample lacks the source's temperature.
std::optional<PlusPlanner::Input> windowInput(std::span<const ThermalSample> samples, std::size_t origin,
                                              const Context& context) {
    const TemperatureSource source = context.source;
    PlusPlanner::Input input;
    // Needs origin to be at least window - 1, or the unsigned start wraps around; both callers
    // make sure of it. With a window of 30, origin 30 reads samples 1 to 30.
    for (std::size_t i = origin + 1 - window; i <= origin; ++i) {
        const auto temperature = temperatureOf(samples[i], source);
        if (!temperature) return std::nullopt;
        input.temperatures.push_back(*temperature);
        // A gap in power or fan level counts as 0, while a gap in temperature discards the whole
        // window.
        input.powers.push_back(powerOf(samples[i]).value_or(0));
        input.fans.push_back(fanOf(samples[i]).value_or(0));
    }
    input.plant = context.plant;
    input.source = source;
    input.responsiveness = context.responsiveness;
    input.cooling = context.cooling;
    input.preference = context.preference;
    // The callers have already skipped moments without a target or fan level, so neither this
    // fallback nor the one for the reference is used.
    input.target = goalOf(samples[origin]).value_or(NAN);
    input.limit = 1;
    input.reference = fanOf(samples[origin]).value_or(0);
    return input;
}

} // namespace

Result run(std::span<const ThermalSample> samples, const ThermalPlant& plant, TemperatureSource source,
           const std::optional<CoolingModel::Summary>& cooling, Responsiveness responsiveness,
           PlusPreference preference, int largestOrigins, double authority) {
    const Context context{plant, source, cooling, responsiveness, preference};
    Result result;
    double benefitSum = 0;
    const auto runs = ThermalTraces::runs(samples, shortestRun);
    for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        // Starting at window gives the first origin a full history. A run of 60 samples has one
        // origin, at 30; a run of 61 has a second, at 60.
        for (std::size_t origin = window; origin < run->size(); origin += window) {
            if (result.origins >= largestOrigins) break;
            const ThermalSample& at = (*run)[origin];
            const bool driven = (at.flags & ThermalSample::drivenByAerlo) != 0 && !at.isDuringBenchmark();
            // Besides choosing the moments, this makes the dereference of the power below valid.
            if (!goalOf(at) || !driven || !powerOf(at) || !fanOf(at)) continue;
            auto input = windowInput(*run, origin, context);
            if (!input) continue;
            input->authority = authority;
            // The future is assumed flat: the power of this moment at every step, as a single
            // scenario of weight 1. The recorded power that followed is not used here.
            input->scenarios = {PlusPlanner::Scenario{std::vector<double>(futureSteps, *powerOf(at)), 1}};
            const auto plan = PlusPlanner::plan(*input);
            if (!plan) continue;
            ++result.origins;
            if (plan->delta != 0) ++result.corrected;
            const double improvement = 1 - plan->cost / plan->baselineCost;
            // A cost of 8 against a baseline of 10 adds 0.2. A plan no better than its baseline
            // adds nothing but still counts as an origin, which lowers the mean.
            if (plan->baselineCost > 0 && improvement > 0) benefitSum += improvement;
        }
        // The break inside the inner loop leaves only that loop, so the limit is tested again to
        // leave the outer one.
        if (result.origins >= largestOrigins) break;
    }
    result.benefit = result.origins > 0 ? benefitSum / result.origins : 0;
    return result;
}

std::pair<int, double> forecastBenefit(const PatternModel& model, const std::vector<PatternExample>& examples,
                                       std::span<const ThermalSample> samples, const ThermalPlant& plant,
                                       TemperatureSource source, const std::optional<CoolingModel::Summary>& cooling,
                                       Responsiveness responsiveness, PlusPreference preference,
                                       const std::optional<OverallEstimate::PowerRange>& powerRange) {
    const Context context{plant, source, cooling, responsiveness, preference};
    int used = 0;
    double without = 0, with = 0;
    for (const PatternExample& example : examples) {
        if (used >= largestExamples) break;
        const double t = example.date.secondsSinceReference;
        // The binary search needs samples in ascending order of time. It finds the first sample
        // later than the example, so the one before it is the latest at or before that moment.
        const auto after = std::upper_bound(samples.begin(), samples.end(), t,
                                            [](double t, const ThermalSample& s) { return t < double(s.seconds); });
        const std::size_t k = after == samples.begin() ? 0 : std::size_t(after - samples.begin()) - 1;
        // An example older than all samples, or an empty span, gives k = 0 and fails the first
        // test, before samples[k] is read. The last test leaves room for a full horizon of
        // recorded future.
        if (k < window - 1 || t - double(samples[k].seconds) > 15 || k + futureSteps >= samples.size()) continue;
        const auto session = samples[k].session;
        const auto span = samples.subspan(k + 1 - window, window + futureSteps);
        // History and future must come from one session, so that no step spans a change of
        // session.
        if (!std::all_of(span.begin(), span.end(), [&](const ThermalSample& s) { return s.session == session; }))
            continue;
        const ThermalSample& at = samples[k];
        if (!goalOf(at) || !powerOf(at) || !fanOf(at) || at.isDuringBenchmark()) continue;
        auto input = windowInput(samples, k, context);
        if (!input) continue;

        const auto forecast = model.forecast(example.features, example.activity, 0);
        std::optional<FanController::Forecast> controllerForecast;
        if (forecast.alert) {
            // Stays at the middle without a usable power range. Otherwise it is the place within
            // the range: 40 in a range of 10 to 50 gives 0.75, and 60 is held at 1.
            double load = 0.5;
            if (powerRange && powerRange->low < powerRange->high)
                load = std::clamp((forecast.power - powerRange->low) / (powerRange->high - powerRange->low), 0.0, 1.0);
            controllerForecast = FanController::Forecast{forecast.power, load, forecast.probability};
        }
        // Takes the power that was really recorded, and fills a gap with the power of the moment
        // itself.
        PlusPlanner::Scenario future{{}, 1};
        for (std::size_t i = k + 1; i <= k + futureSteps; ++i)
            future.powers.push_back(powerOf(samples[i]).value_or(*powerOf(at)));

        input->scenarios = {std::move(future)};
        // Unlike run, this keeps moments when Aerlo was not driving the fans and marks them as
        // resting.
        input->resting = (at.flags & ThermalSample::drivenByAerlo) == 0;
        input->restingFan = *fanOf(at);
        input->powerRange = powerRange;
        // A lead that is not a number gives the controller no forecast at all.
        input->forecastSteps = PlusPlanner::stepsWithin(forecast.lead + 60, 0);
        // Must run before the forecast is set on the same input, because the two evaluations are
        // meant to differ in nothing else.
        const auto costWithout = PlusPlanner::evaluate(*input, {});
        input->forecast = controllerForecast;
        const auto costWith = PlusPlanner::evaluate(*input, {});
        // A cost that is not a number would make the sums, and the stored report, unusable.
        if (!costWithout || !costWith || !std::isfinite(*costWithout) || !std::isfinite(*costWith)) continue;
        ++used;
        without += *costWithout;
        with += *costWith;
    }
    // A ratio of sums, so costly moments weigh more than cheap ones. Sums of 100 without and 90
    // with give 0.1; a forecast that raised the cost gives a negative number.
    return {used, without > 0 ? (without - with) / without : 0};
}

} // namespace aerlo::PlusReplay
