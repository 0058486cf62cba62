/*
 * Writes small imitations of the sysfs power supply folder and asks SysfsPowerSource which source
 * provides the power. Each case lists its supplies as plain data, providingTypeWith turns them
 * into files, and the answer is a source name or nullopt when nothing there tells.
 */
#include "Platform/PowerSource.h"

#include "Support/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace aerlo {
namespace {

struct Supply {
    std::string name;
    std::map<std::string, std::string> attributes;
};

// Makes one folder per supply and one file per attribute, each value ending in a newline as in
// sysfs. The question is asked before root goes out of scope, while the files still exist.
std::optional<std::string> providingTypeWith(const std::vector<Supply>& supplies) {
    testing::TemporaryDirectory root;
    for (const auto& supply : supplies) {
        std::filesystem::create_directories(root / supply.name);
        for (const auto& [name, value] : supply.attributes) std::ofstream(root / supply.name / name) << value << "\n";
    }
    return SysfsPowerSource(root.path()).providingType();
}

TEST(SysfsPowerSource, NamesTheProvidingSource) {
    const Supply mainsOn{"AC", {{"type", "Mains"}, {"online", "1"}}};
    const Supply mainsOff{"AC", {{"type", "Mains"}, {"online", "0"}}};
    const Supply usbOn{"ucsi-source-psy-USBC000:001", {{"type", "USB"}, {"online", "1"}}};
    const Supply battery{"BAT0", {{"type", "Battery"}, {"status", "Discharging"}}};
    // The Device scope marks a battery that powers a peripheral, so this supply alone must give
    // nullopt and not "Battery Power".
    const Supply mouse{"hidpp_battery_0", {{"type", "Battery"}, {"scope", "Device"}}};

    const struct {
        const char* name;
        std::vector<Supply> supplies;
        std::optional<std::string> expected;
    } cases[] = {
        {"laptop on mains", {battery, mainsOn}, "AC Power"},
        {"laptop on a USB-C charger", {battery, mainsOff, usbOn}, "AC Power"},
        {"laptop on battery", {battery, mainsOff}, "Battery Power"},
        {"desktop reporting mains", {mainsOn}, "AC Power"},
        {"desktop with no supplies", {}, std::nullopt},
        {"desktop with a wireless mouse", {mouse}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(providingTypeWith(c.supplies), c.expected) << c.name;
}

TEST(SysfsPowerSource, MissingClassFolderGivesNoAnswer) {
    EXPECT_EQ(SysfsPowerSource("/nonexistent/power_supply").providingType(), std::nullopt);
}

} // namespace
} // namespace aerlo
