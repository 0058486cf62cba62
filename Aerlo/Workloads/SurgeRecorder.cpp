/*
 * Turns a stream of power readings into notes about sustained jumps. Each `tick` smooths the
 * power, feeds the jumps still being followed, then looks for a new one against the mean of the
 * two minutes before. A followed jump lives in `pending`: it gets its clue at 20 s, collects
 * minute sums, and after 960 more seconds becomes a note through `Pending::note` and `append`. A
 * gap between passes ends all followed jumps early, as censored notes. `recordPrediction` writes
 * into the clue, so a forecast reaches the finished note only if it arrives while the jump is
 * pending.
 */
#include "Workloads/SurgeRecorder.h"

#include "Platform/Calendar.h"
#include "Workloads/LearningFile.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace aerlo {
namespace {

constexpr double gapLimit = 10;          // s of uptime, or of disagreement between the clocks
constexpr double powerSpan = 600;        // s
constexpr double quickConstant = 5;      // s
constexpr double earlyStep = 5;          // s
// The reading due at 90 s still counts when its pass comes up to 2.5 s late; the next would be due
// at 95 s and is never taken.
constexpr double earlySpan = 92.5;       // s
constexpr double clueAfter = 20;         // s
constexpr double followUp = 960;         // s after the 20-s mark
// Minutes 0 to 15 make the 16 that fill `followUp`.
constexpr int lastMinute = 15;
constexpr double highMargin = 6;         // W above `before` that counts as still high
constexpr double endAfter = 30;          // s below it that end a jump
constexpr double windowStart = 130, windowEnd = 10; // s before the pass
constexpr std::size_t windowReadings = 20;
constexpr double jumpSpacing = 60;       // s
constexpr double jumpRise = 12, jumpFloor = 20; // W
constexpr double checkpoints[] = {20, 45, 90};
constexpr double stillHighLasted = 900;  // s
constexpr const char* fileName = "surges.json";

double round1(double x) { return std::round(x * 10) / 10; }
double round2(double x) { return std::round(x * 100) / 100; }

std::vector<SurgeNote::Process> firstThree(const std::vector<ProcessSampler::Group>& busiest) {
    std::vector<SurgeNote::Process> processes;
    for (std::size_t i = 0; i < busiest.size() && i < 3; ++i)
        processes.push_back({busiest[i].name, round2(busiest[i].cores)});
    return processes;
}

// Lengthens `list` with zeros until `index` exists, so minutes skipped between passes keep a zero
// sum and a zero count.
template <class T> void growTo(std::vector<T>& list, std::size_t index) {
    if (list.size() <= index) list.resize(index + 1, T{});
}

// Per-minute means rounded by `round`, 0 for a minute without readings, as many as both lists have.
template <class Sum, class Round>
std::vector<double> means(const std::vector<Sum>& sums, const std::vector<int>& counts, Round round) {
    std::vector<double> result;
    for (std::size_t m = 0; m < std::min(sums.size(), counts.size()); ++m)
        result.push_back(counts[m] > 0 ? round(double(sums[m]) / counts[m]) : 0);
    return result;
}

// Every value within what the recorder writes (power 0…500 W, the hour and weekday, temperatures and fan
// shares), so a hand-made file cannot hand training numbers no Mac produces.
bool plausible(const SurgeNote& note) {
    using Process = SurgeNote::Process;
    // A NaN fails both comparisons, so it is refused along with numbers out of range.
    const auto within = [](double low, double high) { return [=](double value) { return value >= low && value <= high; }; };
    const auto all = [](const std::vector<double>& values, auto test) { return std::all_of(values.begin(), values.end(), test); };
    const auto power = within(0, 500), share = within(0, 1), celsius = within(-50, 200);
    const auto processesFit = [](const std::vector<Process>& list) {
        return std::all_of(list.begin(), list.end(), [](const Process& p) { return p.cores >= 0 && p.cores <= 4096; });
    };
    if (note.hour < 0 || note.hour > 23 || note.weekday < 1 || note.weekday > 7) return false;
    if (!power(note.before) || !power(note.sustainedBefore) || !all(note.early, power) || !all(note.minutes, power)) return false;
    if (!within(0, 7 * 86400)(note.lasted) || !processesFit(note.startProcesses) || !processesFit(note.processes)) return false;
    if (note.predicted15 && !power(*note.predicted15)) return false;
    if (note.checkpoint && !within(0, 7 * 86400)(*note.checkpoint)) return false;
    if (note.fanAtJump && !share(*note.fanAtJump)) return false;
    if ((note.fanMinutes && !all(*note.fanMinutes, share)) || (note.aerloMinutes && !all(*note.aerloMinutes, share))) return false;
    if (note.temperatures)
        for (const auto& t : *note.temperatures)
            if (t.source < 0 || t.source > 5 || !celsius(t.atJump) || !all(t.minutes, celsius)) return false;
    return true;
}

} // namespace

// Reading i is due 5·i s after the jump, hence the extra one for the reading at 0: 45 s gives 9 +
// 1 = 10 readings. The result is shorter when fewer were taken, and a negative time still gives
// the first.
std::vector<double> SurgeNote::earlyUntil(double seconds) const {
    const auto known = std::size_t(std::max(std::floor(seconds / earlyStep), 0.0)) + 1;
    return {early.begin(), early.begin() + std::ptrdiff_t(std::min(known, early.size()))};
}

// Builds the stored note from the clue and the running sums; none before the clue exists, so a
// jump cut within its first 20 s leaves no trace. `censored` means that the follow-up was broken
// off.
std::optional<SurgeNote> SurgeRecorder::Pending::note(bool censored) const {
    if (!clue) return std::nullopt;
    SurgeNote note = *clue;
    note.checkpoint.reset();
    note.minutes = means(minuteSums, minuteCounts, round1);
    if (lasted) {
        note.lasted = std::round(*lasted);
        // The end of the jump was seen, so `lasted` is exact; the mark tells that the minutes
        // after it may be incomplete.
        if (censored) note.censored = true;
    } else if (censored) {
        // With no end seen, the length is the number of minutes begun: readings in minutes 0 to 4
        // give 5 × 60 = 300 s. It is 0 if the cut came right after the clue.
        note.lasted = 60.0 * double(note.minutes.size());
        note.censored = true;
    } else {
        note.lasted = stillHighLasted;
    }
    note.temperatures.emplace();
    // Only sources that had a reading at the jump are stored; one that appeared later is left out
    // even though its sums were kept.
    for (const auto& [source, atJump] : startTemperatures) {
        SurgeNote::Temperature temperature{source, round1(atJump), {}};
        const auto sums = temperatureSums.find(source);
        const auto counts = temperatureCounts.find(source);
        if (sums != temperatureSums.end() && counts != temperatureCounts.end())
            temperature.minutes = means(sums->second, counts->second, round1);
        note.temperatures->push_back(std::move(temperature));
    }
    if (startFan) note.fanAtJump = round2(*startFan);
    // Fan and Aerlo sums are divided by the power count, as they grow on the same passes. A pass
    // without a fan reading therefore counts as 0, whereas temperatures have counts of their own.
    note.fanMinutes = means(fanSums, minuteCounts, round2);
    note.aerloMinutes = means(aerloSums, minuteCounts, round2);
    return note;
}

SurgeRecorder SurgeRecorder::restore(std::vector<SurgeNote> stored) {
    SurgeRecorder recorder;
    // Drops from the front, where the oldest notes are, since `append` adds at the end.
    if (stored.size() > maximumNotes) stored.erase(stored.begin(), stored.end() - std::ptrdiff_t(maximumNotes));
    recorder.notes = std::move(stored);
    recorder.days = countDays(recorder.notes);
    return recorder;
}

// Counts distinct local calendar days: notes of one day share a start of day, which the set holds
// once.
int SurgeRecorder::countDays(const std::vector<SurgeNote>& notes) {
    const Calendar calendar = Calendar::current();
    std::set<Date> starts;
    for (const auto& note : notes) starts.insert(calendar.startOfDay(note.date));
    return int(starts.size());
}

void SurgeRecorder::append(std::vector<SurgeNote> finished) {
    if (finished.empty()) return;
    // Counts the notes handed in, including any the limit below removes again, so it can exceed
    // the growth of `notes`.
    added += int(finished.size());
    for (auto& note : finished) notes.push_back(std::move(note));
    if (notes.size() > maximumNotes) notes.erase(notes.begin(), notes.end() - std::ptrdiff_t(maximumNotes));
    days = countDays(notes);
}

// Mixes two moments: the date, the start processes and the power before come from the jump, while
// the running processes, the front app and the power setting come from the pass at the 20-s mark.
// The hour and weekday follow the jump's date, even if midnight has passed since.
SurgeNote SurgeRecorder::makeClue(const Pending& p, const Tick& pass) const {
    SurgeNote clue;
    clue.date = p.date;
    clue.startProcesses = p.startProcesses;
    clue.processes = firstThree(pass.busiest);
    clue.frontmost = pass.frontmost;
    clue.activity = pass.activity;
    const Calendar calendar = Calendar::current();
    clue.hour = calendar.hour(p.date);
    clue.weekday = calendar.weekday(p.date);
    clue.pluggedIn = pass.setting.pluggedIn;
    clue.externalDisplay = pass.setting.externalDisplay;
    clue.before = p.before;
    clue.sustainedBefore = p.sustainedBefore;
    clue.early = p.early;
    return clue;
}

std::optional<SurgeNote> SurgeRecorder::tick(const Tick& pass) {
    const double time = pass.time;
    // Two clocks are compared because uptime alone can miss a break. If the wall clock advances
    // 3600 s while uptime advances 2 s, the difference of 3598 s is over the limit. Readings from
    // before such a break can't serve as a baseline, so power and its smoothed value start afresh.
    if (lastSeen &&
        (time - lastSeen->time > gapLimit || std::abs((pass.wall - lastSeen->wall) - (time - lastSeen->time)) > gapLimit)) {
        std::vector<SurgeNote> cut;
        for (const auto& p : pending)
            if (auto note = p.note(true)) cut.push_back(std::move(*note));
        append(std::move(cut));
        pending.clear();
        power.clear();
        quick.reset();
    }
    // Set before the power check, so a run of passes without usable power is not taken for a gap.
    lastSeen = Seen{time, pass.wall};
    if (!pass.watts || !std::isfinite(*pass.watts) || *pass.watts < 0 || *pass.watts > 500) return std::nullopt;
    const double watts = *pass.watts;

    // Time since the last usable reading, so it must be taken before the new one is pushed.
    const double dt = power.empty() ? 0 : time - power.back().time;
    power.push_back({time, watts});
    std::erase_if(power, [&](const Reading& r) { return r.time < time - powerSpan; });
    // Exponential smoothing that allows for uneven passes: 5 s after 10 W, a reading of 30 W
    // closes 63 % of the distance and gives about 22.6 W. The first reading is taken as it is.
    quick = quick ? *quick + (1 - std::exp(-dt / quickConstant)) * (watts - *quick) : watts;

    std::optional<SurgeNote> result;
    std::vector<SurgeNote> finished;
    for (auto& p : pending) {
        const double e = time - p.start;
        // The next due time moves on by a fixed step, not from the time of this pass, so late
        // passes don't shift the grid. The pass that finds a jump adds nothing here, as the jump
        // joins `pending` only further down.
        if (p.nextEarly <= time && e <= earlySpan) {
            p.early.push_back(round1(watts));
            p.nextEarly += earlyStep;
        }
        // The pass that makes the clue ends here, so the minute sums start with the pass after it.
        if (!p.clue) {
            if (e >= clueAfter) {
                p.clue = makeClue(p, pass);
                result = *p.clue;
                result->checkpoint = checkpoints[0];
                p.lastHigh = time;
            }
            continue;
        }
        // Keeps the clue up to date, because both the later checkpoints and the finished note are
        // copied from it.
        p.clue->early = p.early;
        if (p.nextCheckpoint <= 2 && e >= checkpoints[p.nextCheckpoint]) {
            result = *p.clue;
            result->checkpoint = checkpoints[p.nextCheckpoint];
            ++p.nextCheckpoint;
        }
        // Minutes count from the 20-s mark: at 150 s after the jump, 130 / 60 gives minute 2. The
        // clamp puts the closing pass, at 980 s or later, into minute 15 instead of a seventeenth.
        const auto m = std::size_t(std::clamp(int(std::floor((e - clueAfter) / 60)), 0, lastMinute));
        growTo(p.minuteSums, m);
        growTo(p.minuteCounts, m);
        growTo(p.fanSums, m);
        growTo(p.aerloSums, m);
        p.minuteSums[m] += watts;
        p.minuteCounts[m] += 1;
        p.fanSums[m] += pass.fan && *pass.fan > 0 ? std::min(*pass.fan, 1.0) : 0;
        p.aerloSums[m] += pass.setByAerlo ? 1 : 0;
        for (const auto& [source, celsius] : pass.temperatures) {
            if (!std::isfinite(celsius)) continue;
            auto& sums = p.temperatureSums[int(source)];
            auto& counts = p.temperatureCounts[int(source)];
            growTo(sums, m);
            growTo(counts, m);
            sums[m] += celsius;
            counts[m] += 1;
        }
        // A jump ends once the smoothed power has stayed below the margin for 30 s, and it is
        // dated back to the last high pass. With a start at 1000 s and the last high pass at 1200
        // s, `lasted` is 180 s. Once set it stays, even if power rises again.
        if (!p.lasted) {
            if (*quick >= p.before + highMargin) p.lastHigh = time;
            else if (time - p.lastHigh >= endAfter) p.lasted = std::max(p.lastHigh - (p.start + clueAfter), 0.0);
        }
        if (e - clueAfter >= followUp) finished.push_back(*p.note(false));
    }
    // The test has to match the one that filled `finished`; otherwise a jump would be noted twice
    // or dropped without a note.
    std::erase_if(pending, [&](const Pending& p) { return p.clue && time - p.start - clueAfter >= followUp; });
    append(std::move(finished));

    // Runs after finished jumps are removed. An earlier jump that has ended may still be pending,
    // so several can be followed at once.
    if (!isSurging() && time - lastJump >= jumpSpacing) {
        double sum = 0;
        std::size_t count = 0;
        for (const auto& r : power)
            if (time - windowStart <= r.time && r.time < time - windowEnd) {
                sum += r.watts;
                ++count;
            }
        const double mean = count > 0 ? sum / double(count) : 0;
        // Both limits have to be met: a mean of 5 W needs 20 W because of the floor, and a mean of
        // 15 W needs 27 W. The count also refuses the zero mean of an empty window.
        if (count >= windowReadings && *quick >= mean + jumpRise && *quick >= jumpFloor) {
            lastJump = time;
            Pending p;
            p.start = time;
            p.date = pass.now;
            p.startProcesses = firstThree(pass.busiest);
            p.before = round1(mean);
            // Averages all the readings kept, up to 600 s and including this pass, so there is at
            // least one to divide by.
            double all = 0;
            for (const auto& r : power) all += r.watts;
            p.sustainedBefore = round1(all / double(power.size()));
            p.nextEarly = time;
            p.lastHigh = time;
            for (const auto& [source, celsius] : pass.temperatures)
                if (std::isfinite(celsius)) p.startTemperatures[int(source)] = celsius;
            p.startFan = pass.fan;
            pending.push_back(std::move(p));
        }
    }
    return result;
}

// Finds the jump by its exact date, which the clue carries. A later forecast for the same jump
// overwrites the earlier one, and one for a jump no longer pending is dropped.
void SurgeRecorder::recordPrediction(Date model, Date jump, double predicted15) {
    if (!std::isfinite(predicted15)) return;
    const auto p = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) { return p.date == jump; });
    if (p == pending.end() || !p->clue) return;
    p->clue->predicted15 = predicted15;
    p->clue->predictedBy = model;
}

std::vector<Date> SurgeRecorder::jumpDates() const {
    std::vector<Date> dates;
    for (const auto& note : notes) dates.push_back(note.date);
    for (const auto& p : pending) dates.push_back(p.date);
    std::sort(dates.begin(), dates.end());
    return dates;
}

// A jump counts as running until it has both a clue and an end, so its first 20 s count whatever
// the power does.
bool SurgeRecorder::isSurging() const {
    return std::any_of(pending.begin(), pending.end(), [](const Pending& p) { return !p.clue || !p.lasted; });
}

void SurgeRecorder::reset() {
    notes.clear();
    pending.clear();
    power.clear();
    quick.reset();
    days = 0;
}

std::vector<SurgeNote> SurgeRecorder::read(const std::filesystem::path& folder, Date now) {
    constexpr std::size_t maxFileBytes = 32 << 20; // a full file is about 10 MB
    return learningFile::readList<SurgeNote>(folder / fileName, maxFileBytes, now,
                                             [](const SurgeNote& note) { return plausible(note); });
}

bool SurgeRecorder::save(const std::filesystem::path& folder, const std::vector<SurgeNote>& notes) {
    return learningFile::writeList(folder / fileName, notes);
}

} // namespace aerlo
