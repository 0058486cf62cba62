/*
 * Turns a command-line word or a JSON description into a workload, then answers how busy the CPU
 * and GPU are at a given moment and which application is in front. Parsing ends in the factories,
 * which set the kind that later calls branch on. Timelines go through parseSteps, whose checks and
 * sorting the lookup in stepAt() relies on. The host kind keeps its last tick counts and result
 * between calls, so activityAt() changes the object.
 */
#include "Workload.h"

#include "Platform/AtomicFile.h"
#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Platform/HostInfo.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace aerlo::sim {
namespace {

using Json = nlohmann::json;
constexpr std::size_t maxTimelineBytes = 4 << 20;

// A missing share counts as 0 and one out of range is clamped, so 1.7 becomes 1. Non-finite values
// are refused first because std::clamp would let NaN through.
double share(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return 0;
    if (!found->is_number() || !std::isfinite(found->get<double>())) throw std::runtime_error(std::string(key) + " must be a number");
    return std::clamp(found->get<double>(), 0.0, 1.0);
}

// A name as the desktop would give it: short text on one line.
std::optional<std::string> front(const nlohmann::json& object) {
    const auto found = object.find("front");
    if (found == object.end()) return std::nullopt;
    if (!found->is_string() || found->get_ref<const std::string&>().empty() ||
        found->get_ref<const std::string&>().size() > 255 ||
        found->get_ref<const std::string&>().find_first_of("\r\n") != std::string::npos)
        throw std::runtime_error("\"front\" names an application in one line of at most 255 bytes");
    return found->get<std::string>();
}

std::vector<Workload::Step> parseSteps(const nlohmann::json& steps) {
    // stepAt() calls back() on the steps, so an empty list must not get past here.
    if (!steps.is_array() || steps.empty()) throw std::runtime_error("a timeline needs a non-empty \"steps\" array");
    std::vector<Workload::Step> parsed;
    for (const auto& step : steps) {
        if (!step.is_object() || !step.contains("at") || !step["at"].is_number())
            throw std::runtime_error("each timeline step needs \"at\" seconds");
        parsed.push_back({step["at"].get<double>(), {share(step, "cpu"), share(step, "gpu")}, front(step)});
    }
    // stepAt() picks the last entry whose time has come, which needs time order. The stable sort
    // keeps steps with equal times in their given order, so the later one wins.
    std::stable_sort(parsed.begin(), parsed.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    return parsed;
}

} // namespace

Workload Workload::host() {
    Workload workload;
    workload.kind_ = Kind::host;
    return workload;
}

Workload Workload::constant(Activity activity, std::optional<std::string> front) {
    Workload workload;
    workload.kind_ = Kind::constant;
    workload.constant_ = {std::clamp(activity.cpu, 0.0, 1.0), std::clamp(activity.gpu, 0.0, 1.0)};
    workload.constantFront_ = std::move(front);
    return workload;
}

// Stores the steps unchecked and unsorted: callers pass them non-empty and in ascending time, as
// parseSteps returns them.
Workload Workload::timeline(std::vector<Step> steps, bool repeat) {
    Workload workload;
    workload.kind_ = Kind::timeline;
    workload.steps_ = std::move(steps);
    workload.repeat_ = repeat;
    return workload;
}

Workload Workload::fromJson(const nlohmann::json& description) {
    if (!description.is_object()) throw std::runtime_error("a workload is an object with a \"kind\"");
    const std::string kind = description.value("kind", "");
    if (kind == "host") return host();
    if (kind == "constant") return constant({share(description, "cpu"), share(description, "gpu")}, front(description));
    if (kind == "timeline") {
        if (description.contains("path")) {
            const Json& path = description["path"];
            if (!path.is_string()) throw std::runtime_error("a timeline's \"path\" is text");
            std::string text;
            try {
                text = readRegularFile(path.get<std::string>(), maxTimelineBytes);
            } catch (const std::system_error& error) {
                throw std::runtime_error(std::string("cannot read the timeline file: ") + error.what());
            }
            const auto content = json::parseOrDiscarded(text);
            if (content.is_discarded()) throw std::runtime_error("the timeline file is not JSON");
            // A "path" inside the file is not carried over, so the recursion ends after one level.
            // Missing steps become null, which parseSteps rejects.
            return fromJson(nlohmann::json{{"kind", "timeline"},
                                           {"steps", content.value("steps", nlohmann::json())},
                                           {"repeat", content.value("repeat", false)}});
        }
        return timeline(parseSteps(description.value("steps", nlohmann::json())), description.value("repeat", false));
    }
    throw std::runtime_error("unknown workload kind \"" + kind + "\" (host, constant, timeline)");
}

Workload Workload::fromArgument(const std::string& argument) {
    if (argument == "host") return host();
    if (argument == "idle") return constant({});
    if (argument.rfind("constant:", 0) == 0) {
        // Nine characters are the prefix: "constant:0.5:0.2" leaves "0.5:0.2", split into CPU 0.5
        // and GPU 0.2. Without a second colon the whole rest is the CPU share.
        const std::string rest = argument.substr(9);
        const auto colon = rest.find(':');
        const double cpu = std::stod(rest.substr(0, colon));
        const double gpu = colon == std::string::npos ? 0 : std::stod(rest.substr(colon + 1));
        return constant({cpu, gpu});
    }
    return fromJson({{"kind", "timeline"}, {"path", argument}});
}

Activity Workload::activityAt(double seconds) {
    switch (kind_) {
    case Kind::constant:
        return constant_;
    case Kind::host: {
        // /proc/stat moves in 10 ms ticks: sample it often enough to follow the host, not on every step.
        const double now = uptime();
        if (lastSample_ && now - *lastSample_ < 0.5) return {hostUse_, 0};
        // Set before the read, so a failed read also waits half a second before the next try, and
        // the previous use is reported meanwhile.
        lastSample_ = now;
        if (auto ticks = HostInfo::cpuLoadTicks()) {
            const std::uint64_t busy = ticks->user + ticks->system + ticks->nice;
            const std::uint64_t total = busy + ticks->idle;
            // Use is the busy part of the ticks since the last sample: busy 100 to 150 and total
            // 1000 to 1200 give 50 / 200 = 0.25. The first sample has nothing to compare with and
            // leaves 0. The tests keep the divisor above zero and the unsigned subtractions from
            // wrapping.
            if (lastTicks_ && total > lastTicks_->second && busy >= lastTicks_->first)
                hostUse_ = double(busy - lastTicks_->first) / double(total - lastTicks_->second);
            lastTicks_ = {busy, total};
        }
        return {hostUse_, 0};
    }
    case Kind::timeline: {
        const Step* step = stepAt(seconds);
        return step ? step->activity : Activity{};
    }
    }
    return {};
}

const Workload::Step* Workload::stepAt(double seconds) const {
    double t = seconds;
    const double length = steps_.back().at;
    // The last step's time is the cycle length: with steps at 0, 10 and 20, second 25 folds to 5
    // and finds the first step. Length 0 is excluded because fmod by zero gives NaN.
    if (repeat_ && length > 0 && t > length) t = std::fmod(t, length);
    const Step* current = nullptr;
    for (const auto& step : steps_)
        if (step.at <= t) current = &step;
    // Null until the first step's time is reached; callers then report no load and no application.
    return current;
}

std::optional<std::string> Workload::frontAt(double seconds) const {
    if (kind_ == Kind::constant) return constantFront_;
    if (kind_ != Kind::timeline) return std::nullopt;
    const Step* step = stepAt(seconds);
    // A step without a name gives none: an earlier step's name does not carry over.
    return step ? step->front : std::nullopt;
}

nlohmann::json Workload::describe() const {
    switch (kind_) {
    case Kind::host:
        return {{"kind", "host"}, {"cpu", hostUse_}};
    case Kind::constant:
        if (constantFront_)
            return {{"kind", "constant"}, {"cpu", constant_.cpu}, {"gpu", constant_.gpu}, {"front", *constantFront_}};
        return {{"kind", "constant"}, {"cpu", constant_.cpu}, {"gpu", constant_.gpu}};
    case Kind::timeline:
        return {{"kind", "timeline"}, {"steps", steps_.size()}, {"repeat", repeat_}};
    }
    return {};
}

} // namespace aerlo::sim
