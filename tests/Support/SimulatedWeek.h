#pragma once

// A scripted week of use, played at the sampling pass's cadence on a virtual clock, for tests that run the
// learners on realistic days. Each waking pass gives the power the simulated Mac reports ("PSTR", from its
// thermal and power model driven by the script's load), the process table as it stands (FixtureProcesses,
// with the CPU time each process used), the usage setting and the frontmost app. The Mac sleeps overnight:
// uptime and the machine's physics stand still while the date moves on.
//
// Weekdays: mail from 08:30; a heavy build at about 10:00 (10 to 20 minutes, 7 to 8 cores); editing and the
// browser through the day; video on battery in the evening until 22:30. Tuesdays and Thursdays have an
// external display. Weekends: browser and video on battery from 10:00 to 16:00.
//
// Two variants feed the surge model enough jumps: `testRuns` adds that many short test runs (1 to 3 minutes of
// python3 on 6 cores, each followed by 12 to 20 minutes of editing) after each weekday build; `randomBursts`
// replaces every day with bursts that carry no pattern (clang, python3 or node at random, 2 to 10 cores,
// 0.5 to 16 minutes, gaps of 12 to 20 minutes) from 08:30 to 19:00.
//
// `buildLoops` gives weekdays a routine the usage-pattern model can see coming: from 09:00 to 12:00, 5 to 6
// minutes of editing then a build of 2 to 3 minutes, over and over; afternoons of editing and mail without
// builds; the evening as usual.
//
// `heavyJobs` gives every day (weekends too) a routine of heavy work the surge model can learn: from 09:00 to
// 12:00 and 13:00 to 18:00 a job starts every 20 minutes (within 2 minutes of its slot) on ten of the twelve cores
// and 40 % of the GPU, a build (6 to 8 minutes) and a render (9 to 11 minutes) in turn, with editing between;
// from 12:00 to 12:30 and 18:00 to 19:00 the user is away ("away": the Mac idle on mains power); the Mac sleeps
// at lunch after that and overnight. `shuffledJobs` plays the same jobs, as many and as long, at random times
// within the same hours. `awayDays`, when set, keeps the user away at lunch and in the evening only on the first
// that many days; from then on they edit through both, so the Mac is never left idle.
//
//     SimulatedWeek week;
//     UsageLearners learners({&week.processes(), folder.path(), ...});
//     week.play([&](const WeekPass& pass) { ...; return true; });

#include "InProcessTransport.h"
#include "Platform/Clock.h"
#include "Sensing/ReaderLearning.h"
#include "Sensing/SMC.h"
#include "SimulatedMachine.h"
#include "Support/FixtureProcesses.h"
#include "Support/SimulatedMac.h"
#include "Workloads/WorkloadSetting.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace aerlo::testing {

struct WeekPass {
    double uptime = 0;             // s, virtual; stands still overnight
    Date now;                      // the wall clock (UTC; tests fix TZ=UTC)
    int day = 0;                   // 0 is Monday
    std::optional<double> power;   // W, as the simulated Mac reports it
    WorkloadSetting setting;
    std::optional<std::string> frontmost;
    std::string task;              // what the script has the user do: "build", "render", "test", "burst", "mail",
                                   // "editor", "browser", "video", "away"
    double taskStart = 0;          // uptime at which the task began
};

// What the learners are given in one of the week's passes.
inline UsageLearning::Pass passOf(const WeekPass& pass) {
    UsageLearning::Pass input;
    input.readings.power = pass.power;
    input.readings.uptime = pass.uptime;
    input.readings.now = pass.now;
    input.frontmost = pass.frontmost;
    input.setting = pass.setting;
    return input;
}

struct SimulatedWeekOptions {
    std::string machine = "mac15-6";
    int days = 7;
    std::uint64_t seed = 1;
    double cadence = 1.5; // s between passes
    int testRuns = 0;     // per weekday, after the build
    bool randomBursts = false;
    bool buildLoops = false;
    bool heavyJobs = false;
    bool shuffledJobs = false;
    std::optional<int> awayDays; // heavy or shuffled jobs: days with the user away at lunch and in the evening
};

class SimulatedWeek {
public:
    using Options = SimulatedWeekOptions;

    static constexpr double machineCores = 12;
    // Monday 2024-01-01 00:00 UTC.
    static Date monday() { return Date::fromUnix(1704067200.0); }

    explicit SimulatedWeek(Options options = {})
        : options_(options),
          machine_(sim::Machine::load(SimulatedMac::machineFile(options.machine)), sim::Workload::constant({}),
                   options.seed),
          transport_(machine_), smc_(transport_), random_(options.seed) {
        machine_.advance(60);
        for (const auto& [pid, path] : resident) processes_.add(pid, path);
    }

    FixtureProcesses& processes() { return processes_; }
    sim::SimulatedMachine& machine() { return machine_; }
    SmcTransport& transport() { return transport_; }

    // Plays the waking passes in order until `visit` answers false or the days are over.
    void play(const std::function<bool(const WeekPass&)>& visit) {
        for (int day = 0; day < options_.days; ++day)
            for (const Segment& segment : script(day))
                if (!playSegment(day, segment, visit)) return;
    }

private:
    struct Running {
        std::int32_t pid;
        double cores;
    };
    struct Segment {
        double from = 0, to = 0; // s after midnight
        std::string task;
        std::optional<std::string> frontmost;
        std::vector<Running> running;
        double gpu = 0;
        bool pluggedIn = true;
        bool display = false;
        bool build = false;         // its processes (pids from 10000) live only while it runs
        std::string tool = "/usr/bin/clang";
    };

    static constexpr std::int32_t windowServer = 100, mail = 200, safari = 300, safariContent = 301, editor = 400,
                                  music = 500;
    inline static const std::vector<std::pair<std::int32_t, std::string>> resident = {
        {windowServer, "/System/Library/PrivateFrameworks/SkyLight.framework/Resources/WindowServer"},
        {mail, "/System/Applications/Mail.app/Contents/MacOS/Mail"},
        {safari, "/Applications/Safari.app/Contents/MacOS/Safari"},
        {safariContent, "/Applications/Safari.app/Contents/XPCServices/WebContent.xpc/Contents/MacOS/WebContent"},
        {editor, "/Applications/Code.app/Contents/MacOS/Code"},
        {music, "/System/Applications/Music.app/Contents/MacOS/Music"},
    };

    double jitter(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random_); }

    Segment light(const std::string& task, double from, double to, bool pluggedIn, bool display) {
        Segment s{from, to, task, std::nullopt, {{windowServer, 0.15}}, 0.03, pluggedIn, display, false};
        if (task == "mail") {
            s.frontmost = "Mail";
            s.running.push_back({mail, 0.2});
        } else if (task == "editor") {
            s.frontmost = "Code";
            s.running.push_back({editor, 0.4});
        } else if (task == "browser") {
            s.frontmost = "Safari";
            s.running.insert(s.running.end(), {{safari, 0.3}, {safariContent, 0.5}});
            s.gpu = 0.08;
        } else {
            s.frontmost = "Safari";
            s.running.insert(s.running.end(), {{safari, 0.2}, {safariContent, 0.9}});
            s.gpu = 0.25;
        }
        return s;
    }

    // A segment of `cores` spread over four processes of `tool`, numbered from `firstPid`.
    Segment job(const std::string& task, double from, double to, const std::string& tool, double cores,
                std::int32_t firstPid, bool display) {
        Segment s{from, to, task, "Terminal", {{windowServer, 0.15}}, 0.02, true, display, true, tool};
        for (int i = 0; i < 4; ++i) s.running.push_back({firstPid + i, cores / 4});
        return s;
    }

    std::vector<Segment> randomBursts(int day) {
        constexpr double hour = 3600;
        static const char* tools[] = {"/usr/bin/clang", "/usr/bin/python3", "/usr/bin/node"};
        std::vector<Segment> segments;
        double t = 8.5 * hour;
        for (int burst = 0; t < 19 * hour; ++burst) {
            const double gap = jitter(12, 20) * 60;
            segments.push_back(light("editor", t, t + gap, true, false));
            t += gap;
            const double length = jitter(0.5, 16) * 60;
            const char* tool = tools[std::min(int(jitter(0, 3)), 2)];
            segments.push_back(job("burst", t, t + length, tool, jitter(2, 10), 20000 + day * 1000 + burst * 10, false));
            t += length;
        }
        return segments;
    }

    std::vector<Segment> buildLoops(int day, bool display) {
        constexpr double hour = 3600;
        std::vector<Segment> segments{light("mail", 8.5 * hour, 9 * hour, true, display)};
        int loop = 0;
        for (double t = 9 * hour; t < 12 * hour; ++loop) {
            const double editing = jitter(5, 6) * 60, building = jitter(2, 3) * 60;
            segments.push_back(light("editor", t, t + editing, true, display));
            t += editing;
            segments.push_back(job("build", t, t + building, "/usr/bin/clang", 7.5, 40000 + day * 1000 + loop * 10,
                                   display));
            t += building;
        }
        segments.push_back(light("browser", segments.back().to, 13 * hour, true, display));
        for (double t = 13 * hour; t < 17 * hour;) {
            const bool mail = segments.back().task == "editor";
            const double length = (mail ? jitter(5, 15) : jitter(20, 40)) * 60;
            segments.push_back(light(mail ? "mail" : "editor", t, std::min(t + length, 17 * hour), true, display));
            t += length;
        }
        segments.push_back(light("browser", 17 * hour, 19 * hour, true, display));
        segments.push_back(light("video", 19 * hour, 22.5 * hour, false, false));
        return segments;
    }

    // One stretch of heavy work from `from` to `to`: the routine's jobs every 20 minutes, or the same jobs at
    // random times.
    void heavyStretch(std::vector<Segment>& segments, int day, double from, double to) {
        struct Job {
            bool render;
            double length;
            double late; // s after its slot in the routine
        };
        std::vector<Job> jobs;
        for (int i = 0; i < int((to - from) / 1200); ++i) {
            const bool render = (i + day) % 2 == 1;
            jobs.push_back({render, (render ? jitter(9, 11) : jitter(6, 8)) * 60, jitter(0, 120)});
        }
        std::vector<double> gaps(jobs.size(), 0);
        double quiet = to - from;
        for (const auto& job : jobs) quiet -= job.length;
        if (options_.shuffledJobs) {
            double sum = 0;
            for (auto& gap : gaps) sum += gap = std::uniform_real_distribution<double>(0, 1)(shuffle_);
            for (auto& gap : gaps) gap = 60 + gap / sum * (quiet - 60 * double(gaps.size()));
        }
        double t = from;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            const double start = options_.shuffledJobs ? t + gaps[i] : from + 1200 * double(i) + jobs[i].late;
            if (start > t) segments.push_back(light("editor", t, start, true, false));
            const std::int32_t pid = 60000 + day * 1000 + std::int32_t(segments.size()) * 10;
            const double end = start + jobs[i].length;
            Segment job = jobs[i].render ? this->job("render", start, end, "/usr/bin/ffmpeg", 10, pid, false)
                                         : this->job("build", start, end, "/usr/bin/clang", 10, pid, false);
            job.gpu = 0.4;
            segments.push_back(job);
            t = start + jobs[i].length;
        }
        if (t < to) segments.push_back(light("editor", t, to, true, false));
    }

    Segment away(double from, double to) {
        return Segment{from, to, "away", std::nullopt, {{windowServer, 0.1}}, 0.01, true, false, false};
    }

    std::vector<Segment> heavyJobs(int day) {
        constexpr double hour = 3600;
        std::vector<Segment> segments{light("mail", 8.5 * hour, 9 * hour, true, false)};
        heavyStretch(segments, day, 9 * hour, 12 * hour);
        const bool leaves = !options_.awayDays || day < *options_.awayDays;
        segments.push_back(leaves ? away(12 * hour, 12.5 * hour) : light("editor", 12 * hour, 12.5 * hour, true, false));
        heavyStretch(segments, day, 13 * hour, 18 * hour);
        segments.push_back(leaves ? away(18 * hour, 19 * hour) : light("editor", 18 * hour, 19 * hour, true, false));
        return segments;
    }

    std::vector<Segment> script(int day) {
        constexpr double hour = 3600;
        if (options_.randomBursts) return randomBursts(day);
        if (options_.heavyJobs || options_.shuffledJobs) return heavyJobs(day);
        std::vector<Segment> segments;
        if (day % 7 >= 5) {
            for (double t = 10 * hour; t < 16 * hour;) {
                const double length = jitter(0.5, 1.2) * hour;
                segments.push_back(light(segments.size() % 2 ? "video" : "browser", t, std::min(t + length, 16 * hour),
                                         false, false));
                t += length;
            }
            return segments;
        }
        const bool display = day % 7 == 1 || day % 7 == 3;
        if (options_.buildLoops) return buildLoops(day, display);
        const double buildStart = 10 * hour + jitter(-10, 10) * 60;
        const double buildEnd = buildStart + jitter(10, 20) * 60;
        segments.push_back(light("mail", 8.5 * hour, buildStart, true, display));

        Segment build{buildStart, buildEnd, "build", "Terminal", {{windowServer, 0.15}}, 0.02, true, display, true};
        const int compilers = 8;
        const double perCompiler = jitter(0.88, 0.98);
        for (int i = 0; i < compilers; ++i) build.running.push_back({compilerPid(day, i), perCompiler});
        segments.push_back(build);

        double t = buildEnd;
        for (int run = 0; run < options_.testRuns; ++run) {
            const double gap = jitter(12, 20) * 60, length = jitter(1, 3) * 60;
            segments.push_back(light("editor", t, t + gap, true, display));
            t += gap;
            segments.push_back(job("test", t, t + length, "/usr/bin/python3", 6, 20000 + day * 1000 + run * 10, display));
            t += length;
        }
        const char* daytime[] = {"editor", "browser", "mail", "editor"};
        int next = 0;
        for (; t < 19 * hour;) {
            const double length = jitter(0.4, 1.0) * hour;
            segments.push_back(light(daytime[next++ % 4], t, std::min(t + length, 19 * hour), true, display));
            t += length;
        }
        segments.push_back(light("video", 19 * hour, 22.5 * hour, false, false));
        return segments;
    }

    static std::int32_t compilerPid(int day, int i) { return 10000 + day * 100 + i; }

    bool playSegment(int day, const Segment& segment, const std::function<bool(const WeekPass&)>& visit) {
        if (segment.build)
            for (const auto& running : segment.running)
                if (running.pid >= 10000) processes_.add(running.pid, segment.tool);
        double cores = 0;
        for (const auto& running : segment.running) cores += running.cores;
        nlohmann::json workload{{"kind", "constant"}, {"cpu", cores / machineCores}, {"gpu", segment.gpu}};
        if (segment.frontmost) workload["front"] = *segment.frontmost; // as the app's platform layer hears it
        machine_.control({{"cmd", "setWorkload"}, {"workload", workload}});

        WeekPass pass;
        pass.day = day;
        pass.task = segment.task;
        pass.taskStart = uptime_;
        pass.frontmost = segment.frontmost;
        pass.setting.timeOfDay = WorkloadSetting::timeOfDayForHour(int(segment.from / 3600));
        pass.setting.weekend = day % 7 >= 5;
        pass.setting.pluggedIn = segment.pluggedIn;
        pass.setting.externalDisplay = segment.display;
        bool going = true;
        for (double t = segment.from; t < segment.to && going; t += options_.cadence) {
            for (const auto& running : segment.running) processes_.run(running.pid, running.cores, options_.cadence);
            machine_.advance(options_.cadence);
            uptime_ += options_.cadence;
            pass.uptime = uptime_;
            pass.now = monday().addingSeconds(day * 86400.0 + t + options_.cadence);
            pass.setting.timeOfDay = WorkloadSetting::timeOfDayForHour(int(std::fmod(t / 3600, 24)));
            pass.power = systemPower(smc_);
            going = visit(pass);
        }
        if (segment.build)
            for (const auto& running : segment.running)
                if (running.pid >= 10000) processes_.processes.erase(running.pid);
        return going;
    }

    Options options_;
    sim::SimulatedMachine machine_;
    sim::InProcessTransport transport_;
    SMC smc_;
    FixtureProcesses processes_;
    std::mt19937_64 random_;
    std::mt19937_64 shuffle_{options_.seed + 1}; // the shuffled week's own, so its jobs match the routine's
    double uptime_ = 1000;
};

} // namespace aerlo::testing
