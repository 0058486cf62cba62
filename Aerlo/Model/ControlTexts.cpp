/*
 * Builds the English lines that describe fan control: what was set, how the helper handed the fans
 * over, and what became of a stored file. Each function makes its text from its arguments alone,
 * with no shared state and no translation. Fans are numbered from 1 in the texts, while ids and
 * positions start at 0.
 */
#include "Model/ControlTexts.h"

#include "Helper/FanController.h"

#include <cmath>
#include <fmt/format.h>

namespace aerlo::controlText {
namespace {

std::string rounded(double value) { return std::to_string(std::llround(value)); }

// A number without a name here reads as "off".
const char* stateName(std::int64_t state) {
    switch (state) {
    case 0: return "driving";
    case 1: return "resting";
    case 2: return "unreachable";
    case 3: return "limited";
    default: return "off";
    }
}

// "\"a\", \"b\" and 3 more"
std::string keyList(const LeftOutKeys& keys) {
    std::string text;
    for (const auto& key : keys.named) text += (text.empty() ? "" : ", ") + key;
    if (keys.more > 0) text += " and " + std::to_string(keys.more) + " more";
    return text;
}

} // namespace

// The test is on the fraction, not the rounded percentage: 0.996 gives "All fans 100%", not "Max".
std::string allFans(double fraction) {
    if (fraction >= 1) return "Max";
    return "All fans " + rounded(fraction * 100) + "%";
}

std::string fanSpeed(const Fan& fan, double rpm) {
    const std::string name = "Fan " + std::to_string(fan.id + 1);
    // With a maximum of 6000, 5999 reads "Max" and 5998 reads "5998 RPM".
    return rpm >= fan.maximum - 1 ? name + " Max" : name + " " + rounded(rpm) + " RPM";
}

std::string fanAuto(const Fan& fan, bool endsTemperatureMode) {
    return "Fan " + std::to_string(fan.id + 1) + (endsTemperatureMode ? " Auto (ends Temperature mode)" : " Auto");
}

std::string noiseLevel(double decibels) { return "Noise +" + rounded(decibels) + " dB"; }

std::string savedSpeeds(const std::map<int, double>& speeds) {
    std::string text = "Saved speeds: ";
    bool first = true;
    for (const auto& [id, rpm] : speeds) {
        if (!first) text += ", ";
        first = false;
        // Cut, not rounded: 2999.9 gives 2999. Adding 0.0 turns a negative zero, as from -0.4,
        // into a plain 0, so no "-0" is printed.
        text += "fan " + std::to_string(id + 1) + " " + fmt::format("{:.0f}", std::trunc(rpm) + 0.0) + " RPM";
    }
    return text;
}

std::string handover(const HandoverRecord& record) {
    std::string text = "Helper handed the fans to macOS: ";
    text += json::rawValue(record.reason);
    text += ", was ";
    text += stateName(record.priorState);
    text += ", app last in touch " + rounded(record.leaseAge) + " s before, ";
    if (record.restored) return text + "restored";
    text += "NOT restored";
    // The outcomes are listed just for a hand-over that was not restored, numbered by their
    // position in the list.
    if (!record.outcomes) return text;
    text += " (";
    for (std::size_t i = 0; i < record.outcomes->size(); ++i) {
        if (i > 0) text += ", ";
        text += "fan " + std::to_string(i + 1) + " " + std::string(json::rawValue((*record.outcomes)[i]));
    }
    return text + ")";
}

std::string storedFileNote(const StoredFileNote& note) {
    const std::string name = note.file.filename().string();
    // Empty when no copy was kept; both sentences below test note.aside before using it.
    const std::string aside = note.aside ? note.aside->filename().string() : "";
    if (note.leftOut)
        return name + " was trimmed (" + note.why + "): " + keyList(*note.leftOut) +
               " left out, every other setting kept; the file as it was " +
               (note.aside ? "is kept as " + aside : "could not be kept aside");
    const std::string start = name + " couldn't be read (" + note.why + "); ";
    return note.aside ? start + "set aside as " + aside + " and started afresh" : start + "left in place and not used";
}

} // namespace aerlo::controlText
