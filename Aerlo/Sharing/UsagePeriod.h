#pragma once

// The counting of a usage period: time per control kind, events, crash and hang diagnostics, and what a
// successful upload takes out of the period it was sent from.

#include "Sharing/UsageReports.h"

#include <string>
#include <vector>

namespace aerlo {

// The control kinds whose time is counted, by index; the key is the case name.
enum class ControlKind { automatic, speed, max, temperature, noise, calibration };
// The events that are counted; the key is the case name.
enum class UsageEvent { uncleanExit, crash, hang, helperError, wakeRestore };

const char* usageKey(ControlKind kind);
const char* usageKey(UsageEvent event);
ControlKind controlKindFromIndex(int index);

namespace usagePeriod {

// A new, empty period starting at `now`.
Usage fresh(Date now);
// Adds `gap` seconds to the kind when 0 < gap < 15 s (a longer gap is a sleep or a stall); true when counted.
bool countTime(Usage& usage, ControlKind kind, double gap);
void countEvent(Usage& usage, UsageEvent event);
// Both entries made, also with 0; the descriptions appended and only the newest ten kept.
void countDiagnostics(Usage& usage, long long crashes, long long hangs, const std::vector<std::string>& descriptions);
// Takes what `sent` held out of `usage`, which may have grown since the copy: the period then starts at `now`,
// entries left at 0.5 s or less (counts at 0 or less) go, and the oldest crash descriptions that were sent go.
void takeOutSent(Usage& usage, const Usage& sent, Date now);

} // namespace usagePeriod
} // namespace aerlo
