#pragma once

// What the simulated Mac is busy with: the share 0…1 of its CPU and GPU in use.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace aerlo::sim {

struct Activity {
    double cpu = 0;
    double gpu = 0;
};

class Workload {
public:
    enum class Kind { host, constant, timeline };

    struct Step {
        double at = 0; // seconds after the timeline started
        Activity activity;
        std::optional<std::string> front; // the application the user has in front, when the step names one
    };

    // The host's real CPU use from /proc/stat, so real work heats the simulated Mac.
    static Workload host();
    static Workload constant(Activity activity, std::optional<std::string> front = std::nullopt);
    // Piecewise constant: each step holds from its time until the next; `repeat` starts over after the last.
    static Workload timeline(std::vector<Step> steps, bool repeat);

    // {"kind":"host"}, {"kind":"constant","cpu":0.5,"gpu":0.1}, {"kind":"timeline","steps":[{"at":0,"cpu":1}],
    // "repeat":false} or {"kind":"timeline","path":"file.json"} (the file holds the steps object). A constant
    // workload or a step may name the application in front ("front":"Xcode").
    // Throws std::runtime_error on a malformed description.
    static Workload fromJson(const nlohmann::json& description);
    // "host", "idle", "constant:CPU[:GPU]" or a timeline file path.
    static Workload fromArgument(const std::string& argument);

    // The activity at `seconds` since the workload was set.
    Activity activityAt(double seconds);
    // The application in front at `seconds`, when the workload names one.
    std::optional<std::string> frontAt(double seconds) const;
    nlohmann::json describe() const;

private:
    const Step* stepAt(double seconds) const;

    Kind kind_ = Kind::constant;
    Activity constant_;
    std::optional<std::string> constantFront_;
    std::vector<Step> steps_;
    bool repeat_ = false;
    // Host sampling: the busy and total ticks at the last sample, and the use they gave.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> lastTicks_;
    double hostUse_ = 0;
    std::optional<double> lastSample_;
};

} // namespace aerlo::sim
