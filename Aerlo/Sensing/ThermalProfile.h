#pragma once

#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Sensing/CoolingModel.h"
#include "Sensing/TemperatureSource.h"
#include "Sensing/ThermalRegion.h"
#include "Platform/SettingsKey.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace aerlo {

class LanguageModel;
class UserDefaults;
struct GeneratedProfile;
struct MachineDescription;

// How one Mac's regions combine into the Overall temperature, with its typical power range and how strongly
// power and fan speed sway the estimate. Stored under "thermalProfile" and sent to the daemon as JSON; every
// profile passes `normalized` before it is used, so any decodable profile is usable.
struct ThermalProfile {
    struct Region {
        ThermalRegion region = ThermalRegion::battery;
        double weight = 0;       // share of the Overall estimate, 0…1
        double timeConstant = 0; // seconds of the region's low-pass filter
        bool activelyCooled = false;
        std::string reason; // why the weight was chosen; shown to the user

        bool operator==(const Region&) const = default;
        template <class C> friend void describe(C& c, Region& v) {
            c("region", v.region);
            c("weight", v.weight);
            c("timeConstant", v.timeConstant);
            c("activelyCooled", v.activelyCooled);
            c("reason", v.reason);
        }
    };

    enum class Origin { foundationModel, builtIn };
    friend constexpr auto rawValues(Origin) {
        return std::array<std::pair<Origin, std::string_view>, 2>{
            {{Origin::foundationModel, "foundationModel"}, {Origin::builtIn, "builtIn"}}};
    }

    std::string model;
    std::string marketingName;
    std::string chip;
    std::string formFactor; // "fanless laptop", "laptop with fans" or "desktop"
    std::vector<Region> regions;
    double idlePower = 0;      // W
    double sustainedPower = 0; // W
    double powerEmphasis = 1;  // 0…2
    double fanCoupling = 0.8;  // 0…2
    std::string summary;
    Origin origin = Origin::builtIn;
    Date created;
    std::string signature;
    // Learned cooling models, carried so they persist and reach the daemon.
    std::optional<std::vector<CoolingModel>> cooling;
    // The language model that answered, as its server named it; none for the standard profile, for a model
    // that gave no name and for profiles stored before the name was kept.
    std::optional<std::string> madeBy;

    bool operator==(const ThermalProfile&) const = default;
    template <class C> friend void describe(C& c, ThermalProfile& v) {
        c("model", v.model);
        c("marketingName", v.marketingName);
        c("chip", v.chip);
        c("formFactor", v.formFactor);
        c("regions", v.regions);
        c("idlePower", v.idlePower);
        c("sustainedPower", v.sustainedPower);
        c("powerEmphasis", v.powerEmphasis);
        c("fanCoupling", v.fanCoupling);
        c("summary", v.summary);
        c("origin", v.origin);
        c("created", v.created);
        c("signature", v.signature);
        c("cooling", v.cooling);
        c("madeBy", v.madeBy);
    }

    static constexpr std::string_view fanlessLaptop = "fanless laptop";
    static constexpr std::string_view laptopWithFans = "laptop with fans";
    static constexpr std::string_view desktop = "desktop";
    static inline const SettingsKey defaultsKey{"thermalProfile"};

    // "laptop with fans" with a battery and a fan, "fanless laptop" with a battery alone, else "desktop".
    static std::string formFactorOf(const MachineDescription& machine);
    // The weight a region starts from on a form factor; any unknown form factor counts as a desktop.
    static double baseWeight(std::string_view formFactor, ThermalRegion region);
    // Whether the fans cool a region directly: never on a fanless laptop.
    static bool isActivelyCooled(std::string_view formFactor, ThermalRegion region);

    // The built-in profile for a kind of Mac, already normalised.
    static ThermalProfile standard(const MachineDescription& machine);
    // The standard profile fine-tuned for this Mac by the language model: up to four requests, stopping at three
    // answers, combined by `applyAnswers`; the summary is asked in the language of the app's `localization` when
    // the model writes it. Blocks while the model works. Throws the model's last error (LanguageModelError) when
    // no answer came.
    static ThermalProfile generate(const MachineDescription& machine, LanguageModel& model,
                                   std::string_view localization, Date now = Date::now());
    // The prompt's line for a region: what it is, its base weight and how many sensors read it.
    static std::string regionLine(ThermalRegion region, const MachineDescription& machine);
    // Per region, the base weight moved by the median of the answers' adjustments and the median of their time
    // constants; regions no answer names keep the standard values. Normalised.
    static ThermalProfile applyAnswers(const std::vector<GeneratedProfile>& answers, const ThermalProfile& standard,
                                       const MachineDescription& machine, Date now = Date::now());
    // "p3|<model>|<observed regions>|fans:<count>": tells whether a stored profile was made for this machine.
    static std::string machineSignature(const MachineDescription& machine);

    // All ten regions once each, weights within their band and adding up to 1, largest first; time constants
    // and power figures within their bounds. Pure.
    ThermalProfile normalized() const;

    // The summary of the first cooling model for `source`; none when there is no such model or it yields none.
    std::optional<CoolingModel::Summary> coolingSummary(TemperatureSource source) const;

    // The stored profile, normalised before it is handed out (a hand-edited file must not reach an estimator
    // unchecked); none when absent or undecodable, leaving the stored value as it is.
    static std::optional<ThermalProfile> load(const UserDefaults& defaults);
    static std::optional<ThermalProfile> load();
    static void save(UserDefaults& defaults, const ThermalProfile& profile);
    static void save(const ThermalProfile& profile);
};

} // namespace aerlo
