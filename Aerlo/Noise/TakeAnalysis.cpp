/*
 * Turns the windows heard at one fan speed into a level and a spectrum, or a reason why there is
 * none. `analyzeTake` drops windows with gaps, screens the rest against the take's own medians,
 * then takes a low quantile of the kept levels and averages their spectra. The statistics that
 * sort work on copies, so a caller's list keeps its order. `roomCorrected` and `capNearRoomLevels`
 * deal with levels close to the room's own.
 */
#include "Noise/TakeAnalysis.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace aerlo {
namespace {

constexpr double louderThanMedian = 3;   // dB: a window this far above the take's median is another sound
constexpr double bandExcess = 6;         // dB above a band's median
constexpr int bandsForAnotherSound = 3;
constexpr double keptShare = 0.7;
constexpr double largestSpread = 12;
constexpr double energySubtractionFrom = 3; // dB above the room

// Returns the upper of the middle pair for an even count, without a full sort. `values` must not
// be empty, as the result is read through an iterator.
double upperMiddle(std::vector<double> values) {
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

double medianLevel(std::vector<double> levels) {
    if (levels.empty()) return noLevel;
    std::sort(levels.begin(), levels.end());
    const std::size_t middle = levels.size() / 2;
    return levels.size() % 2 == 1 ? levels[middle] : (levels[middle - 1] + levels[middle]) / 2;
}

double quantileLevel(std::vector<double> levels, double q) {
    if (levels.empty()) return noLevel;
    std::sort(levels.begin(), levels.end());
    // With 15 levels and q = 0.1 the position 1.4 is cut to 1, the second lowest.
    const auto index = std::min(levels.size() - 1, std::size_t(q * double(levels.size() - 1)));
    return levels[index];
}

double standardError(const std::vector<double>& levels) {
    const std::size_t n = levels.size();
    if (n < 2) return std::numeric_limits<double>::infinity();
    double mean = 0;
    for (double x : levels) mean += x;
    mean /= double(n);
    double squares = 0;
    for (double x : levels) squares += (x - mean) * (x - mean);
    // Dividing by n - 1 gives the sample variance, and by n again the variance of the mean: levels
    // 40 and 42 give sqrt(2 / 1 / 2) = 1.
    return std::sqrt(squares / double(n - 1) / double(n));
}

double powerMean(const std::vector<double>& levels) {
    if (levels.empty()) return noLevel;
    double sum = 0;
    for (double x : levels) sum += std::pow(10.0, x / 10);
    return 10 * std::log10(sum / double(levels.size()));
}

std::vector<float> averageSpectrum(const std::vector<const std::vector<float>*>& spectra) {
    if (spectra.empty()) return {};
    std::vector<float> sum(spectra.front()->size(), 0.0f);
    for (const auto* spectrum : spectra)
        if (spectrum->size() == sum.size())
            for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += (*spectrum)[k];
    for (float& value : sum) value /= float(spectra.size());
    return sum;
}

JudgedTake analyzeTake(const std::vector<AudioWindow>& heard) {
    std::vector<AudioWindow> windows;
    std::copy_if(heard.begin(), heard.end(), std::back_inserter(windows), [](const auto& w) { return !w.hasGap; });
    const std::size_t n = windows.size();
    // Counting after the gaps are gone also guarantees that `front` and `upperMiddle` below have
    // values to read.
    if (n < windowsPerTake) return {std::nullopt, true};
    std::vector<double> levels;
    for (const auto& window : windows) levels.push_back(window.level);
    const double median = upperMiddle(levels);
    std::vector<double> bandMedians;
    for (std::size_t k = 0; k < windows.front().bands.size(); ++k) {
        std::vector<double> band;
        // A window lacking this band counts as `noLevel`, so each median still covers n values.
        for (const auto& window : windows) band.push_back(k < window.bands.size() ? window.bands[k] : noLevel);
        bandMedians.push_back(upperMiddle(std::move(band)));
    }

    std::vector<double> kept;
    std::vector<const std::vector<float>*> spectra;
    for (const auto& window : windows) {
        int raised = 0;
        for (std::size_t k = 0; k < std::min(window.bands.size(), bandMedians.size()); ++k)
            raised += window.bands[k] - bandMedians[k] > bandExcess;
        // With a median of 40 dB a window at 43 stays and one at 43.5 goes. A quieter window goes
        // too when three of its bands stand more than 6 dB above their medians.
        if (window.level <= median + louderThanMedian && raised < bandsForAnotherSound) {
            kept.push_back(window.level);
            // These pointers refer into `windows`, which must not change before the spectra are
            // averaged.
            spectra.push_back(&window.spectrum);
        }
    }
    // Of 10 windows at least 7 must remain, which also means `kept` is not empty when its extremes
    // are read.
    if (double(kept.size()) < keptShare * double(n)) return {};
    const auto [lowest, highest] = std::minmax_element(kept.begin(), kept.end());
    if (*highest - *lowest > largestSpread) return {};
    // The low quantile is swayed less than a mean by brief sounds that passed the screening.
    return {Take{quantileLevel(kept, 0.1), averageSpectrum(spectra)}};
}

double roomCorrected(double level, std::optional<double> room) {
    if (!room) return level;
    const double above = level - *room;
    // Powers subtract, decibels do not: 50 dB in a room of 40 gives about 49.5. At 3 dB above the
    // room the result is almost exactly the room's level, where the straight line below ends, so
    // the two branches meet without a visible step.
    if (above >= energySubtractionFrom) return 10 * std::log10(std::pow(10.0, level / 10) - std::pow(10.0, *room / 10));
    // In a room of 40 dB a reading of 41 gives 38, and anything at or below 40 gives 37.
    return *room - energySubtractionFrom + std::max(above, 0.0);
}

std::vector<NoiseCalibration::Point> capNearRoomLevels(std::vector<NoiseCalibration::Point> points) {
    std::stable_sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    // Going downwards lets each cap see the already capped level after it: 42, 41, 40 with the
    // first two near the room become 40, 40, 40. The decrement in the condition makes the
    // second-last point the first one handled, and fewer than two points skip the loop.
    for (std::size_t i = points.size() < 2 ? 0 : points.size() - 1; i-- > 0;)
        if (points[i].isNearRoom.value_or(false)) points[i].level = std::min(points[i].level, points[i + 1].level);
    return points;
}

} // namespace aerlo
