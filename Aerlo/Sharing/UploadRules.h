#pragma once

// When a scheduled upload may start, and where the reports go.

#include "Platform/Clock.h"
#include "Platform/SettingsKey.h"

#include <optional>
#include <string>
#include <string_view>

namespace aerlo {

class UserDefaults;

// More than `seconds` from `since` to `now`; a clock set back behind `since` counts as elapsed.
bool isLongerSince(Date now, Date since, double seconds);

struct UploadSchedule {
    static constexpr double afterLaunch = 120;       // s
    static constexpr double afterAttempt = 3600;     // s
    static constexpr double afterSuccess = 601200;   // s: six days and 23 hours

    struct Situation {
        bool sharesAnything = false;  // either report is shared
        bool isSending = false;
        bool hasLoaded = false;       // the first readings are in
        bool hasFans = false;
        bool hasSensors = false;
        bool helperSettled = false;   // the helper is neither being checked nor installed
        Date launched;
        Date lastAttempt = distantPast;
        std::optional<Date> lastSent;
    };

    // Every condition holds, the time spans strictly exceeded. A clock set back behind a stored moment counts
    // as time elapsed, so a wrong clock cannot silence the schedule.
    static bool isDue(const Situation& situation, Date now);
};

// The report address: the base address configured in AERLO_REPORT_URL or the setting "reportURL", with the
// path "/aerlo/api/report.php". Only an https address is taken, or http on a loopback host (for tests); none
// when nothing usable is configured, and then nothing is ever sent.
namespace reportEndpoint {

inline constexpr std::string_view path = "/aerlo/api/report.php";
inline constexpr const char* environmentVariable = "AERLO_REPORT_URL";
inline const SettingsKey settingKey{"reportURL"};

std::optional<std::string> configured(const UserDefaults& defaults);
// The full address for a configured base, or none when the base is not acceptable.
std::optional<std::string> fromBase(std::string_view base);

} // namespace reportEndpoint
} // namespace aerlo
