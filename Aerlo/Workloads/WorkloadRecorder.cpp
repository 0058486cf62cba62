/*
 * Builds the long-term list of workload samples, each pairing the circumstances at one moment with
 * the mean power of the minute after it. A note opens a pending entry, record feeds power to every
 * pending entry and moves the finished ones into `samples`, and the list is cut to its newest
 * entries when it grows too long. The readings kept along the way also serve meanPower. The two
 * calls must share one uptime clock, since ages are differences between their times.
 */
#include "Workloads/WorkloadRecorder.h"

#include "Platform/Calendar.h"
#include "Workloads/LearningFile.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace aerlo {
namespace {

constexpr double noteInterval = 180; // s between unforced notes
constexpr double minute = 60;        // s a note collects power
constexpr int minuteReadings = 10;   // readings a note needs to become a sample
constexpr double powerSpan = 600;    // s of power kept
constexpr const char* fileName = "samples.json";

// Every value within what the recorder writes (power 0…500 W, the hour and weekday, 1800 s), so a hand-made
// file cannot hand the learners numbers no Mac produces.
bool plausible(const WorkloadSample& sample) {
    // A NaN fails both comparisons, so it is rejected too.
    const auto within = [](double value, double low, double high) { return value >= low && value <= high; };
    const WorkloadFeatures& f = sample.features;
    return within(f.hour, 0, 23) && within(f.weekday, 0, 7) && within(f.pluggedIn, 0, 1) && within(f.display, 0, 1) &&
           within(f.recentPower, 0, 500) && within(f.sustainedPower, 0, 500) && within(f.tableForecast, 0, 500) &&
           within(sample.next, 0, 500) && within(f.cores, 0, 4096) && within(f.sinceStart, 0, 1800);
}

} // namespace

WorkloadRecorder WorkloadRecorder::restore(std::vector<WorkloadSample> stored) {
    WorkloadRecorder recorder;
    if (stored.size() > maximumSamples) stored.erase(stored.begin(), stored.end() - std::ptrdiff_t(maximumSamples));
    recorder.samples = std::move(stored);
    recorder.days = countDays(recorder.samples);
    return recorder;
}

int WorkloadRecorder::countDays(const std::vector<WorkloadSample>& samples) {
    const Calendar calendar = Calendar::current();
    std::set<Date> starts;
    for (const auto& sample : samples) starts.insert(calendar.startOfDay(sample.date));
    return int(starts.size());
}

bool WorkloadRecorder::note(const WorkloadFeatures& features, bool force, double now) {
    // A forced note also restarts the 180 s wait, so an unforced one does not follow right behind
    // it.
    if (!force && lastNote && now - *lastNote < noteInterval) return false;
    lastNote = now;
    pending.push_back({features, now, 0, 0});
    return true;
}

void WorkloadRecorder::record(std::optional<double> watts, Date date, double now) {
    if (!watts || !std::isfinite(*watts) || *watts < 0 || *watts > 500) return;
    power.push_back({now, *watts});
    std::erase_if(power, [&](const Reading& r) { return r.time < now - powerSpan; });
    // Forced notes can overlap, so one reading may count toward several of them.
    for (auto& note : pending) {
        note.sum += *watts;
        ++note.count;
    }

    std::optional<Calendar> calendar;
    for (const auto& note : pending) {
        if (now - note.start < minute || note.count < minuteReadings) continue;
        if (!calendar) calendar = Calendar::current();
        // Samples arrive in time order, so comparing with the last one is enough to spot a new day
        // without recounting the list.
        if (samples.empty() || calendar->startOfDay(samples.back().date) != calendar->startOfDay(date)) ++days;
        samples.push_back({note.features, note.sum / note.count, date});
        ++added;
    }
    // Also drops notes whose minute ended with fewer than 10 readings; they leave no sample.
    std::erase_if(pending, [&](const Pending& note) { return now - note.start >= minute; });

    if (samples.size() > maximumSamples) {
        samples.erase(samples.begin(), samples.end() - std::ptrdiff_t(maximumSamples));
        // Cutting the oldest samples can remove a whole day, which the running count cannot
        // notice, so the days are counted afresh. `added` stays as it is, since it counts
        // completions and not what is held.
        days = countDays(samples);
    }
}

double WorkloadRecorder::meanPower(double now, std::optional<double> seconds) const {
    double sum = 0;
    int count = 0;
    for (const auto& reading : power) {
        // A reading exactly `seconds` old is still included.
        if (seconds && reading.time < now - *seconds) continue;
        sum += reading.watts;
        ++count;
    }
    // A result of 0 can mean no readings as well as no power.
    return count > 0 ? sum / count : 0;
}

std::vector<WorkloadSample> WorkloadRecorder::read(const std::filesystem::path& folder, Date now) {
    constexpr std::size_t maxFileBytes = 16 << 20; // a full file is about 3 MB
    return learningFile::readList<WorkloadSample>(folder / fileName, maxFileBytes, now,
                                                  [](const WorkloadSample& sample) { return plausible(sample); });
}

bool WorkloadRecorder::save(const std::filesystem::path& folder, const std::vector<WorkloadSample>& samples) {
    return learningFile::writeList(folder / fileName, samples);
}

} // namespace aerlo
