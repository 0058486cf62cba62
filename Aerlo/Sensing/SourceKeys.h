#pragma once

#include "Sensing/TemperatureSensors.h"

#include <map>
#include <string>
#include <vector>

namespace aerlo {

// Each measured source's keys under its word ("cpu", "gpu", "battery", "ssd", "memory"), an empty list for a
// source the Mac lacks: the "sources" object of the diagnostic and improvement reports.
std::map<std::string, std::vector<std::string>> sourceKeysByWord(const TemperatureSensors& sensors);

} // namespace aerlo
