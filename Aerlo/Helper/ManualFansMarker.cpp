#include "Helper/ManualFansMarker.h"

#include "Platform/AtomicFile.h"
#include "Platform/JsonCoding.h"

#include <set>

namespace aerlo {
namespace {
constexpr int maxFans = 32;
constexpr std::size_t maxMarkerBytes = 4096;
} // namespace

std::filesystem::path manualFansMarkerPath(const std::filesystem::path& helperSocket) {
    return helperSocket.parent_path() / (helperSocket.stem().string() + ".manual-fans.json");
}

std::vector<int> readManualFansMarker(const std::filesystem::path& marker) {
    std::set<int> fans;
    try {
        const auto value = json::parseOrDiscarded(readRegularFile(marker, maxMarkerBytes));
        if (!value.is_object() || !value.contains("fans") || !value["fans"].is_array()) return {};
        for (const auto& fan : value["fans"])
            if (fan.is_number_integer() && fan.get<std::int64_t>() >= 0 && fan.get<std::int64_t>() < maxFans)
                fans.insert(int(fan.get<std::int64_t>()));
    } catch (const std::exception&) {
        return {}; // none, or not ours to read: the start-up hand-back covers every fan anyway
    }
    return {fans.begin(), fans.end()};
}

void leaveManualFansMarker(const std::filesystem::path& marker, const std::map<int, double>& unresolved) {
    if (unresolved.empty()) {
        std::error_code ignored;
        std::filesystem::remove(marker, ignored);
        return;
    }
    // A folder removed under a running daemon (its socket went with it) is not made again for the marker: the
    // next start hands back every fan anyway.
    if (!std::filesystem::is_directory(marker.parent_path())) return;
    json::Json fans = json::Json::array();
    for (const auto& [fan, since] : unresolved) fans.push_back(fan);
    writeFileAtomically(marker, json::Json{{"fans", fans}}.dump());
}

} // namespace aerlo
