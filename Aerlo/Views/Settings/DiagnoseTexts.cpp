/*
 * Builds the display strings for the hardware and its temperature sensors from plain values,
 * keeping no state between calls beyond constants. The subtitle and the key groups walk the same
 * source list through keysOf(), so they agree on order and on which sources are left out. Each
 * group's entries then pass through joined(), which sorts them and makes one string.
 */
#include "Views/Settings/DiagnoseTexts.h"
#include "Model/SourceTitles.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <array>

namespace aerlo::diagnoseTexts {

namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::diagnoseTexts", text); }
QString text(const std::string& value) { return QString::fromStdString(value); }

// The sources as the page lists them; Overall has no keys of its own.
constexpr std::array listedSources{TemperatureSource::cpu, TemperatureSource::gpu, TemperatureSource::battery,
                                   TemperatureSource::ssd, TemperatureSource::memory};

// Returns a reference, so a source missing from the map needs an empty list that outlives the
// call: the static one. Callers can then treat a missing source and one without keys alike.
const std::vector<std::string>& keysOf(const TemperatureSensors& sensors, TemperatureSource source) {
    static const std::vector<std::string> none;
    const auto found = sensors.keys.find(source);
    return found == sensors.keys.end() ? none : found->second;
}

// Sorted byte by byte, so "TP01" < "Tg1b" < "Tp0a" whatever the locale.
QString joined(std::vector<std::string> entries) {
    std::sort(entries.begin(), entries.end());
    QStringList texts;
    for (const auto& entry : entries) texts.append(text(entry));
    return texts.join(QStringLiteral("  "));
}

} // namespace

QString chipSubtitle(const HardwareInfo& hardware) {
    // "Version 26.1 (Build 25B78)" gives 26; a text without a number is shown as it is.
    static const QRegularExpression major(QStringLiteral("\\d+"));
    const QString system = text(hardware.system);
    const auto match = major.match(system);
    // Both values go into one arg() call, which fills the places in a single pass, so a percent
    // sign and digit inside the model text are not taken for a place.
    return tr("%1 · macOS %2").arg(text(hardware.model), match.hasMatch() ? match.captured() : system);
}

QString chipStatus(ChipFamily family) {
    return family == ChipFamily::unknown ? tr("Unrecognised Chip") : tr("Supported");
}

QString sensorsSubtitle(const std::optional<TemperatureSensors>& sensors) {
    if (!sensors) return tr("Looking for sensors");
    QStringList items;
    for (TemperatureSource source : listedSources)
        if (const auto count = keysOf(*sensors, source).size(); count > 0)
            items.append(QStringLiteral("%1 %2").arg(sourceTitle(source)).arg(count));
    return items.isEmpty() ? tr("No temperature sensors found") : items.join(QStringLiteral(" · "));
}

std::vector<KeyGroup> keyGroups(const TemperatureSensors& sensors) {
    std::vector<KeyGroup> groups;
    // Takes the entries by value: keysOf() and unknownKeys are copied on the way in, so moving and
    // sorting them here leaves the sensors' own lists as they were.
    const auto add = [&](QString title, std::vector<std::string> entries) {
        if (!entries.empty()) groups.push_back({std::move(title), joined(std::move(entries))});
    };
    for (TemperatureSource source : listedSources) add(sourceTitle(source), keysOf(sensors, source));
    std::vector<std::string> informational;
    // Key and label become one entry before sorting, so a key "Tx1a" labelled "Inlet" shows as
    // "Tx1a (Inlet)" and the order is led by the key, not the label.
    for (const auto& [key, label] : sensors.informational) informational.push_back(key + " (" + label + ")");
    add(tr("Other"), std::move(informational));
    add(tr("Unknown"), sensors.unknownKeys);
    return groups;
}

QString footer() {
    return tr("The report contains your Mac's model, chip, macOS version and its sensor readings, with no serial "
              "number or personal information. Exporting doesn't send it anywhere.");
}

} // namespace aerlo::diagnoseTexts
