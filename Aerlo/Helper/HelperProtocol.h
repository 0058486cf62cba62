#pragma once

// What the app and its privileged helper agree on: the service names, the protocol version, the thirteen
// methods with their argument and reply types, the integer codes that travel as plain numbers and the
// records that travel as JSON. Both ends include this header and nothing else describes the link, so the
// daemon's dispatch and the client's calls cannot drift apart.

#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Sensing/TemperatureSource.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace aerlo {

// The name the daemon listens under and the app connects to: the bundle identifier followed by ".helper",
// with "com.mellorin.aerlo" standing in when there is no identifier. Worked out once per process.
const std::string& helperLabel();
// The name under which the app registers and unregisters the daemon: helperLabel() + ".plist".
const std::string& helperPlistName();
// helperLabel() for a given bundle identifier (none when the bundle reports none).
std::string helperLabelFor(const std::optional<std::string>& bundleIdentifier);

// The daemon answers getVersionWithReply: with this; the app counts any other answer as an outdated helper.
inline constexpr std::int64_t helperProtocolVersion = 24;

// How quickly fan speed follows temperature in Temperature mode. Travels and is stored as its index.
enum class Responsiveness { automatic, gradual, fast };
constexpr int indexCount(Responsiveness) { return 3; }
inline constexpr std::array<Responsiveness, 3> allResponsiveness{Responsiveness::automatic,
                                                                 Responsiveness::gradual, Responsiveness::fast};
// The case stored as `index`, or none outside 0…2.
std::optional<Responsiveness> responsivenessFromIndex(long long index);

// Why the daemon gave the fans back to macOS, or put stray fans right.
enum class HandoverReason {
    requested,
    sleep,
    sourceUnreadable,
    writeFailed,
    appUnresponsive,
    appDisconnected,
    thermalPressure,
    recovered,
    fanUnavailable,
    helperStart,
    helperStop,
};
constexpr auto rawValues(HandoverReason) {
    using R = HandoverReason;
    return std::array<std::pair<R, std::string_view>, 11>{{
        {R::requested, "requested"},
        {R::sleep, "sleep"},
        {R::sourceUnreadable, "sourceUnreadable"},
        {R::writeFailed, "writeFailed"},
        {R::appUnresponsive, "appUnresponsive"},
        {R::appDisconnected, "appDisconnected"},
        {R::thermalPressure, "thermalPressure"},
        {R::recovered, "recovered"},
        {R::fanUnavailable, "fanUnavailable"},
        {R::helperStart, "helperStart"},
        {R::helperStop, "helperStop"},
    }};
}

// What a fan's mode read back as after it was handed to macOS.
enum class RestoreOutcome { restored, failed, unverified };
constexpr auto rawValues(RestoreOutcome) {
    using R = RestoreOutcome;
    return std::array<std::pair<R, std::string_view>, 3>{
        {{R::restored, "restored"}, {R::failed, "failed"}, {R::unverified, "unverified"}}};
}

// The control state the daemon reports (and records before a hand-over) when it holds no target. With a
// target it reports 0, or the main controller's state index.
inline constexpr std::int64_t controlStateWithoutTarget = -1;

// One hand-over of the fans to macOS, as the daemon logs it.
struct HandoverRecord {
    Date date;
    HandoverReason reason = HandoverReason::requested;
    std::int64_t priorState = controlStateWithoutTarget;
    double leaseAge = 0;
    std::optional<double> requested; // the last level the control step asked for
    std::vector<double> actual;      // every readable fan's level just before release; empty otherwise
    bool restored = true;            // every outcome is `restored`
    std::optional<std::vector<RestoreOutcome>> outcomes;

    bool operator==(const HandoverRecord&) const = default;

    template <class C> friend void describe(C& c, HandoverRecord& v) {
        c("date", v.date);
        c("reason", v.reason);
        c("priorState", v.priorState);
        c("leaseAge", v.leaseAge);
        c("requested", v.requested);
        c("actual", v.actual);
        c("restored", v.restored);
        c("outcomes", v.outcomes);
    }
};

// What the last Temperature-mode step did.
struct ControlTelemetry {
    std::optional<double> reference;     // the main controller's level; none when macOS runs the fans
    std::optional<double> reactiveFloor; // the model-free controller's level
    std::optional<double> applied;       // the level written to the fans
    double appliedDelta = 0;             // the correction on top of `reference`
    std::optional<std::string> correctionReason;

    bool operator==(const ControlTelemetry&) const = default;

    template <class C> friend void describe(C& c, ControlTelemetry& v) {
        c("reference", v.reference);
        c("reactiveFloor", v.reactiveFloor);
        c("applied", v.applied);
        c("appliedDelta", v.appliedDelta);
        c("correctionReason", v.correctionReason);
    }
};

// The integer codes as the daemon reads them: an unknown source is Overall, an unknown responsiveness automatic.
TemperatureSource sourceFromWire(std::int64_t code);
Responsiveness responsivenessFromWire(std::int64_t code);

namespace link {

// Wire types. Data is UTF-8 JSON text (a record or a list of records), or empty when there is none.
using Integer = std::int64_t;
using Real = double;
using Flag = bool;
using Data = std::string;
using Text = std::optional<std::string>; // none means done; a text is a message for the user

enum class MethodId {
    getVersion,
    setFan,
    setAuto,
    setAllAuto,
    setTargetTemperature,
    getTargetTemperature,
    setThermalProfile,
    getControlState,
    setPowerForecast,
    setCoolingCorrection,
    getHandoverLog,
    getControlTelemetry,
    setReleasesFansOnSleep,
};

// One method: its name on the link, its reply type and its argument types. Each method has a type of its own,
// so a handler can be chosen at compile time by `Method::id`.
template <MethodId Id, class Reply, class... Arguments> struct Method {
    static constexpr MethodId id = Id;
    using ReplyType = Reply;
    using ArgumentTypes = std::tuple<Arguments...>;
    static constexpr std::size_t arity = sizeof...(Arguments);
    std::string_view name;
};

inline constexpr Method<MethodId::getVersion, Integer> getVersion{"getVersionWithReply:"};
// fan index, speed (RPM)
inline constexpr Method<MethodId::setFan, Text, Integer, Real> setFan{"setFan:rpm:reply:"};
// fan index
inline constexpr Method<MethodId::setAuto, Text, Integer> setAuto{"setAuto:reply:"};
inline constexpr Method<MethodId::setAllAuto, Text> setAllAuto{"setAllAutoWithReply:"};
// target (°C), source code, responsiveness code, speed limit (fan level 0…1)
inline constexpr Method<MethodId::setTargetTemperature, Text, Real, Integer, Integer, Real> setTargetTemperature{
    "setTargetTemperature:source:responsiveness:speedLimit:reply:"};
// the target held, 0 when none
inline constexpr Method<MethodId::getTargetTemperature, Real> getTargetTemperature{"getTargetTemperatureWithReply:"};
// ThermalProfile JSON
inline constexpr Method<MethodId::setThermalProfile, Text, Data> setThermalProfile{"setThermalProfile:reply:"};
// controlStateWithoutTarget, 0, or the controller's state index
inline constexpr Method<MethodId::getControlState, Integer> getControlState{"getControlStateWithReply:"};
// power (W), confidence (0…1)
inline constexpr Method<MethodId::setPowerForecast, Text, Real, Real> setPowerForecast{
    "setPowerForecast:confidence:reply:"};
// CoolingCorrection JSON
inline constexpr Method<MethodId::setCoolingCorrection, Text, Data> setCoolingCorrection{
    "setCoolingCorrection:reply:"};
// JSON list of HandoverRecord
inline constexpr Method<MethodId::getHandoverLog, Data> getHandoverLog{"getHandoverLogWithReply:"};
// ControlTelemetry JSON
inline constexpr Method<MethodId::getControlTelemetry, Data> getControlTelemetry{"getControlTelemetryWithReply:"};
inline constexpr Method<MethodId::setReleasesFansOnSleep, Text, Flag> setReleasesFansOnSleep{
    "setReleasesFansOnSleep:reply:"};

// All thirteen, in declaration order.
inline constexpr std::tuple methods{getVersion,           setFan,
                                    setAuto,              setAllAuto,
                                    setTargetTemperature, getTargetTemperature,
                                    setThermalProfile,    getControlState,
                                    setPowerForecast,     setCoolingCorrection,
                                    getHandoverLog,       getControlTelemetry,
                                    setReleasesFansOnSleep};

// Calls `visit(method)` for the method called `name` and answers true, or answers false for an unknown name.
template <class Visitor> bool visitMethod(std::string_view name, Visitor&& visit) {
    return std::apply([&](const auto&... method) { return ((method.name == name && (visit(method), true)) || ...); },
                      methods);
}

// One value as it travels. A non-finite real travels as null and arrives as NaN, so the receiver still sees
// that it was not a number and can refuse it.
template <class T> json::Json toWire(const T& value) {
    if constexpr (std::is_same_v<T, Real>) {
        return std::isfinite(value) ? json::Json(value) : json::Json(nullptr);
    } else {
        return json::toJson(value);
    }
}
template <class T> T fromWire(const json::Json& wire) {
    T value{};
    if constexpr (std::is_same_v<T, Real>) {
        if (wire.is_null()) return std::numeric_limits<Real>::quiet_NaN();
    }
    json::fromJson(wire, value);
    return value;
}

template <class Target, class Given>
concept WidensTo = requires(Given given) { Target{given}; };

// The arguments of a call as a JSON array, in order; each argument must convert to its declared type without
// narrowing.
template <class M, class... Given> json::Json encodeArguments(const M&, const Given&... given) {
    static_assert(sizeof...(Given) == M::arity, "a call takes exactly the method's arguments");
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        static_assert((WidensTo<std::tuple_element_t<I, typename M::ArgumentTypes>, Given> && ...),
                      "an argument does not match the method's type");
        return json::Json::array({toWire(std::tuple_element_t<I, typename M::ArgumentTypes>{given})...});
    }(std::index_sequence_for<Given...>{});
}

// One element of an array, failures named by its position.
template <class T> T decodeAt(const json::Json& array, std::size_t index) {
    try {
        return fromWire<T>(array[index]);
    } catch (const json::DecodingError& inner) {
        throw inner.under("[" + std::to_string(index) + "]");
    }
}

// The arguments of a call from its JSON array; a wrong count or type throws json::DecodingError naming the
// position ("[1]: expected a number").
template <class M> typename M::ArgumentTypes decodeArguments(const M&, const json::Json& wire) {
    if (!wire.is_array() || wire.size() != M::arity)
        throw json::DecodingError("", "expected " + std::to_string(M::arity) + " arguments");
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        typename M::ArgumentTypes arguments;
        ((std::get<I>(arguments) = decodeAt<std::tuple_element_t<I, typename M::ArgumentTypes>>(wire, I)), ...);
        return arguments;
    }(std::make_index_sequence<M::arity>{});
}

template <class M> json::Json encodeReply(const M&, const typename M::ReplyType& reply) { return toWire(reply); }

// The reply of a call; a reply of the wrong type throws json::DecodingError.
template <class M> typename M::ReplyType decodeReply(const M&, const json::Json& wire) {
    return fromWire<typename M::ReplyType>(wire);
}

} // namespace link
} // namespace aerlo
