/*
 * Turns a machine description in JSON into a Machine, or refuses it with an exception that says
 * where the text is wrong. load reads the file and hands its text to fromJsonText, which starts
 * from a default Machine, so an absent optional field keeps the default of its struct. Sections
 * are read in order of dependency: regions before the links and sensors that name them, and links
 * before the check of how fast a region settles. A Machine is returned only once the whole text
 * has passed.
 */
#include "Machine.h"

#include "Codec.h"

#include "Platform/AtomicFile.h"
#include "Platform/JsonCoding.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace aerlo::sim {
namespace {

using Json = nlohmann::json;

// Marked noreturn so that callers such as field need no return value after it.
[[noreturn]] void invalid(const std::string& what) { throw std::runtime_error("machine file: " + what); }

// Looks the key up and converts it to T. A missing key and a value of the wrong kind give
// different messages, both starting with where, so the text can be corrected without a debugger.
template <class T> T field(const Json& object, const char* key, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end()) invalid(where + ": missing \"" + key + "\"");
    try {
        return found->get<T>();
    } catch (const Json::exception&) {
        invalid(where + ": \"" + key + "\" has the wrong type");
    }
}

// The fallback applies only when the key is absent. A key that is present with null or another
// wrong type is refused by field, not replaced by the default.
template <class T> T optionalField(const Json& object, const char* key, T fallback, const std::string& where) {
    if (!object.contains(key)) return fallback;
    return field<T>(object, key, where);
}

// Values a Mac could have. One outside them (a heat capacity of 1e-300, say) would make the physics serve
// meaningless readings, so the file is refused instead.
void within(double value, double low, double high, const std::string& where, const std::string& what) {
    // Tests for lying inside, so a NaN, which fails both comparisons, is refused too. Both bounds
    // are allowed values.
    if (value >= low && value <= high) return;
    std::ostringstream message;
    message << where << ": " << what << " " << value << " lies outside " << low << "..." << high;
    invalid(message.str());
}

// Keys are packed into 32-bit codes of exactly four characters, so other lengths are refused here
// before keyCode could pad or cut them. The type must be one that typeSize knows.
void checkKey(const std::string& key, const std::string& type, const std::string& where) {
    if (key.size() != 4) invalid(where + ": key \"" + key + "\" is not four characters");
    if (!typeSize(type)) invalid(where + ": key " + key + " has unknown type \"" + type + "\"");
}

} // namespace

// A linear search by exact name. The index stays valid only while regions is not reordered, and
// none means there is no such region.
std::optional<std::size_t> Machine::regionIndex(const std::string& name) const {
    for (std::size_t i = 0; i < regions.size(); ++i)
        if (regions[i].name == name) return i;
    return std::nullopt;
}

Machine Machine::fromJsonText(const std::string& text) {
    const Json root = json::parseOrDiscarded(text);
    if (root.is_discarded() || !root.is_object()) invalid("not a JSON object");
    Machine machine;

    // Without an identity section this is an empty object, so the next line reports the missing
    // model instead of failing on the lookup.
    const Json& identity = root.value("identity", Json::object());
    machine.identity.model = field<std::string>(identity, "model", "identity");
    machine.identity.chip = field<std::string>(identity, "chip", "identity");
    machine.identity.system = field<std::string>(identity, "system", "identity");
    if (identity.contains("marketingName"))
        machine.identity.marketingName = field<std::string>(identity, "marketingName", "identity");

    machine.ambient = optionalField(root, "ambient", machine.ambient, "machine");
    machine.roomFloor = optionalField(root, "roomFloor", machine.roomFloor, "machine");
    // Gives a positive level a message of its own; the range check that follows then adds the
    // lower bound.
    if (!(machine.roomFloor <= 0)) invalid("machine: roomFloor is in dBFS, 0 or below");
    within(machine.roomFloor, -200, 0, "machine", "roomFloor (dBFS)");
    within(machine.ambient, -20, 60, "machine", "ambient (°C)");
    machine.fanTest = optionalField(root, "fanTest", machine.fanTest, "machine");
    machine.powerTelemetry = optionalField(root, "powerTelemetry", machine.powerTelemetry, "machine");

    for (const Json& fan : root.value("fans", Json::array())) {
        // The fan is appended at the end of the loop body, so size() is the index of the fan being
        // read: 0 for the first.
        const std::string where = "fan " + std::to_string(machine.fans.size());
        FanDefinition item;
        item.minimum = field<double>(fan, "min", where);
        item.maximum = field<double>(fan, "max", where);
        // The default name follows the index: F0Md, F1Md and so on. Index 10 would give F10Md,
        // five characters, which checkKey refuses, so such a fan has to name its key.
        item.modeKey = optionalField(fan, "modeKey", "F" + std::to_string(machine.fans.size()) + "Md", where);
        item.type = optionalField(fan, "type", item.type, where);
        item.spinUp = optionalField(fan, "spinUp", item.spinUp, where);
        item.spinDown = optionalField(fan, "spinDown", item.spinDown, where);
        item.loudness = optionalField(fan, "loudness", item.loudness, where);
        item.blades = optionalField(fan, "blades", item.blades, where);
        if (item.blades < 1 || item.blades > 200) invalid(where + ": blades must lie within 1...200");
        if (!(item.loudness <= 0)) invalid(where + ": loudness is in dBFS, 0 or below");
        // With this check and the next one the minimum needs no range of its own: it lies between
        // 0 and a maximum of at most 20000.
        if (item.maximum < item.minimum || item.minimum < 0) invalid(where + ": minimum above maximum");
        within(item.maximum, 0, 20000, where, "max (rpm)");
        within(item.spinUp, 1, 100000, where, "spinUp (rpm/s)");
        within(item.spinDown, 1, 100000, where, "spinDown (rpm/s)");
        within(item.loudness, -200, 0, where, "loudness (dBFS)");
        checkKey(item.modeKey, "ui8 ", where);
        // Only the type is in question here; the fixed key merely satisfies the length test and
        // appears in the message.
        checkKey("F0Ac", item.type, where);
        machine.fans.push_back(item);
    }

    if (root.contains("curve")) {
        const Json& curve = root["curve"];
        machine.curve.start = field<double>(curve, "start", "curve");
        machine.curve.full = field<double>(curve, "full", "curve");
        // Read after start because its default depends on it: a start of 70 without an off gives
        // 60, not the struct's 50.
        machine.curve.off = optionalField(curve, "off", machine.curve.start - 10, "curve");
        machine.curve.idleStop = optionalField(curve, "idleStop", machine.curve.idleStop, "curve");
        // Keeps the span between the two temperatures positive, so a position between them can be
        // computed without dividing by zero.
        if (machine.curve.full <= machine.curve.start) invalid("curve: full must lie above start");
        within(machine.curve.start, -20, 150, "curve", "start (°C)");
        within(machine.curve.full, -20, 150, "curve", "full (°C)");
        within(machine.curve.off, -20, 150, "curve", "off (°C)");
    }

    if (root.contains("power")) {
        const Json& power = root["power"];
        // A reference into the machine, so each assignment keeps the current default when its
        // field is absent.
        auto& p = machine.power;
        p.cpuIdle = optionalField(power, "cpuIdle", p.cpuIdle, "power");
        p.cpuMax = optionalField(power, "cpuMax", p.cpuMax, "power");
        p.gpuIdle = optionalField(power, "gpuIdle", p.gpuIdle, "power");
        p.gpuMax = optionalField(power, "gpuMax", p.gpuMax, "power");
        p.other = optionalField(power, "other", p.other, "power");
        p.sleeping = optionalField(power, "sleeping", p.sleeping, "power");
        p.noise = optionalField(power, "noise", p.noise, "power");
        // The first element is spelled out as a std::pair so that the type of the list can be
        // deduced; the others follow it.
        for (const auto& [name, watts] : {std::pair{"cpuIdle", p.cpuIdle}, {"cpuMax", p.cpuMax}, {"gpuIdle", p.gpuIdle},
                                          {"gpuMax", p.gpuMax}, {"other", p.other}, {"sleeping", p.sleeping}})
            within(watts, 0, 1000, "power", std::string(name) + " (W)");
        within(p.noise, 0, 50, "power", "noise (W)");
    }

    if (root.contains("pressure")) {
        const Json& pressure = root["pressure"];
        // A pressure section must give all three thresholds; only the hysteresis may be left out.
        // The order fair, serious, critical is the order of the array.
        machine.pressure.thresholds = {field<double>(pressure, "fair", "pressure"),
                                       field<double>(pressure, "serious", "pressure"),
                                       field<double>(pressure, "critical", "pressure")};
        machine.pressure.hysteresis = optionalField(pressure, "hysteresis", machine.pressure.hysteresis, "pressure");
        for (double threshold : machine.pressure.thresholds) within(threshold, 0, 200, "pressure", "threshold (°C)");
        within(machine.pressure.hysteresis, 0, 50, "pressure", "hysteresis (°C)");
    }

    const Json regions = field<Json>(root, "regions", "machine");
    if (!regions.is_object()) invalid("regions: an object of named regions");
    // The JSON object iterates by sorted name, not in file order, so region indices follow the
    // alphabet: cpu comes before gpu wherever they stand in the text.
    for (const auto& [name, region] : regions.items()) {
        Region item;
        item.name = name;
        item.capacity = field<double>(region, "capacity", "region " + name);
        item.toAmbient = optionalField(region, "toAmbient", 0.0, "region " + name);
        item.airflow = optionalField(region, "airflow", 0.0, "region " + name);
        item.otherPowerShare = optionalField(region, "otherPower", 0.0, "region " + name);
        if (item.capacity <= 0) invalid("region " + name + ": capacity must be positive");
        within(item.capacity, 1, 1e6, "region " + name, "capacity (J/K)");
        within(item.toAmbient, 0, 1000, "region " + name, "toAmbient (W/K)");
        within(item.airflow, 0, 1000, "region " + name, "airflow (W/K)");
        within(item.otherPowerShare, 0, 1, "region " + name, "otherPower (share)");
        machine.regions.push_back(item);
    }
    for (const char* needed : {"cpu", "gpu"})
        if (!machine.regionIndex(needed)) invalid(std::string("regions: missing \"") + needed + "\"");

    for (const Json& link : root.value("links", Json::array())) {
        // The tests run left to right, so link[2] is touched only once the entry is known to be an
        // array of three.
        if (!link.is_array() || link.size() != 3 || !link[2].is_number()) invalid("links: each is [from, to, W/K]");
        Link item{link[0].get<std::string>(), link[1].get<std::string>(), link[2].get<double>()};
        if (!machine.regionIndex(item.from) || !machine.regionIndex(item.to))
            invalid("links: unknown region in " + item.from + "-" + item.to);
        within(item.conductance, 0, 1000, "link " + item.from + "-" + item.to, "conductance (W/K)");
        machine.links.push_back(item);
    }
    // A region must take at least a second to settle, or the physics' 0.1-s steps would overshoot.
    for (const Region& region : machine.regions) {
        // Adds up the worst case: heat lost to still air, the extra at full airflow, and every
        // link that touches the region at either end. Capacity over conductance is the settling
        // time in seconds. With 2 + 3 W/K to the air and one link of 1 W/K the sum is 6, so a
        // capacity of 6 J/K just passes and 5 is refused.
        double conductance = region.toAmbient + region.airflow;
        for (const Link& link : machine.links)
            if (link.from == region.name || link.to == region.name) conductance += link.conductance;
        if (region.capacity < conductance * 1.0)
            invalid("region " + region.name + ": capacity is too small for its conductances (it would settle in under a second)");
    }

    // Shared by the sensors and the static keys below, so a key may appear only once across both
    // lists.
    std::set<std::string> keys;
    for (const Json& sensor : root.value("sensors", Json::array())) {
        SensorDefinition item;
        item.key = field<std::string>(sensor, "key", "sensor");
        item.type = field<std::string>(sensor, "type", "sensor " + item.key);
        item.region = field<std::string>(sensor, "region", "sensor " + item.key);
        item.offset = optionalField(sensor, "offset", 0.0, "sensor " + item.key);
        item.noise = optionalField(sensor, "noise", item.noise, "sensor " + item.key);
        within(item.offset, -50, 50, "sensor " + item.key, "offset (°C)");
        within(item.noise, 0, 10, "sensor " + item.key, "noise (°C)");
        checkKey(item.key, item.type, "sensor");
        if (!machine.regionIndex(item.region)) invalid("sensor " + item.key + ": unknown region " + item.region);
        // insert reports false in second when the key was already there.
        if (!keys.insert(item.key).second) invalid("sensor " + item.key + " appears twice");
        machine.sensors.push_back(item);
    }

    for (const Json& key : root.value("staticKeys", Json::array())) {
        StaticKey item;
        item.key = field<std::string>(key, "key", "static key");
        item.type = field<std::string>(key, "type", "static key " + item.key);
        item.value = optionalField(key, "value", 0.0, "static key " + item.key);
        // Both value and text are optional and neither is checked against the type.
        item.text = optionalField(key, "text", std::string(), "static key " + item.key);
        checkKey(item.key, item.type, "static key");
        if (!keys.insert(item.key).second) invalid("static key " + item.key + " appears twice");
        machine.staticKeys.push_back(item);
    }
    return machine;
}

Machine Machine::load(const std::filesystem::path& file) {
    try {
        return fromJsonText(readRegularFile(file, 4 << 20));
    } catch (const std::system_error& error) {
        // Adds the path to a read error. Errors from invalid are not system errors, so they pass
        // through this handler unchanged, without the path.
        throw std::runtime_error("cannot read machine file " + file.string() + ": " + error.what());
    }
}

} // namespace aerlo::sim
