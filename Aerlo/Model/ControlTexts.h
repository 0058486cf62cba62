#pragma once

#include "Helper/HelperProtocol.h"
#include "Model/Fan.h"
#include "Platform/StoredFile.h"

#include <map>
#include <string>

namespace aerlo::controlText {

// The control log's texts of the control actions (the Temperature-mode label is FanModel's).
inline constexpr const char* automatic = "Auto";
// "Max" from a fraction of 1 up, else "All fans 40%".
std::string allFans(double fraction);
// "Fan 2 Max" within 1 RPM of the fan's maximum, else "Fan 2 3000 RPM".
std::string fanSpeed(const Fan& fan, double rpm);
std::string fanAuto(const Fan& fan, bool endsTemperatureMode);
std::string noiseLevel(double decibels);
// "Saved speeds: fan 1 2000 RPM, fan 2 3000 RPM", by fan id, each speed without its fraction.
std::string savedSpeeds(const std::map<int, double>& speeds);

// A hand-over the helper reported: "Helper handed the fans to macOS: appUnresponsive, was driving, app last
// in touch 23 s before, restored".
std::string handover(const HandoverRecord& record);
inline constexpr const char* handoverWithoutReason = "Helper handed the fans to macOS (reason not reported)";

// A stored file set aside, by file name only, since the log goes into reports: "samples.json couldn't be read
// (too large); set aside as samples.json.corrupt-1765000000 and started afresh", or for a file trimmed of some
// keys "com.mellorin.aerlo.json was trimmed (too large): "blob" left out, every other setting kept; the file as
// it was is kept as com.mellorin.aerlo.json.untrimmed-1765000000".
std::string storedFileNote(const StoredFileNote& note);

} // namespace aerlo::controlText
