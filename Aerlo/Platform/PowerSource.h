#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace aerlo {

inline constexpr const char* acPowerType = "AC Power";
inline constexpr const char* batteryPowerType = "Battery Power";

// The source the machine runs on, in the platform's words ("AC Power", "Battery Power").
class PowerSource {
public:
    virtual ~PowerSource() = default;
    // None when the system gives no answer.
    virtual std::optional<std::string> providingType() const = 0;
};

// Reads the kernel's power-supply class: mains power when any mains or USB supply is online, battery power
// when a system battery is present and no supply is online, no answer when neither is known.
class SysfsPowerSource final : public PowerSource {
public:
    explicit SysfsPowerSource(std::filesystem::path root = "/sys/class/power_supply");
    std::optional<std::string> providingType() const override;

private:
    std::filesystem::path root_;
};

} // namespace aerlo
