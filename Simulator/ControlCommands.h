/*
 * Holds the control channel's commands in a compile-time table and answers whether a name is one
 * of them. The lookup scans the same table that carries the descriptions, so a new entry is
 * recognised and described in one step.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace aerlo::sim {

// Every command of the control channel, one JSON object a line ({"cmd":"<name>", ...}): the help lists them and
// the channel refuses any other name, so a command cannot exist without its line in the help.
struct ControlCommand {
    // The views point at string literals, which live as long as the program.
    std::string_view name;
    // Text for a reader, empty when the command takes nothing. The ranges and defaults in it are
    // not enforced here, so they have to be kept in step with the code that runs the command.
    std::string_view arguments;
    std::string_view effect;
};

// The array's element type and length are deduced from the entries, so adding one needs no count,
// but each must be written out as a ControlCommand.
inline constexpr std::array controlCommands{
    ControlCommand{"ping", "", "answers ok"},
    ControlCommand{"identity", "", "model, chip, system and marketing name"},
    ControlCommand{"sysctl", "name (hw.model, machdep.cpu.brand_string)", "one identity value"},
    ControlCommand{"productName", "", "the marketing name"},
    ControlCommand{"osVersion", "", "the system version"},
    ControlCommand{"thermalState", "", "the thermal pressure, 0-3"},
    ControlCommand{"state", "", "regions, fans, power, workload and faults"},
    ControlCommand{"frontmost", "", "the application the workload has in front"},
    ControlCommand{"setWorkload", "workload (as --workload's timeline)", "a new workload from now"},
    ControlCommand{"virtualClock", "on (default true)", "time stands still until step"},
    ControlCommand{"step", "seconds (0-86400)", "runs the virtual clock on"},
    ControlCommand{"sleep", "", "goes to sleep, fans back to the firmware"},
    ControlCommand{"wake", "", "wakes up"},
    ControlCommand{"setAmbient", "celsius (-20-60)", "the room's temperature"},
    ControlCommand{"setTemperature", "region, celsius (-20-150)", "one region's temperature"},
    ControlCommand{"fault", "fault (readFails, writesFail, fanStuckManual, noFanTest, noPower, serviceAbsent, "
                            "noMicrophone), on, key or fan", "turns a fault on or off"},
    ControlCommand{"clearFaults", "", "turns every fault off"},
    ControlCommand{"audio", "", "the speakers' and microphone's device names"},
    ControlCommand{"sound", "", "what the room sounds like: floor, fans, total, disturbance"},
    ControlCommand{"fanLevel", "fan, rpm", "the level one fan makes at a speed"},
    ControlCommand{"disturb", "kind (knock, speech or louder), seconds (0-600, default 3)",
                   "a noise in the room, as a calibration must notice"},
    ControlCommand{"subscribe", "", "this connection hears the machine's events (thermal state, sleep, wake)"},
    ControlCommand{"smcCalls", "", "the SMC calls and exchanges counted per process, the reads per key"},
};

// Compares whole names with case: ping is found, Ping and an empty name are not. Being constexpr,
// it can also be used in a static_assert.
constexpr bool isControlCommand(std::string_view name) {
    return std::any_of(controlCommands.begin(), controlCommands.end(),
                       [name](const ControlCommand& command) { return command.name == name; });
}

} // namespace aerlo::sim
