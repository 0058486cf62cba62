#pragma once

// A Mac the simulator can be: identity, fans, thermal regions and the controller's key set, read from a
// JSON file under Simulator/machines/.

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace aerlo::sim {

struct Identity {
    std::string model;
    std::string chip;
    std::optional<std::string> marketingName; // the device tree's product name; some Macs have none
    std::string system;                       // the operating-system version text
};

struct FanDefinition {
    double minimum = 0;
    double maximum = 0;
    std::string modeKey;      // "F0Md", or "F0md" on Macs that spell it in lower case
    std::string type = "flt "; // type of the speed keys
    double spinUp = 800;       // rpm per second toward a higher target
    double spinDown = 500;     // rpm per second toward a lower target
    double loudness = -42;     // A-weighted dBFS of its noise at the microphone at the maximum speed
    int blades = 9;            // the blade-pass tone lies at blades * rpm / 60 Hz
};

// How the firmware runs the fans in automatic mode, from the hottest die temperature.
struct FirmwareCurve {
    double start = 60;   // fans come on (at their minimum) at this temperature
    double full = 95;    // and reach their maximum here
    double off = 50;     // once on, they stop again only below this
    bool idleStop = true; // false: the fans never stop while awake
};

struct Region {
    std::string name;
    double capacity = 100;      // J/K
    double toAmbient = 0;       // W/K to the surrounding air, fans off
    double airflow = 0;         // extra W/K to the air at full airflow
    double otherPowerShare = 0; // share of the power that is neither CPU nor GPU
};

struct Link {
    std::string from;
    std::string to;
    double conductance = 0; // W/K
};

struct PowerDefinition {
    double cpuIdle = 0.5, cpuMax = 30;
    double gpuIdle = 0.2, gpuMax = 20;
    double other = 3;         // display, memory, storage and the rest, watts
    double sleeping = 0.3;    // the whole Mac asleep
    double noise = 0.2;       // standard deviation of "PSTR", watts
};

struct PressureDefinition {
    std::array<double, 3> thresholds{85, 98, 108}; // fair, serious, critical
    double hysteresis = 4;
};

struct SensorDefinition {
    std::string key;
    std::string type;
    std::string region;
    double offset = 0;
    double noise = 0.2;
};

struct StaticKey {
    std::string key;
    std::string type;
    double value = 0;
    std::string text; // for "ch8*"
};

struct Machine {
    Identity identity;
    double ambient = 23;
    double roomFloor = -80; // A-weighted dBFS of the quiet room at the microphone
    std::vector<FanDefinition> fans;
    bool fanTest = true;      // the controller has "Ftst"
    bool powerTelemetry = true; // the controller has "PSTR"
    FirmwareCurve curve;
    PowerDefinition power;
    PressureDefinition pressure;
    std::vector<Region> regions;
    std::vector<Link> links;
    std::vector<SensorDefinition> sensors;
    std::vector<StaticKey> staticKeys;

    // Reads and checks a machine file; throws std::runtime_error naming what is wrong.
    static Machine load(const std::filesystem::path& file);
    static Machine fromJsonText(const std::string& text);
    std::optional<std::size_t> regionIndex(const std::string& name) const;
};

} // namespace aerlo::sim
