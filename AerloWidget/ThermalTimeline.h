#pragma once

#include "Platform/Clock.h"
#include "Widgets/WidgetSnapshot.h"

#include <vector>

namespace aerlo {

// One moment of the thermal widget: when it is shown, and the snapshot it shows.
struct ThermalEntry {
    Date date;
    WidgetSnapshot snapshot;
    bool operator==(const ThermalEntry&) const = default;
};

// What the widget shows from now on: the snapshot now, then the same snapshot once it has turned stale, and
// when to read the file again.
struct ThermalTimeline {
    std::vector<ThermalEntry> entries;
    Date reloadAfter;
};

namespace thermalTimeline {

// How long a timeline stands before the file is read again, and when a snapshot has turned stale.
inline constexpr double reloadInterval = 60;
inline constexpr double staleAfter = 120;

// The snapshot in the app's file; the fallback (the defaults: no data) when there is no file or it is
// unreadable or undecodable.
WidgetSnapshot readWidgetSnapshot();
// Two entries: now, and the later of the snapshot's date + 121 s and now + 1 s; read again after 60 s.
ThermalTimeline make(Date now, const WidgetSnapshot& snapshot);
// A sample reading for a preview: 54 °C on CPU, two fans, seven samples 30 s apart ending now.
WidgetSnapshot preview(Date now);

} // namespace thermalTimeline
} // namespace aerlo
