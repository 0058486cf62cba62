#pragma once

// The simulated Mac itself: a thermal model of its regions, fans with firmware and manual control, a
// workload, thermal pressure, the controller's key table answering 80-byte records, and the control
// commands that tests and tools send. Not thread-safe: the server runs it on one thread.

#include "Machine.h"
#include "RoomSound.h"
#include "Sensing/SMCParamStruct.h"
#include "Workload.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <unordered_map>
#include <vector>

namespace aerlo::sim {

struct Faults {
    std::set<std::string> unreadableKeys; // reads answer "not readable"
    bool writesFail = false;              // every write answers an error
    std::set<std::string> unwritableKeys; // writes to these answer an error
    std::set<int> stuckFans;              // once manual, the fan stays manual
    bool noFanTest = false;               // "Ftst" is gone
    bool noPower = false;                 // "PSTR" is gone
    bool serviceAbsent = false;           // the SMC socket is closed
    bool noMicrophone = false;            // the microphone is gone from the audio server

    nlohmann::json describe() const;
};

class SimulatedMachine {
public:
    // The Mac starts settled at idle, as one would find it after a while switched on.
    SimulatedMachine(Machine machine, Workload workload, std::uint64_t seed = 1);

    double time() const { return time_; }
    bool virtualClock() const { return virtualClock_; }
    bool serviceAbsent() const { return faults_.serviceAbsent; }

    // Runs the physics forward.
    void advance(double seconds);

    // One request record of the SMC user client, answered as the controller would.
    SMCParamStruct handle(const SMCParamStruct& request);

    // One control-channel request; always answers {"ok":true,...} or {"ok":false,"error":"..."}.
    nlohmann::json control(const nlohmann::json& request);
    // Events ({"event":"willSleep"}, {"event":"didWake"}, {"event":"thermalState","value":2}) since last taken.
    std::vector<nlohmann::json> takeEvents();

    nlohmann::json state() const;
    int thermalState() const { return pressure_; }

    // What the microphone hears, shared with the audio thread.
    RoomSound& sound() { return *sound_; }
    // The devices the sound plays on, reported by the "audio" command; empty while there is no sound.
    void setAudioDevices(std::string speakers, std::string microphone);

private:
    enum class KeyKind { keyCount, fanCount, fanActual, fanMin, fanMax, fanTarget, fanMode, fanTest, power, sensor, fixed };
    struct KeyEntry {
        std::string name;
        std::string type;
        std::uint32_t size = 0;
        KeyKind kind = KeyKind::fixed;
        int index = 0; // the fan or sensor
        std::vector<std::uint8_t> bytes;
        bool writable = false;
    };
    struct FanState {
        double actual = 0;
        double target = 0;
        double requested = 0; // the last target written in manual mode
        int mode = 0;
        bool running = false;
    };

    void step(double dt);
    void updateFans(double dt);
    void updatePressure();
    void refreshNoise();
    void rebuildVisibleKeys();
    const KeyEntry* visibleKey(std::uint32_t code) const;
    double valueOf(const KeyEntry& key) const;
    std::uint8_t write(const KeyEntry& key, const std::uint8_t* bytes);
    bool hasFanTest() const { return machine_.fanTest && !faults_.noFanTest; }
    void sleep();
    void wake();
    nlohmann::json setFault(const nlohmann::json& request);
    nlohmann::json soundCommand(const std::string& command, const nlohmann::json& request);
    void publishFanSpeeds();

    Machine machine_;
    Workload workload_;
    double workloadStart_ = 0;
    double time_ = 0;
    bool virtualClock_ = false;
    bool asleep_ = false;
    double ambient_;
    std::vector<double> temperatures_;
    std::vector<double> otherShares_;
    std::vector<FanState> fans_;
    int fanTest_ = 0;
    int pressure_ = 0;
    double cpuPower_ = 0, gpuPower_ = 0, otherPower_ = 0;
    Faults faults_;

    std::mt19937_64 random_;
    std::vector<double> sensorNoise_;
    double powerNoise_ = 0;
    double lastNoise_ = -1;

    std::vector<KeyEntry> keys_; // sorted by key code, as the controller lists them
    std::unordered_map<std::uint32_t, std::size_t> keyIndex_;
    std::vector<std::size_t> visible_;
    std::vector<nlohmann::json> events_;

    std::shared_ptr<RoomSound> sound_;
    std::string speakers_, microphone_;
};

} // namespace aerlo::sim
