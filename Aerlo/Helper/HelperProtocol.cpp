/*
 * Builds the service names and turns integer codes from the link into enum cases, checking the
 * range before the cast.
 */
#include "Helper/HelperProtocol.h"

#include "Platform/Paths.h"

namespace aerlo {

std::string helperLabelFor(const std::optional<std::string>& bundleIdentifier) {
    return bundleIdentifier.value_or("com.mellorin.aerlo") + ".helper";
}

const std::string& helperLabel() {
    // Set on first use and then shared, so the returned reference stays valid for callers.
    static const std::string label = helperLabelFor(std::string(bundleIdentifier));
    return label;
}

const std::string& helperPlistName() {
    static const std::string name = helperLabel() + ".plist";
    return name;
}

std::optional<Responsiveness> responsivenessFromIndex(long long index) {
    // Index 2 is fast, while 3 and -1 give none.
    if (index < 0 || index >= indexCount(Responsiveness{})) return std::nullopt;
    return static_cast<Responsiveness>(index);
}

TemperatureSource sourceFromWire(std::int64_t code) {
    return temperatureSourceFromIndex(code).value_or(TemperatureSource::overall);
}

Responsiveness responsivenessFromWire(std::int64_t code) {
    // An out-of-range code such as 7 becomes automatic instead of failing the call.
    return responsivenessFromIndex(code).value_or(Responsiveness::automatic);
}

} // namespace aerlo
