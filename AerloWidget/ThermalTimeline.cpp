/*
 * Reads the snapshot file and plans what is shown from it: the same snapshot now and again at the
 * moment it turns stale.
 */
#include "ThermalTimeline.h"

#include <algorithm>

namespace aerlo::thermalTimeline {

WidgetSnapshot readWidgetSnapshot() {
    const auto file = WidgetSnapshot::fileURL();
    return file ? WidgetSnapshot::read(*file) : WidgetSnapshot{};
}

ThermalTimeline make(Date now, const WidgetSnapshot& snapshot) {
    // A snapshot 30 s old turns stale 91 s from now. One already 300 s old would land in the past,
    // so the second entry is put 1 s ahead and the entries stay in order.
    const Date turnsStale = std::max(snapshot.date.addingSeconds(staleAfter + 1), now.addingSeconds(1));
    return {{{now, snapshot}, {turnsStale, snapshot}}, now.addingSeconds(reloadInterval)};
}

WidgetSnapshot preview(Date now) {
    WidgetSnapshot snapshot;
    snapshot.date = now;
    snapshot.temperature = 54;
    snapshot.fans = {{0, 2150}, {1, 2080}};
    const double temperatures[] = {51, 53, 52, 55, 54, 53, 54};
    for (int i = 0; i < 7; ++i) snapshot.samples.push_back({now.addingSeconds((i - 6) * 30.0), temperatures[i]});
    snapshot.canControl = true;
    return snapshot;
}

} // namespace aerlo::thermalTimeline
