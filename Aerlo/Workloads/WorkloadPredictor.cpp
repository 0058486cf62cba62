/*
 * Learns how much power the system draws in the minute after an activity starts, and forecasts
 * from it. Each pass goes through observe, which opens a window when the activity changes, adds
 * the power reading to the open windows and lets closeWindows turn finished ones into statistics.
 * Forecasts read those statistics through chosenStats, which picks between an activity's overall
 * figures and those of the setting. The prediction made at a start is kept in its window and
 * scored at the end, so the table's own accuracy decides how far it is believed.
 */
#include "Workloads/WorkloadPredictor.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

constexpr double busyCores = 1.5;
constexpr double windowLength = 60;     // s of power after a start that the start is judged by
constexpr int windowReadings = 10;      // readings a window needs to teach anything
constexpr double shortestActivity = 20; // s; a shorter activity teaches nothing
constexpr double recentSpan = 60;       // s of power that count as "before"
constexpr double smallestRate = 0.25;
constexpr double settingShare = 0.8;    // a setting's statistics win at this share of the overall confidence
constexpr double leastConfidence = 0.05;
constexpr double fullForecast = 120;    // s after the start with the full confidence
constexpr double forecastFade = 240;    // s over which it then fades

bool validPower(std::optional<double> power) {
    return power && std::isfinite(*power) && *power >= 0 && *power <= 500;
}

} // namespace

double WorkloadPredictor::Entry::Stats::update(std::optional<double> predicted, std::optional<double> stay,
                                               double value) {
    // The first four values form a plain mean (rates 1, 1/2, 1/3, 1/4); after that each new value
    // keeps a weight of 1/4, so old habits fade.
    const double rate = std::max(1.0 / (count + 1), smallestRate);
    // Scored before `power` changes, so a value is not compared with a mean that already contains
    // it. After 20 W, a value of 30 W without a prediction gives an error of 0.5 × 10 = 5 W and a
    // power of 25 W.
    if (count > 0) error += rate * (std::abs(value - predicted.value_or(power)) - error);
    if (stay) {
        const double difference = std::abs(value - *stay);
        stayError = stayError ? *stayError + rate * (difference - *stayError) : difference;
    }
    power = count == 0 ? value : power + rate * (value - power);
    ++count;
    return power;
}

double WorkloadPredictor::Entry::Stats::confidence() const {
    if (count < 2) return 0;
    // With 3 runs, 20 W, an error of 2 W and a stay error of 8 W, fit is 0.85, gain is capped at 1
    // and the result is 0.6 × 0.85 = 0.51. Without a stay error gain remains 0, and so does the
    // confidence.
    const double fit = std::clamp(1 - 1.5 * error / std::max(power, 8.0), 0.0, 1.0);
    double gain = 0;
    if (stayError) {
        const double g = (*stayError - error) / std::max(*stayError, 4.0);
        gain = g <= 0 ? 0 : std::min(2 * g, 1.0);
    }
    return std::min(count / 5.0, 1.0) * fit * gain;
}

WorkloadPredictor WorkloadPredictor::restore(const std::vector<Entry>& stored) {
    WorkloadPredictor predictor;
    for (const auto& entry : stored) predictor.entries[entry.key] = entry;
    return predictor;
}

std::optional<std::string> WorkloadPredictor::activityKey(
    const std::optional<std::pair<std::string, double>>& busiest, const std::optional<std::string>& frontmost) {
    if (busiest && busiest->second >= busyCores) return "busy:" + busiest->first;
    if (frontmost) return "front:" + *frontmost;
    return std::nullopt;
}

std::string WorkloadPredictor::activityName(const std::string& key) {
    // Splits at the first colon only, so "front:a:b" gives "a:b".
    const auto colon = key.find(':');
    return colon == std::string::npos ? std::string() : key.substr(colon + 1);
}

const WorkloadPredictor::Entry::Stats* WorkloadPredictor::chosenStats(const std::string& settingKey,
                                                                      const std::optional<std::string>& key) const {
    if (!key) return nullptr;
    const auto entry = entries.find(*key);
    if (entry == entries.end()) return nullptr;
    const Entry::Stats& all = entry->second.all;
    if (const auto inSetting = entry->second.settings.find(settingKey); inSetting != entry->second.settings.end()) {
        const Entry::Stats& setting = inSetting->second;
        // If the overall confidence is 0.5, the setting's own figures need at least 0.4, and more
        // than one run, to be preferred.
        if (setting.count > 1 && setting.confidence() >= settingShare * all.confidence()) return &setting;
    }
    return &all;
}

std::optional<double> WorkloadPredictor::qualifiedPower(const std::string& settingKey,
                                                        const std::optional<std::string>& key) const {
    const auto* stats = chosenStats(settingKey, key);
    if (stats == nullptr || !(stats->confidence() > leastConfidence)) return std::nullopt;
    return stats->power;
}

std::optional<double> WorkloadPredictor::expectedPower(const WorkloadSetting& setting,
                                                       const std::optional<std::string>& key) const {
    return qualifiedPower(setting.key(), key);
}

std::optional<WorkloadForecast> WorkloadPredictor::forecast(const WorkloadSetting& setting,
                                                            const std::optional<std::string>& key, double since,
                                                            double now) const {
    const auto* stats = chosenStats(setting.key(), key);
    if (stats == nullptr) return std::nullopt;
    // At 240 s after the start t is 0.5, so a confidence of 0.6 has dropped to 0.3.
    const double t = (now - since - fullForecast) / forecastFade;
    const double fade = t <= 0 ? 1 : 1 - std::min(t, 1.0);
    const double confidence = stats->confidence() * fade;
    if (!(confidence > leastConfidence)) return std::nullopt;
    // The key is present here, because chosenStats returns null without one.
    return WorkloadForecast{stats->power, confidence, activityName(*key)};
}

std::optional<WorkloadForecast> WorkloadPredictor::forecast(const WorkloadSetting& setting, double now) const {
    if (!current) return std::nullopt;
    return forecast(setting, current->key, current->since, now);
}

// The activity change is handled before the power, so this pass's reading counts toward a window
// opened now and not toward the power before it.
void WorkloadPredictor::observe(const std::optional<std::string>& key, const WorkloadSetting& setting,
                                std::optional<double> power, Date date, double now) {
    bool started = false;
    if (current && key != current->key) {
        const std::string& ended = current->key;
        // An activity left after 15 s loses its window. One left after 25 s keeps it, and the
        // window goes on collecting power until its minute is over.
        std::erase_if(windows, [&](const Window& w) { return w.key == ended && now - w.start < shortestActivity; });
        if (key) started = true;
        else current.reset();
    } else if (!current && key) {
        started = true;
    }
    if (started) {
        // Coming back to an activity while its window is open continues that window instead of
        // counting a second start; `current` still restarts, and with it the forecast's fade.
        const bool open = std::any_of(windows.begin(), windows.end(), [&](const Window& w) { return w.key == *key; });
        if (!open) {
            // The prediction is fixed now, so that it is judged by what the table knew at the
            // start. When the table is not sure enough it stays empty, and Stats::update scores
            // the stored power instead.
            Window window{*key, setting.key(), now, qualifiedPower(setting.key(), key), std::nullopt, 0, 0};
            if (!recent.empty()) {
                double sum = 0;
                for (const auto& reading : recent) sum += reading.watts;
                window.before = sum / double(recent.size());
            }
            windows.push_back(std::move(window));
        }
        current = Current{*key, now};
    }

    // A pass without a valid reading closes no window; that waits for the next valid one.
    if (!validPower(power)) return;
    recent.push_back({now, *power});
    std::erase_if(recent, [&](const Reading& r) { return r.time < now - recentSpan; });
    for (auto& window : windows) {
        window.sum += *power;
        ++window.samples;
    }
    closeWindows(date, now);
}

void WorkloadPredictor::closeWindows(Date date, double now) {
    for (const auto& window : windows) {
        // A window that is old enough but holds fewer than 10 readings teaches nothing, and is
        // still removed after the loop.
        if (now - window.start < windowLength || window.samples < windowReadings) continue;
        const double mean = window.sum / window.samples;
        // Adds an entry only for a new key; an existing one keeps its statistics.
        auto [found, _] = entries.try_emplace(window.key, Entry{window.key, {}, {}, date});
        Entry& entry = found->second;
        entry.all.update(window.predicted, window.before, mean);
        entry.settings[window.setting].update(window.predicted, window.before, mean);
        entry.lastSeen = date;
    }
    std::erase_if(windows, [&](const Window& w) { return now - w.start >= windowLength; });

    if (entries.size() <= maximumEntries) return;
    std::vector<const Entry*> byAge;
    for (const auto& [key, entry] : entries) byAge.push_back(&entry);
    std::sort(byAge.begin(), byAge.end(), [](const Entry* a, const Entry* b) { return a->lastSeen < b->lastSeen; });
    std::vector<std::string> oldest;
    // The keys are copied before anything is erased, because `byAge` points into the entries about
    // to go.
    for (std::size_t i = 0; i < entries.size() - maximumEntries; ++i) oldest.push_back(byAge[i]->key);
    for (const auto& key : oldest) entries.erase(key);
}

std::vector<WorkloadPredictor::Entry> WorkloadPredictor::entriesByLastSeen() const {
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    for (const auto& [key, entry] : entries) sorted.push_back(entry);
    // Entries with equal dates stay in key order, so the result does not vary between calls.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry& a, const Entry& b) { return a.lastSeen > b.lastSeen; });
    return sorted;
}

} // namespace aerlo
