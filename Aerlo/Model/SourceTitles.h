#pragma once

#include "Sensing/TemperatureSource.h"

#include <QString>

namespace aerlo {

// A temperature source's name in the running language ("Overall", "CPU", …), as every view shows it. The
// English names of displayName stay the keys that settings and messages carry.
QString sourceTitle(TemperatureSource source);

} // namespace aerlo
