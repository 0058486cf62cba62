#pragma once

#include "ThermalTimeline.h"
#include "Widgets/QuickAction.h"

#include <QString>
#include <optional>
#include <vector>

namespace aerlo::thermalWidget {

// What the thermal widget derives from one entry, in the user's language.

// The snapshot came from the app (the fallback's date is the distant past).
bool hasData(const WidgetSnapshot& snapshot);
// More than 120 s between the snapshot and the moment it is shown; the fallback is always stale.
bool isStale(const ThermalEntry& entry);
// A target held ("Hold" with a held target) and the data fresh.
bool isHolding(const ThermalEntry& entry);
// The helper ready, at least one fan and the data fresh: the buttons work.
bool controlsReady(const ThermalEntry& entry);

// The source by its number ("CPU"), else the snapshot's own text.
QString sensorName(const WidgetSnapshot& snapshot);
// "Auto", "Max", "Hold" or "Manual" in the user's language; another word as it stands.
QString modeLabel(const WidgetSnapshot& snapshot);
// "54°" in the snapshot's unit, "—" when unknown.
QString temperatureText(std::optional<double> celsius, bool fahrenheit);
// "CPU · On target" while a target is held, else "CPU · Auto".
QString statusLine(const WidgetSnapshot& snapshot);
// "Action failed · Open Aerlo" after a failed action, else "Open Aerlo to update".
QString warningText(const WidgetSnapshot& snapshot);
// The warning stands in for the buttons: stale data or an error, and in the compact layout no data.
bool showsWarning(const ThermalEntry& entry, bool compact);

// The buttons of a family: the app's list for it (at most 2, 3 or 6), else Auto, Max and Hold at the target.
std::vector<WidgetActionItem> actionItems(const WidgetSnapshot& snapshot, WidgetSize family);
// The widget writes its own titles: "Auto", "Max", "Hold 70°", "60%", "+3 dB".
QString buttonTitle(const WidgetActionItem& item, const WidgetSnapshot& snapshot);
QString buttonAccessibilityLabel(const WidgetActionItem& item, const WidgetSnapshot& snapshot);

// The trend's vertical range (°C): 3° beyond the samples and a held target; 37…63 without any.
struct ChartDomain {
    double low = 37;
    double high = 63;
    bool operator==(const ChartDomain&) const = default;
};
ChartDomain chartDomain(const WidgetSnapshot& snapshot);
// The held target's dashed line.
bool showsTargetLine(const WidgetSnapshot& snapshot);

// A fan speed's digits: grouped the locale's way for the large list ("2,150", "2.150"), plain for the medium
// column and the small summary ("2150"); a dash for what is not a number.
QString groupedSpeed(double rpm);
QString plainSpeed(double rpm);

} // namespace aerlo::thermalWidget
