/*
 * Walks the supply folders below the root and reads their one-line attribute files. The first
 * online mains or USB supply decides at once, while a battery only counts after the walk finds
 * none.
 */
#include "Platform/PowerSource.h"

#include <fstream>
#include <system_error>

namespace aerlo {
namespace {

std::string attribute(const std::filesystem::path& supply, const char* name) {
    // A file that cannot be opened leaves `value` empty, so a battery without a "scope" file
    // counts as the machine's own.
    std::ifstream in(supply / name);
    std::string value;
    std::getline(in, value);
    return value;
}

bool isMains(const std::string& type) { return type == "Mains" || type.rfind("USB", 0) == 0; }

} // namespace

SysfsPowerSource::SysfsPowerSource(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::string> SysfsPowerSource::providingType() const {
    bool hasSystemBattery = false;
    std::error_code error;
    for (const auto& supply : std::filesystem::directory_iterator(root_, error)) {
        const auto type = attribute(supply.path(), "type");
        if (isMains(type) && attribute(supply.path(), "online") == "1") return acPowerType;
        // Batteries of mice and keyboards report the scope "Device"; they say nothing about the machine.
        if (type == "Battery" && attribute(supply.path(), "scope") != "Device") hasSystemBattery = true;
    }
    if (hasSystemBattery) return batteryPowerType;
    return std::nullopt;
}

} // namespace aerlo
