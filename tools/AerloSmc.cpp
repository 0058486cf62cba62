// aerlo-smc: a small command-line tool over `SMC`, to look at the machine the system sees.

#include "Platform/HostInfo.h"
#include "Platform/Paths.h"
#include "Platform/JsonCoding.h"
#include "Sensing/HardwareInfo.h"
#include "Sensing/SMC.h"
#include "ThermalCommands.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <iostream>
#include <string>

using namespace aerlo;

namespace {

// Hands the status back so callers can return the call itself: help goes to standard output with
// 0, misuse to standard error with 2.
int usage(std::ostream& out, int status) {
    out << "usage: aerlo-smc info             the Mac's identity, fans and thermal state\n"
           "       aerlo-smc list [PREFIX]    every key (or those starting with PREFIX): type, size, value\n"
           "       aerlo-smc read KEY         one key with its raw bytes\n"
           "       aerlo-smc write KEY VALUE  write a number, encoded by the key's type\n"
           "       aerlo-smc sensors          the temperature keys by source, label and region\n"
           "       aerlo-smc overall [--once] the Overall temperature each second for a few seconds\n"
           "The SMC is reached at AERLO_SMC_SOCKET (now " << Paths::smcSocket().string() << ").\n";
    return status;
}

// Two digits a byte with a space between, so the bytes 10 and 255 give "0a ff".
std::string hex(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) text += fmt::format("{}{:02x}", i == 0 ? "" : " ", bytes[i]);
    return text;
}

// The value as a person reads it: the decoded number, the text of a "ch8*" key, or the bytes.
std::string shown(const SMCValue& value) {
    // Six significant digits at most, so a large number is rounded: 1234567 shows as 1.23457e+06.
    if (auto number = SMC::decode(value.type, value.bytes)) return fmt::format("{:g}", *number);
    if (value.type == "ch8*") {
        std::string text;
        // Only printable ASCII is kept, so padding zeros and control bytes don't reach the
        // terminal.
        for (auto byte : value.bytes)
            if (byte >= 0x20 && byte < 0x7F) text += char(byte);
        return "\"" + text + "\"";
    }
    return "(" + hex(value.bytes) + ")";
}

const char* thermalStateName(ThermalState state) {
    switch (state) {
    case ThermalState::nominal: return "nominal";
    case ThermalState::fair: return "fair";
    case ThermalState::serious: return "serious";
    case ThermalState::critical: return "critical";
    }
    // Reached only by a value outside the four enumerators. Without a default case, the compiler
    // can warn when a new state lacks a name.
    return "unknown";
}

// Checks the length only; whether the key exists is left to the SMC.
bool isKey(const std::string& key) { return key.size() == 4; }

int info(SMC& smc) {
    const HardwareInfo hardware = HardwareInfo::read();
    const std::string family(json::rawValue(detectChipFamily(hardware.chip)));
    std::cout << "Model:          " << hardware.model << "\n"
              << "Marketing name: " << MachineDescription::readMarketingName().value_or(hardware.model) << "\n"
              << "Chip:           " << hardware.chip << " (family " << family << ")\n"
              << "System:         " << hardware.system << "\n"
              << "Thermal state:  " << thermalStateName(HostInfo::thermalState()) << "\n";
    const auto power = systemPower(smc);
    std::cout << "System power:   " << (power ? fmt::format("{:.1f} W", *power) : "unavailable") << "\n";
    const int fans = smc.fanCount();
    std::cout << "Fans:           " << fans << "\n";
    // Keys number the fans from 0 and the output from 1, so F0Ac is the speed of "fan 1".
    for (int fan = 0; fan < fans; ++fan) {
        const std::string prefix = "F" + std::to_string(fan);
        // A key that can't be read becomes "?", so one missing reading doesn't cost the rest of
        // the fan's line.
        auto number = [&](const char* suffix) {
            const auto value = smc.readNumber(prefix + suffix);
            return value ? fmt::format("{:.0f}", *value) : std::string("?");
        };
        // Only 1 means manual. Every other readable value prints as automatic, and a failed read
        // is kept apart from both.
        const auto mode = smc.readNumber(smc.fanModeKey(fan));
        std::cout << fmt::format("  fan {}: {} rpm (target {}, range {}-{}), {}\n", fan + 1, number("Ac"), number("Tg"),
                                 number("Mn"), number("Mx"), !mode ? "mode unreadable" : *mode == 1 ? "manual" : "automatic");
    }
    return 0;
}

// An empty prefix matches every key. Finding no keys at all is a failure with status 1, but a
// prefix that matches none prints nothing and returns 0.
int list(SMC& smc, const std::string& prefix) {
    const auto keys = smc.allKeys();
    if (keys.empty()) {
        std::cerr << "aerlo-smc: the SMC lists no keys\n";
        return 1;
    }
    for (const auto& key : keys) {
        // compare stops at the key's end, so a prefix longer than the key simply doesn't match.
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        // Caught for each key, so one that can't be read gets its error on its own line and the
        // listing goes on. In the other commands an SMCError ends the run in main.
        try {
            const SMCValue value = smc.read(key);
            std::cout << fmt::format("{}  [{}] {:2}  {}\n", key, value.type, value.bytes.size(), shown(value));
        } catch (const SMCError& error) {
            std::cout << fmt::format("{}  {}\n", key, error.what());
        }
    }
    return 0;
}

int read(SMC& smc, const std::string& key) {
    const SMCValue value = smc.read(key);
    std::cout << fmt::format("{}  [{}] {}  ({})\n", key, value.type, shown(value), hex(value.bytes));
    return 0;
}

int write(SMC& smc, const std::string& key, const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it can't use, so "12x" leaves end short of the text's
    // end and is refused. An empty text needs its own test, because there end already equals the
    // text's end. "nan", "inf" and an overflow such as "1e999" parse in full and are caught by
    // isfinite.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
        std::cerr << "aerlo-smc: \"" << text << "\" is not a number\n";
        return 2;
    }
    smc.write(key, value);
    // Reads the key back, so the line printed shows what the SMC now holds, not what was asked
    // for.
    return read(smc, key);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) return usage(std::cerr, 2);
    const std::string& command = arguments[0];
    if (command == "--help" || command == "-h" || command == "help") return usage(std::cout, 0);

    // The number of arguments is settled here for each command, and the code below relies on it
    // when it indexes arguments[1] and arguments[2]. A new command needs a line here as well as in
    // the dispatch, or it ends in the usage text.
    const bool known = (command == "info" && arguments.size() == 1) ||
                       (command == "list" && arguments.size() <= 2) ||
                       (command == "read" && arguments.size() == 2) ||
                       (command == "write" && arguments.size() == 3) ||
                       (command == "sensors" && arguments.size() == 1) ||
                       (command == "overall" && (arguments.size() == 1 || (arguments.size() == 2 && arguments[1] == "--once")));
    if (!known) return usage(std::cerr, 2);
    // Done before the SMC is opened, so a mistyped key gives status 2 without touching the
    // machine.
    if ((command == "read" || command == "write") && !isKey(arguments[1])) {
        std::cerr << "aerlo-smc: a key is four characters, such as FNum or F0Ac\n";
        return 2;
    }
    try {
        // Made inside the try block so that an SMCError thrown while opening is also reported with
        // status 1.
        SMC smc;
        if (command == "info") return info(smc);
        if (command == "list") return list(smc, arguments.size() == 2 ? arguments[1] : "");
        if (command == "read") return read(smc, arguments[1]);
        if (command == "sensors") return listSensors(smc);
        // A second argument can only be "--once" by now, so counting is enough.
        if (command == "overall") return showOverall(smc, arguments.size() == 2);
        // Only write is left, since the check above let no other command through.
        return write(smc, arguments[1], arguments[2]);
    } catch (const SMCError& error) {
        std::cerr << "aerlo-smc: " << error.what() << "\n";
        return 1;
    }
}
