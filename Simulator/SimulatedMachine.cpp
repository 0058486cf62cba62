/*
 * Simulates a Mac's heat, fans and thermal pressure in small time steps and answers SMC requests
 * and JSON commands from that state. advance() drives step(), which turns the workload into power,
 * power into temperatures, temperatures into fan speeds and a pressure level, and passes the final
 * fan speeds to the room sound. handle() looks keys up in a table built once by the constructor,
 * computes their values at the time of the read and sends writes through write(). control()
 * changes or reports the same state, and injected faults alter what both paths see. Changes worth
 * announcing queue up in events_ until takeEvents() collects them.
 */
#include "SimulatedMachine.h"

#include "Codec.h"
#include "ControlCommands.h"

#include <algorithm>
#include <cmath>

namespace aerlo::sim {
namespace {

using Json = nlohmann::json;

// step() treats heat flows as constant for its whole duration, so this must stay small against a
// region's capacity divided by its conductance, or temperatures would overshoot and swing.
constexpr double substep = 0.1;       // seconds of physics per integration step
constexpr double noiseInterval = 0.5; // sensors change their noise this often
constexpr std::uint8_t readable = 0x80, writableFlag = 0x40;
const char* const pressureNames[] = {"nominal", "fair", "serious", "critical"};

Json failure(const std::string& error) { return {{"ok", false}, {"error", error}}; }

// An index into a list of `count` items: a whole number from 0 up, never wrapped into range.
std::optional<std::size_t> indexIn(const Json& value, std::size_t count) {
    // Rejects -1, 1.5 and "1" before any conversion, so a negative number cannot turn into a huge
    // index.
    if (!value.is_number_unsigned()) return std::nullopt;
    const auto index = value.get<std::uint64_t>();
    if (index >= count) return std::nullopt;
    return std::size_t(index);
}
Json success(Json fields = Json::object()) {
    fields["ok"] = true;
    return fields;
}

// Airflow's cooling gain has diminishing returns: each extra step of fan speed cools a little less.
double airflowGain(double airflow) { return (1 - std::exp(-2 * airflow)) / (1 - std::exp(-2.0)); }

} // namespace

Json Faults::describe() const {
    return {{"unreadableKeys", unreadableKeys}, {"writesFail", writesFail}, {"unwritableKeys", unwritableKeys},
            {"stuckFans", stuckFans},           {"noFanTest", noFanTest},   {"noPower", noPower},
            {"serviceAbsent", serviceAbsent}, {"noMicrophone", noMicrophone}};
}

// Builds the key table and lets the machine settle before the requested workload begins. The order
// matters: regions, fans, sound and sensor noise must all be in place before advance(), because
// step() and publishFanSpeeds() use them.
SimulatedMachine::SimulatedMachine(Machine machine, Workload workload, std::uint64_t seed)
    : machine_(std::move(machine)), workload_(Workload::constant({})), ambient_(machine_.ambient), random_(seed) {
    temperatures_.assign(machine_.regions.size(), ambient_);
    // The shares are scaled to add up to 1, so 1 and 3 become 0.25 and 0.75. If no region has a
    // share, the cpu region takes all the other power, so none of it vanishes.
    double shares = 0;
    for (const auto& region : machine_.regions) shares += region.otherPowerShare;
    for (const auto& region : machine_.regions)
        otherShares_.push_back(shares > 0 ? region.otherPowerShare / shares
                                          : (region.name == "cpu" ? 1.0 : 0.0));
    fans_.resize(machine_.fans.size());
    std::vector<FanSound> fanSounds;
    for (const FanDefinition& fan : machine_.fans) fanSounds.push_back({fan.maximum, fan.loudness, fan.blades});
    sound_ = std::make_shared<RoomSound>(std::move(fanSounds), machine_.roomFloor, seed);

    auto add = [this](std::string name, std::string type, KeyKind kind, int index, bool writable = false) {
        KeyEntry entry{std::move(name), std::move(type), 0, kind, index, {}, writable};
        // A type that typeSize() does not know gives the key a size of 0.
        entry.size = typeSize(entry.type).value_or(0);
        keys_.push_back(std::move(entry));
    };
    add("#KEY", "ui32", KeyKind::keyCount, 0);
    add("FNum", "ui8 ", KeyKind::fanCount, 0);
    for (int i = 0; i < int(machine_.fans.size()); ++i) {
        const FanDefinition& fan = machine_.fans[std::size_t(i)];
        const std::string prefix = "F" + std::to_string(i);
        add(prefix + "Ac", fan.type, KeyKind::fanActual, i);
        add(prefix + "Mn", fan.type, KeyKind::fanMin, i);
        add(prefix + "Mx", fan.type, KeyKind::fanMax, i);
        add(prefix + "Tg", fan.type, KeyKind::fanTarget, i, true);
        add(fan.modeKey, "ui8 ", KeyKind::fanMode, i, true);
    }
    // This key and PSTR exist only on machines defined with them. The noFanTest and noPower faults
    // hide them later without removing them from the table.
    if (machine_.fanTest) add("Ftst", "ui8 ", KeyKind::fanTest, 0, true);
    if (machine_.powerTelemetry) add("PSTR", "flt ", KeyKind::power, 0);
    for (int i = 0; i < int(machine_.sensors.size()); ++i)
        add(machine_.sensors[std::size_t(i)].key, machine_.sensors[std::size_t(i)].type, KeyKind::sensor, i);
    for (const auto& fixed : machine_.staticKeys) {
        add(fixed.key, fixed.type, KeyKind::fixed, 0);
        auto& bytes = keys_.back().bytes;
        // Text occupies exactly 8 bytes: shorter text is padded with zeros and longer text is cut.
        if (fixed.type == "ch8*") {
            bytes.assign(8, 0);
            std::copy_n(fixed.text.begin(), std::min<std::size_t>(fixed.text.size(), 8), bytes.begin());
        } else {
            bytes = encodeValue(fixed.type, fixed.value);
        }
    }
    // Sorting makes keyAtIndex enumerate in key code order. It has to happen before keyIndex_ is
    // filled, because that map stores positions in keys_, and any later reordering would leave it
    // pointing at the wrong entries.
    std::sort(keys_.begin(), keys_.end(),
              [](const KeyEntry& a, const KeyEntry& b) { return keyCode(a.name) < keyCode(b.name); });
    for (std::size_t i = 0; i < keys_.size(); ++i) keyIndex_[keyCode(keys_[i].name)] = i;
    rebuildVisibleKeys();
    sensorNoise_.assign(machine_.sensors.size(), 0);

    // Settle at idle, then start the requested workload from time 0.
    advance(3600);
    // Thermal changes during settling are not news to a subscriber, so they are discarded.
    events_.clear();
    // With the clock back at 0, the noise time has to follow. Left near 3600, it would hold the
    // noise still for about an hour of simulated time.
    time_ = 0;
    lastNoise_ = -1;
    refreshNoise();
    workload_ = std::move(workload);
}

// Splits the time into substeps, so 0.25 s runs as 0.1, 0.1 and 0.05. The small threshold stops
// rounding residue from causing one more step. Fan speeds are published once at the end, so the
// sound does not follow the speeds in between.
void SimulatedMachine::advance(double seconds) {
    while (seconds > 1e-9) {
        const double dt = std::min(substep, seconds);
        step(dt);
        seconds -= dt;
    }
    publishFanSpeeds();
}

void SimulatedMachine::publishFanSpeeds() {
    std::vector<double> speeds;
    for (const FanState& fan : fans_) speeds.push_back(fan.actual);
    sound_->setFanSpeeds(speeds);
}

void SimulatedMachine::setAudioDevices(std::string speakers, std::string microphone) {
    speakers_ = std::move(speakers);
    microphone_ = std::move(microphone);
}

// Any command other than the first three is treated as "disturb", so callers must pass only the
// four sound commands, as control() does. Exceptions, such as the one for an unknown kind of
// disturbance, are left for control() to turn into a failure reply.
Json SimulatedMachine::soundCommand(const std::string& command, const Json& request) {
    if (command == "audio") {
        Json reply = Json::object();
        // A device with no name is left out of the reply, and the noMicrophone fault hides the
        // microphone in the same way.
        if (!speakers_.empty()) reply["speakers"] = speakers_;
        if (!microphone_.empty() && !faults_.noMicrophone) reply["microphone"] = microphone_;
        return success(reply);
    }
    if (command == "sound") return success({{"sound", sound_->truth()}});
    if (command == "fanLevel") {
        const auto fan = indexIn(request.value("fan", Json()), fans_.size());
        const Json rpm = request.value("rpm", Json());
        if (!fan || !rpm.is_number())
            return failure("fanLevel needs a \"fan\" index of this Mac and an \"rpm\"");
        const auto level = sound_->fanLevel(*fan, rpm.get<double>());
        // A stopped fan has no level, which is reported as null and not as an error.
        return success({{"level", level ? Json(*level) : Json()}});
    }
    // "disturb": {kind: knock, speech or louder, seconds}
    const Json seconds = request.value("seconds", Json(3.0));
    if (!seconds.is_number() || seconds.get<double>() < 0 || seconds.get<double>() > 600)
        return failure("disturb needs \"seconds\" between 0 and 600");
    sound_->disturb(request.value("kind", ""), seconds.get<double>());
    return success();
}

void SimulatedMachine::step(double dt) {
    // time_ keeps running during sleep, so after waking the workload is as far along as if it had
    // never been interrupted.
    const Activity activity = asleep_ ? Activity{} : workload_.activityAt(time_ - workloadStart_);
    const PowerDefinition& power = machine_.power;
    if (asleep_) {
        cpuPower_ = power.sleeping * 0.3;
        gpuPower_ = 0;
        otherPower_ = power.sleeping * 0.7;
    } else {
        // Linear between idle and maximum: with 1 W idle, 21 W maximum and activity 0.5 the result
        // is 11 W.
        cpuPower_ = power.cpuIdle + activity.cpu * (power.cpuMax - power.cpuIdle);
        gpuPower_ = power.gpuIdle + activity.gpu * (power.gpuMax - power.gpuIdle);
        otherPower_ = power.other;
        // Under pressure the firmware holds the chip back, as a real Mac throttles.
        const double throttle = pressure_ >= 3 ? 0.5 : pressure_ == 2 ? 0.7 : 1.0;
        // pressure_ still holds the level from before this step, so a change of level affects
        // power only from the next step. The other power is not throttled.
        cpuPower_ *= throttle;
        gpuPower_ *= throttle;
    }

    // The mean of the fans' speed fractions: one of two fans at half speed and the other stopped
    // gives 0.25. A machine without fans never enters the loop, which also avoids dividing by
    // zero.
    double airflow = 0;
    for (std::size_t i = 0; i < fans_.size(); ++i)
        if (machine_.fans[i].maximum > 0) airflow += fans_[i].actual / machine_.fans[i].maximum / double(fans_.size());
    // Half airflow already yields about 0.73 of the full gain: (1 - e^-1) / (1 - e^-2) = 0.632 /
    // 0.865.
    const double gain = airflowGain(std::clamp(airflow, 0.0, 1.0));

    // A machine definition must have regions named "cpu" and "gpu", and its links and sensors must
    // name existing regions, because the lookups are dereferenced without a check.
    const std::size_t cpu = *machine_.regionIndex("cpu"), gpu = *machine_.regionIndex("gpu");
    // Net watts per region, all worked out from the temperatures at the start of the step. Nothing
    // is applied until the sums are complete, so the order of regions and links does not affect
    // the result.
    std::vector<double> heat(temperatures_.size(), 0.0);
    heat[cpu] += cpuPower_;
    heat[gpu] += gpuPower_;
    for (std::size_t i = 0; i < heat.size(); ++i) {
        const Region& region = machine_.regions[i];
        heat[i] += otherPower_ * otherShares_[i];
        // Cooling grows with the difference from ambient: with toAmbient 0.2, airflow 0.8, gain
        // 0.5 and 50 degrees above ambient, (0.2 + 0.4) * 50 = 30 W leave. A region colder than
        // ambient gains heat by the same formula.
        heat[i] -= (region.toAmbient + region.airflow * gain) * (temperatures_[i] - ambient_);
    }
    for (const Link& link : machine_.links) {
        const std::size_t a = *machine_.regionIndex(link.from), b = *machine_.regionIndex(link.to);
        // Positive when "from" is the hotter end and negative otherwise. One side loses exactly
        // what the other gains, so links move heat without creating any.
        const double flow = link.conductance * (temperatures_[a] - temperatures_[b]);
        heat[a] -= flow;
        heat[b] += flow;
    }
    // A net 100 W into a capacity of 50 warms a region by 2 degrees per second, or 0.2 in a step
    // of 0.1 s.
    for (std::size_t i = 0; i < heat.size(); ++i) temperatures_[i] += heat[i] / machine_.regions[i].capacity * dt;

    updateFans(dt);
    time_ += dt;
    updatePressure();
    if (time_ - lastNoise_ >= noiseInterval) refreshNoise();
}

// Chooses a target for each fan, then moves its actual speed towards it at a limited rate. It runs
// after the temperatures are updated, so the automatic curve follows this step's heat.
void SimulatedMachine::updateFans(double dt) {
    const double hottest = std::max(temperatures_[*machine_.regionIndex("cpu")], temperatures_[*machine_.regionIndex("gpu")]);
    const FirmwareCurve& curve = machine_.curve;
    for (std::size_t i = 0; i < fans_.size(); ++i) {
        FanState& fan = fans_[i];
        const FanDefinition& fanLimits = machine_.fans[i];
        // Manual mode is tested before sleep, so a fan stuck in it keeps its requested speed while
        // the machine sleeps. fan.running is left alone here and takes effect again once the fan
        // returns to automatic.
        if (fan.mode == 1) {
            fan.target = fan.requested;
        } else if (asleep_) {
            fan.running = false;
            fan.target = 0;
        } else {
            // Between curve.off and curve.start a fan keeps its previous state, which prevents
            // rapid switching. With start 60 and off 50, it starts at 60, still runs at 55 and
            // stops below 50. Without idleStop it runs whenever the machine is awake.
            if (!curve.idleStop || hottest >= curve.start) fan.running = true;
            else if (hottest < curve.off) fan.running = false;
            // With start 60 and full 100, a temperature of 70 gives a share of 0.25, so a fan with
            // a range of 1200 to 6000 aims for 2400. curve.full must differ from curve.start, or
            // this divides by zero.
            const double share = std::clamp((hottest - curve.start) / (curve.full - curve.start), 0.0, 1.0);
            fan.target = fan.running ? fanLimits.minimum + share * (fanLimits.maximum - fanLimits.minimum) : 0;
        }
        const double rate = fan.target > fan.actual ? fanLimits.spinUp : fanLimits.spinDown;
        // The change is limited by the rate but never goes past the target: from 2000 towards 3000
        // at 500 rpm per second, a 0.1 s step reaches 2050.
        const double change = std::clamp(fan.target - fan.actual, -rate * dt, rate * dt);
        fan.actual = std::max(0.0, fan.actual + change);
    }
}

void SimulatedMachine::updatePressure() {
    const double hottest = std::max(temperatures_[*machine_.regionIndex("cpu")], temperatures_[*machine_.regionIndex("gpu")]);
    const auto& thresholds = machine_.pressure.thresholds;
    // Rising uses the plain threshold and falling needs the hysteresis as well. With thresholds
    // 90, 100, 110 and hysteresis 5, a reading of 101 lifts level 0 straight to 2, which then
    // holds until the temperature is below 95. Several levels crossed in one call produce a single
    // event.
    int level = pressure_;
    while (level < 3 && hottest >= thresholds[std::size_t(level)]) ++level;
    while (level > 0 && hottest < thresholds[std::size_t(level - 1)] - machine_.pressure.hysteresis) --level;
    if (level != pressure_) {
        pressure_ = level;
        events_.push_back({{"event", "thermalState"}, {"value", level}, {"name", pressureNames[level]}});
    }
}

// The noise is stored rather than drawn on each read, so repeated reads between refreshes agree
// and reading does not disturb the random sequence. The same seed and the same steps therefore
// repeat the same noise.
void SimulatedMachine::refreshNoise() {
    std::normal_distribution<double> unit(0.0, 1.0);
    for (std::size_t i = 0; i < sensorNoise_.size(); ++i) sensorNoise_[i] = machine_.sensors[i].noise * unit(random_);
    powerNoise_ = machine_.power.noise * unit(random_);
    lastNoise_ = time_;
}

// Lists positions in keys_, still in key code order, without the keys that faults hide. It must be
// called again whenever noFanTest or noPower changes, as both the key count and keyAtIndex rely on
// it.
void SimulatedMachine::rebuildVisibleKeys() {
    visible_.clear();
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i].kind == KeyKind::fanTest && faults_.noFanTest) continue;
        if (keys_[i].kind == KeyKind::power && faults_.noPower) continue;
        visible_.push_back(i);
    }
}

const SimulatedMachine::KeyEntry* SimulatedMachine::visibleKey(std::uint32_t code) const {
    auto found = keyIndex_.find(code);
    if (found == keyIndex_.end()) return nullptr;
    const KeyEntry& key = keys_[found->second];
    // These are the same conditions as in rebuildVisibleKeys() and must stay in step with them, or
    // a key could be readable by name yet missing from the enumeration.
    if ((key.kind == KeyKind::fanTest && faults_.noFanTest) || (key.kind == KeyKind::power && faults_.noPower))
        return nullptr;
    return &key;
}

double SimulatedMachine::valueOf(const KeyEntry& key) const {
    // What the index refers to depends on the kind: a fan for the per-fan keys and a sensor for
    // sensor keys. Other kinds do not use it.
    const std::size_t i = std::size_t(key.index);
    switch (key.kind) {
    case KeyKind::keyCount: return double(visible_.size());
    case KeyKind::fanCount: return double(fans_.size());
    case KeyKind::fanActual: return fans_[i].actual;
    case KeyKind::fanMin: return machine_.fans[i].minimum;
    case KeyKind::fanMax: return machine_.fans[i].maximum;
    case KeyKind::fanTarget: return fans_[i].target;
    case KeyKind::fanMode: return fans_[i].mode;
    case KeyKind::fanTest: return fanTest_;
    // Noise could push a small total below zero, and power is never reported as negative.
    case KeyKind::power: return std::max(0.0, cpuPower_ + gpuPower_ + otherPower_ + powerNoise_);
    case KeyKind::sensor: {
        const SensorDefinition& sensor = machine_.sensors[i];
        return temperatures_[*machine_.regionIndex(sensor.region)] + sensor.offset + sensorNoise_[i];
    }
    // handle() answers fixed keys from their stored bytes, so a read does not come through here.
    case KeyKind::fixed: return 0;
    }
    return 0;
}

// Answers one SMC request. The reply echoes the key and command, and SMC-level failures are
// reported in reply.result.
SMCParamStruct SimulatedMachine::handle(const SMCParamStruct& request) {
    SMCParamStruct reply;
    reply.key = request.key;
    reply.data8 = request.data8;
    auto answer = [&](std::uint8_t result) {
        reply.result = result;
        return reply;
    };
    // Handled before the key lookup because this command identifies its key by position in data32,
    // and the request's own key plays no part.
    if (request.data8 == SMCCommand::keyAtIndex) {
        if (request.data32 >= visible_.size()) return answer(SMCResult::indexRange);
        reply.key = keyCode(keys_[visible_[request.data32]].name);
        return answer(SMCResult::success);
    }
    if (request.data8 != SMCCommand::keyInfo && request.data8 != SMCCommand::readKey &&
        request.data8 != SMCCommand::writeKey)
        return answer(SMCResult::badCommand);

    const KeyEntry* key = visibleKey(request.key);
    if (key == nullptr) return answer(SMCResult::keyNotFound);
    switch (request.data8) {
    case SMCCommand::keyInfo:
        reply.keyInfo.dataSize = key->size;
        reply.keyInfo.dataType = keyCode(key->type);
        reply.keyInfo.dataAttributes = std::uint8_t(readable | (key->writable ? writableFlag : 0));
        return answer(SMCResult::success);
    case SMCCommand::readKey: {
        // Only reads are affected: the key can still be enumerated and its info requested, as if
        // the sensor were listed but refused to answer.
        if (faults_.unreadableKeys.count(key->name)) return answer(SMCResult::keyNotReadable);
        // The caller has to send the key's exact size, which it can learn from keyInfo first.
        if (request.keyInfo.dataSize != key->size) return answer(SMCResult::keySizeMismatch);
        const auto bytes = key->kind == KeyKind::fixed ? key->bytes : encodeValue(key->type, valueOf(*key));
        std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), sizeof(reply.bytes)), reply.bytes);
        return answer(SMCResult::success);
    }
    // Only writeKey gets this far, since other commands were turned away above.
    default:
        if (request.keyInfo.dataSize != key->size) return answer(SMCResult::keySizeMismatch);
        return answer(write(*key, request.bytes));
    }
}

// Checks permission first, then injected faults, then the value, so a read-only key reports
// keyNotWritable even while writesFail is on.
std::uint8_t SimulatedMachine::write(const KeyEntry& key, const std::uint8_t* bytes) {
    if (!key.writable) return SMCResult::keyNotWritable;
    if (faults_.writesFail || faults_.unwritableKeys.count(key.name)) return SMCResult::error;
    const auto value = decodeValue(key.type, bytes, key.size);
    // Must come before the clamping below, because std::clamp would let a NaN through and it would
    // then spread into the fan's speed.
    if (!value || !std::isfinite(*value)) return SMCResult::badArgument;
    const std::size_t i = std::size_t(key.index);
    switch (key.kind) {
    case KeyKind::fanTarget: {
        // The controller keeps targets within the fan's range; in automatic mode the firmware overrides them.
        const FanDefinition& fanLimits = machine_.fans[i];
        fans_[i].requested = std::clamp(*value, fanLimits.minimum, fanLimits.maximum);
        if (fans_[i].mode == 1) fans_[i].target = fans_[i].requested;
        return SMCResult::success;
    }
    case KeyKind::fanMode:
        if (*value == 1) {
            // When the machine has a fan test key, it must be set to 1 before a fan can be taken
            // over manually.
            if (hasFanTest() && fanTest_ != 1) return SMCResult::keyNotWritable;
            // Manual control begins at the current speed, raised to the minimum if the fan is
            // stopped, so a target written in automatic mode does not survive the switch. Writing
            // 1 again while already manual keeps the existing target.
            if (fans_[i].mode != 1) fans_[i].requested = std::clamp(fans_[i].actual, machine_.fans[i].minimum, machine_.fans[i].maximum);
            fans_[i].mode = 1;
            return SMCResult::success;
        }
        if (*value == 0) {
            // A stuck fan accepts the write and reports success but stays manual, so a client
            // notices only by reading the mode back.
            if (!faults_.stuckFans.count(int(i))) fans_[i].mode = 0;
            return SMCResult::success;
        }
        return SMCResult::badArgument;
    case KeyKind::fanTest:
        if (*value != 0 && *value != 1) return SMCResult::badArgument;
        fanTest_ = int(*value);
        // Clearing the fan test also hands the fans back to automatic control, apart from the
        // stuck ones.
        if (fanTest_ == 0)
            for (std::size_t fan = 0; fan < fans_.size(); ++fan)
                if (!faults_.stuckFans.count(int(fan))) fans_[fan].mode = 0;
        return SMCResult::success;
    default:
        return SMCResult::keyNotWritable;
    }
}

// Going to sleep drops manual control as well as the fan test, so after waking a client has to set
// both again. A second call while asleep does nothing and queues no second event.
void SimulatedMachine::sleep() {
    if (asleep_) return;
    events_.push_back({{"event", "willSleep"}});
    asleep_ = true;
    fanTest_ = 0;
    for (std::size_t i = 0; i < fans_.size(); ++i)
        if (!faults_.stuckFans.count(int(i))) fans_[i].mode = 0;
}

void SimulatedMachine::wake() {
    if (!asleep_) return;
    asleep_ = false;
    events_.push_back({{"event", "didWake"}});
}

// Leaves the queue empty, so an event is handed out only once.
std::vector<Json> SimulatedMachine::takeEvents() { return std::exchange(events_, {}); }

// Reports the true values: region temperatures carry no sensor offset or noise, and the power
// total leaves out the noise that the PSTR key includes.
Json SimulatedMachine::state() const {
    Json regions = Json::object();
    for (std::size_t i = 0; i < machine_.regions.size(); ++i) regions[machine_.regions[i].name] = temperatures_[i];
    Json fans = Json::array();
    for (std::size_t i = 0; i < fans_.size(); ++i)
        fans.push_back({{"actual", fans_[i].actual},
                        {"target", fans_[i].target},
                        {"min", machine_.fans[i].minimum},
                        {"max", machine_.fans[i].maximum},
                        {"mode", fans_[i].mode},
                        {"modeKey", machine_.fans[i].modeKey}});
    return {{"time", time_},
            {"virtualClock", virtualClock_},
            {"asleep", asleep_},
            {"ambient", ambient_},
            {"thermalState", pressure_},
            {"thermalStateName", pressureNames[pressure_]},
            {"fanTest", fanTest_},
            {"power", {{"cpu", cpuPower_}, {"gpu", gpuPower_}, {"other", otherPower_},
                       {"total", cpuPower_ + gpuPower_ + otherPower_}}},
            {"workload", workload_.describe()},
            {"regions", regions},
            {"fans", fans},
            {"faults", faults_.describe()}};
}

Json SimulatedMachine::setFault(const Json& request) {
    const std::string name = request.value("fault", "");
    const bool on = request.value("on", true);
    // Adds or removes a key name depending on "on", and returns false if the name is not text. The
    // name is not checked against the key table.
    auto toggle = [on](std::set<std::string>& set, const Json& key) {
        if (!key.is_string()) return false;
        if (on) set.insert(key.get<std::string>());
        else set.erase(key.get<std::string>());
        return true;
    };
    if (name == "readFails") {
        if (!toggle(faults_.unreadableKeys, request.value("key", Json()))) return failure("readFails needs a \"key\"");
    } else if (name == "writesFail") {
        // With a "key" only that key is affected; without one, writes to all keys fail. The two
        // settings are separate, so turning off the general one leaves individual keys unwritable.
        if (request.contains("key")) {
            if (!toggle(faults_.unwritableKeys, request["key"])) return failure("\"key\" must be text");
        } else {
            faults_.writesFail = on;
        }
    } else if (name == "fanStuckManual") {
        const auto fan = indexIn(request.value("fan", Json()), fans_.size());
        if (!fan) return failure("fanStuckManual needs a \"fan\" index of this Mac");
        // This does not put the fan into manual mode; it only keeps a fan that is or becomes
        // manual from leaving it.
        if (on) faults_.stuckFans.insert(int(*fan));
        else faults_.stuckFans.erase(int(*fan));
    } else if (name == "noFanTest") {
        faults_.noFanTest = on;
    } else if (name == "noPower") {
        faults_.noPower = on;
    } else if (name == "serviceAbsent") {
        // Only the flag changes here. The server compares it with its socket after each command
        // and opens or closes the SMC socket to match.
        faults_.serviceAbsent = on;
    } else if (name == "noMicrophone") {
        faults_.noMicrophone = on;
        sound_->setMicrophone(!on);
    } else {
        return failure("unknown fault \"" + name +
                       "\" (readFails, writesFail, fanStuckManual, noFanTest, noPower, serviceAbsent, noMicrophone)");
    }
    rebuildVisibleKeys();
    return success({{"faults", faults_.describe()}});
}

// Runs one JSON command and returns a reply that says whether it worked. Exceptions raised inside
// the try block, for example by a field of the wrong type, become failure replies, so a malformed
// request does not end the server.
Json SimulatedMachine::control(const Json& request) {
    if (!request.is_object() || !request.contains("cmd") || !request["cmd"].is_string())
        return failure("a request is an object with a \"cmd\"");
    const std::string command = request["cmd"].get<std::string>();
    if (!isControlCommand(command)) return failure("unknown command \"" + command + "\"");
    const Identity& identity = machine_.identity;
    try {
        if (command == "ping") return success();
        if (command == "identity") {
            Json reply{{"model", identity.model}, {"chip", identity.chip}, {"system", identity.system}};
            if (identity.marketingName) reply["marketingName"] = *identity.marketingName;
            return success(reply);
        }
        if (command == "sysctl") {
            const std::string name = request.value("name", "");
            if (name == "hw.model") return success({{"value", identity.model}});
            if (name == "machdep.cpu.brand_string") return success({{"value", identity.chip}});
            return failure("unknown name");
        }
        if (command == "productName") {
            if (!identity.marketingName) return failure("no product name");
            return success({{"value", *identity.marketingName}});
        }
        if (command == "osVersion") return success({{"value", identity.system}});
        if (command == "thermalState") return success({{"value", pressure_}});
        if (command == "state") return success({{"state", state()}});
        if (command == "frontmost") {
            // The application the workload has in front; none while asleep or when it names none.
            const auto front = asleep_ ? std::nullopt : workload_.frontAt(time_ - workloadStart_);
            return success(front ? Json{{"name", *front}} : Json::object());
        }
        if (command == "setWorkload") {
            // If fromJson() throws, the assignment never takes place, so the old workload and its
            // start time remain in force.
            workload_ = Workload::fromJson(request.value("workload", Json()));
            workloadStart_ = time_;
            return success({{"workload", workload_.describe()}});
        }
        if (command == "virtualClock") {
            virtualClock_ = request.value("on", true);
            return success({{"virtualClock", virtualClock_}});
        }
        if (command == "step") {
            // Refused in real time, where the server's own loop already moves the clock.
            if (!virtualClock_) return failure("step needs the virtual clock (send {\"cmd\":\"virtualClock\"} first)");
            const Json seconds = request.value("seconds", Json());
            if (!seconds.is_number() || seconds.get<double>() < 0 || seconds.get<double>() > 86400)
                return failure("step needs \"seconds\" between 0 and 86400");
            advance(seconds.get<double>());
            return success({{"time", time_}});
        }
        if (command == "sleep") {
            sleep();
            return success();
        }
        if (command == "wake") {
            wake();
            return success();
        }
        if (command == "setAmbient") {
            const Json celsius = request.value("celsius", Json());
            if (!celsius.is_number() || celsius.get<double>() < -20 || celsius.get<double>() > 60)
                return failure("setAmbient needs \"celsius\" between -20 and 60");
            // Temperatures do not jump; they drift towards the new ambient over the following
            // steps.
            ambient_ = celsius.get<double>();
            return success();
        }
        if (command == "setTemperature") {
            const auto region = machine_.regionIndex(request.value("region", ""));
            const Json celsius = request.value("celsius", Json());
            if (!region) return failure("unknown region");
            if (!celsius.is_number() || celsius.get<double>() < -20 || celsius.get<double>() > 150)
                return failure("setTemperature needs \"celsius\" between -20 and 150");
            temperatures_[*region] = celsius.get<double>();
            // The pressure level and its event follow at once, even with the clock standing still.
            // Fans react only at the next step.
            updatePressure();
            return success();
        }
        if (command == "fault") return setFault(request);
        if (command == "audio" || command == "sound" || command == "fanLevel" || command == "disturb")
            return soundCommand(command, request);
        if (command == "clearFaults") {
            // Fans that were stuck keep their manual mode until it is written or the machine
            // sleeps; they are merely free to leave it again. The microphone and the visible keys
            // are derived from the faults, so they have to be restored separately.
            faults_ = Faults{};
            sound_->setMicrophone(true);
            rebuildVisibleKeys();
            return success();
        }
    } catch (const std::exception& error) {
        return failure(error.what());
    }
    // Reached when a name passes isControlCommand() but has no branch above.
    return failure("unknown command \"" + command + "\"");
}

} // namespace aerlo::sim
