#include "Machine.h"

#include "Codec.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace aerlo::sim {
namespace {

using Json = nlohmann::json;

[[noreturn]] void invalid(const std::string& what) { throw std::runtime_error("machine file: " + what); }

template <class T> T field(const Json& object, const char* key, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end()) invalid(where + ": missing \"" + key + "\"");
    try {
        return found->get<T>();
    } catch (const Json::exception&) {
        invalid(where + ": \"" + key + "\" has the wrong type");
    }
}

template <class T> T optionalField(const Json& object, const char* key, T fallback, const std::string& where) {
    if (!object.contains(key)) return fallback;
    return field<T>(object, key, where);
}

void checkKey(const std::string& key, const std::string& type, const std::string& where) {
    if (key.size() != 4) invalid(where + ": key \"" + key + "\" is not four characters");
    if (!typeSize(type)) invalid(where + ": key " + key + " has unknown type \"" + type + "\"");
}

} // namespace

std::optional<std::size_t> Machine::regionIndex(const std::string& name) const {
    for (std::size_t i = 0; i < regions.size(); ++i)
        if (regions[i].name == name) return i;
    return std::nullopt;
}

Machine Machine::fromJsonText(const std::string& text) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) invalid("not a JSON object");
    Machine machine;

    const Json& identity = root.value("identity", Json::object());
    machine.identity.model = field<std::string>(identity, "model", "identity");
    machine.identity.chip = field<std::string>(identity, "chip", "identity");
    machine.identity.system = field<std::string>(identity, "system", "identity");
    if (identity.contains("marketingName"))
        machine.identity.marketingName = field<std::string>(identity, "marketingName", "identity");

    machine.ambient = optionalField(root, "ambient", machine.ambient, "machine");
    machine.fanTest = optionalField(root, "fanTest", machine.fanTest, "machine");
    machine.powerTelemetry = optionalField(root, "powerTelemetry", machine.powerTelemetry, "machine");

    for (const Json& fan : root.value("fans", Json::array())) {
        const std::string where = "fan " + std::to_string(machine.fans.size());
        FanSpec spec;
        spec.minimum = field<double>(fan, "min", where);
        spec.maximum = field<double>(fan, "max", where);
        spec.modeKey = optionalField(fan, "modeKey", "F" + std::to_string(machine.fans.size()) + "Md", where);
        spec.type = optionalField(fan, "type", spec.type, where);
        spec.spinUp = optionalField(fan, "spinUp", spec.spinUp, where);
        spec.spinDown = optionalField(fan, "spinDown", spec.spinDown, where);
        if (spec.maximum < spec.minimum || spec.minimum < 0) invalid(where + ": minimum above maximum");
        checkKey(spec.modeKey, "ui8 ", where);
        checkKey("F0Ac", spec.type, where);
        machine.fans.push_back(spec);
    }

    if (root.contains("curve")) {
        const Json& curve = root["curve"];
        machine.curve.start = field<double>(curve, "start", "curve");
        machine.curve.full = field<double>(curve, "full", "curve");
        machine.curve.off = optionalField(curve, "off", machine.curve.start - 10, "curve");
        machine.curve.idleStop = optionalField(curve, "idleStop", machine.curve.idleStop, "curve");
        if (machine.curve.full <= machine.curve.start) invalid("curve: full must lie above start");
    }

    if (root.contains("power")) {
        const Json& power = root["power"];
        auto& p = machine.power;
        p.cpuIdle = optionalField(power, "cpuIdle", p.cpuIdle, "power");
        p.cpuMax = optionalField(power, "cpuMax", p.cpuMax, "power");
        p.gpuIdle = optionalField(power, "gpuIdle", p.gpuIdle, "power");
        p.gpuMax = optionalField(power, "gpuMax", p.gpuMax, "power");
        p.other = optionalField(power, "other", p.other, "power");
        p.sleeping = optionalField(power, "sleeping", p.sleeping, "power");
        p.noise = optionalField(power, "noise", p.noise, "power");
    }

    if (root.contains("pressure")) {
        const Json& pressure = root["pressure"];
        machine.pressure.thresholds = {field<double>(pressure, "fair", "pressure"),
                                       field<double>(pressure, "serious", "pressure"),
                                       field<double>(pressure, "critical", "pressure")};
        machine.pressure.hysteresis = optionalField(pressure, "hysteresis", machine.pressure.hysteresis, "pressure");
    }

    const Json regions = field<Json>(root, "regions", "machine");
    if (!regions.is_object()) invalid("regions: an object of named regions");
    for (const auto& [name, region] : regions.items()) {
        Region spec;
        spec.name = name;
        spec.capacity = field<double>(region, "capacity", "region " + name);
        spec.toAmbient = optionalField(region, "toAmbient", 0.0, "region " + name);
        spec.airflow = optionalField(region, "airflow", 0.0, "region " + name);
        spec.otherPowerShare = optionalField(region, "otherPower", 0.0, "region " + name);
        if (spec.capacity <= 0) invalid("region " + name + ": capacity must be positive");
        machine.regions.push_back(spec);
    }
    for (const char* needed : {"cpu", "gpu"})
        if (!machine.regionIndex(needed)) invalid(std::string("regions: missing \"") + needed + "\"");

    for (const Json& link : root.value("links", Json::array())) {
        if (!link.is_array() || link.size() != 3 || !link[2].is_number()) invalid("links: each is [from, to, W/K]");
        Link spec{link[0].get<std::string>(), link[1].get<std::string>(), link[2].get<double>()};
        if (!machine.regionIndex(spec.from) || !machine.regionIndex(spec.to))
            invalid("links: unknown region in " + spec.from + "-" + spec.to);
        machine.links.push_back(spec);
    }

    std::set<std::string> keys;
    for (const Json& sensor : root.value("sensors", Json::array())) {
        SensorSpec spec;
        spec.key = field<std::string>(sensor, "key", "sensor");
        spec.type = field<std::string>(sensor, "type", "sensor " + spec.key);
        spec.region = field<std::string>(sensor, "region", "sensor " + spec.key);
        spec.offset = optionalField(sensor, "offset", 0.0, "sensor " + spec.key);
        spec.noise = optionalField(sensor, "noise", spec.noise, "sensor " + spec.key);
        checkKey(spec.key, spec.type, "sensor");
        if (!machine.regionIndex(spec.region)) invalid("sensor " + spec.key + ": unknown region " + spec.region);
        if (!keys.insert(spec.key).second) invalid("sensor " + spec.key + " appears twice");
        machine.sensors.push_back(spec);
    }

    for (const Json& key : root.value("staticKeys", Json::array())) {
        StaticKey spec;
        spec.key = field<std::string>(key, "key", "static key");
        spec.type = field<std::string>(key, "type", "static key " + spec.key);
        spec.value = optionalField(key, "value", 0.0, "static key " + spec.key);
        spec.text = optionalField(key, "text", std::string(), "static key " + spec.key);
        checkKey(spec.key, spec.type, "static key");
        if (!keys.insert(spec.key).second) invalid("static key " + spec.key + " appears twice");
        machine.staticKeys.push_back(spec);
    }
    return machine;
}

Machine Machine::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read machine file " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return fromJsonText(text.str());
}

} // namespace aerlo::sim
