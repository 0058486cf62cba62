#pragma once

// The fans a daemon ended without macOS confirming them back (a frozen SMC outlasted its hand-back), kept
// beside the helper's socket so the next start hands them back before anything else.

#include <filesystem>
#include <map>
#include <vector>

namespace aerlo {

// "<socket stem>.manual-fans.json" beside the helper's socket.
std::filesystem::path manualFansMarkerPath(const std::filesystem::path& helperSocket);
// The fans it names (in order, each 0…31 once); none when there is no marker or it does not read.
std::vector<int> readManualFansMarker(const std::filesystem::path& marker);
// Names the unresolved fans, or removes the marker when there are none; writes nothing when the marker's folder
// is gone. Throws when it cannot be written.
void leaveManualFansMarker(const std::filesystem::path& marker, const std::map<int, double>& unresolved);

} // namespace aerlo
