#pragma once

#include "Sensing/HardwareInfo.h"
#include "Sensing/TemperatureSensors.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// The words of the Diagnose page's sensors section and its key list, worked out from plain values so they can
// be checked without a window.
namespace diagnoseTexts {

// "Mac15,6 · macOS 26": the model identifier and the system's major version.
QString chipSubtitle(const HardwareInfo& hardware);
// "Supported", or "Unrecognised Chip" for a chip of no known family.
QString chipStatus(ChipFamily family);
// "Looking for sensors" before they are known; "CPU 12 · GPU 4" for the sources with keys; "No temperature
// sensors found" when none has any.
QString sensorsSubtitle(const std::optional<TemperatureSensors>& sensors);

struct KeyGroup {
    QString title;
    // The group's entries in plain byte order, joined by two spaces.
    QString keys;
};
// One group per source with keys (CPU, GPU, Battery, SSD, Memory), then "Other" with the informational keys and
// their labels, then "Unknown"; groups without entries are left out.
std::vector<KeyGroup> keyGroups(const TemperatureSensors& sensors);

QString footer();

} // namespace diagnoseTexts

} // namespace aerlo
