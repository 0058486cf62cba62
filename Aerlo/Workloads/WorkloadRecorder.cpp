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
    if (!force && lastNote && now - *lastNote < noteInterval) return false;
    lastNote = now;
    pending.push_back({features, now, 0, 0});
    return true;
}

void WorkloadRecorder::record(std::optional<double> watts, Date date, double now) {
    if (!watts || !std::isfinite(*watts) || *watts < 0 || *watts > 500) return;
    power.push_back({now, *watts});
    std::erase_if(power, [&](const Reading& r) { return r.time < now - powerSpan; });
    for (auto& note : pending) {
        note.sum += *watts;
        ++note.count;
    }

    std::optional<Calendar> calendar;
    for (const auto& note : pending) {
        if (now - note.start < minute || note.count < minuteReadings) continue;
        if (!calendar) calendar = Calendar::current();
        if (samples.empty() || calendar->startOfDay(samples.back().date) != calendar->startOfDay(date)) ++days;
        samples.push_back({note.features, note.sum / note.count, date});
        ++added;
    }
    std::erase_if(pending, [&](const Pending& note) { return now - note.start >= minute; });

    if (samples.size() > maximumSamples) {
        samples.erase(samples.begin(), samples.end() - std::ptrdiff_t(maximumSamples));
        days = countDays(samples);
    }
}

double WorkloadRecorder::meanPower(double now, std::optional<double> seconds) const {
    double sum = 0;
    int count = 0;
    for (const auto& reading : power) {
        if (seconds && reading.time < now - *seconds) continue;
        sum += reading.watts;
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

std::vector<WorkloadSample> WorkloadRecorder::read(const std::filesystem::path& folder, Date now) {
    return learningFile::readList<WorkloadSample>(folder / fileName, now);
}

bool WorkloadRecorder::save(const std::filesystem::path& folder, const std::vector<WorkloadSample>& samples) {
    return learningFile::writeList(folder / fileName, samples);
}

} // namespace aerlo
