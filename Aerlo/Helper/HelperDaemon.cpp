/*
 * Opens the SMC, answers calls that arrive by name, and decides when the process may end. Start-up
 * and later retries both go through openSMC, which finishes its start-up work before reporting
 * success. Sleep, a stop request and the last disconnection all lead to handBack, whose
 * unconfirmed fans stay in recovery_ and delay the end. A single lastContact_, renewed by each
 * call whichever client sent it, is the clock for the app's lease.
 */
#include "Helper/HelperDaemon.h"

#include "Sensing/HardwareInfo.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace aerlo {

HelperDaemon::HelperDaemon() : HelperDaemon(Environment{}) {}

HelperDaemon::HelperDaemon(Environment environment) : environment_(std::move(environment)) {
    if (!environment_.pause)
        environment_.pause = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
    // The lease counts from construction, so a daemon that no client has called yet is not taken
    // as silent straight away.
    lastContact_ = environment_.now();
}

void HelperDaemon::setUp(const std::vector<int>& leftManual) {
    leftManual_ = leftManual;
    openSMC();
}

bool HelperDaemon::openSMC() {
    // Once open, the start-up work below is not repeated, so this can be called before any work
    // that needs the SMC.
    if (smc_) return true;
    try {
        smc_ = environment_.smc ? std::make_unique<SMC>(*environment_.smc) : std::make_unique<SMC>();
    } catch (const std::exception&) {
        return false; // every SMC method answers that it could not be opened, until a later try succeeds
    }
    if (!leftManual_.empty()) {
        // Fan numbers start at 0, so the highest one left manual gives the smallest possible
        // count: fans 0 and 2 make it 3.
        knownFanCount_ = *std::max_element(leftManual_.begin(), leftManual_.end()) + 1;
        restoreAutomatic(*smc_, leftManual_, 3, environment_.pause);
        // Cleared so that these fans are not handed back a second time from this list.
        leftManual_.clear();
    }
    // Read now: a Mac that came late was not there to be described at the daemon's start.
    const std::string chip = environment_.chip ? environment_.chip() : HardwareInfo::read().chip;
    sensors_ = TemperatureSensors::discover(*smc_, detectChipFamily(chip));
    // Releases whatever an earlier run left in manual mode; always logged.
    handBack(HandoverReason::helperStart);
    return true;
}

void HelperDaemon::willSleep() {
    if (releasesFansOnSleep_) handBack(HandoverReason::sleep);
}

void HelperDaemon::stop(double budget) {
    const double until = environment_.now() + budget;
    handBack(HandoverReason::helperStop);
    while (!recovery_.unresolved.empty() && environment_.now() + stopRetrySpacing < until) {
        environment_.pause(stopRetrySpacing);
        handBack(HandoverReason::helperStop);
    }
}

void HelperDaemon::noteContact() { lastContact_ = environment_.now(); }

void HelperDaemon::connectionEnded() {
    // Held at zero, so an unmatched end cannot drive the count negative and hide a later client.
    connections_ = std::max(connections_ - 1, 0);
    if (connections_ > 0) return;
    handBack(HandoverReason::appDisconnected);
    // An ending already under way keeps its start time, so another disconnection does not lengthen
    // the recovery grace.
    if (!endingSince_) endingSince_ = environment_.now();
}

void HelperDaemon::checkIdle() {
    // No hand-back here: the start-up hand-back already released the fans.
    if (connections_ == 0 && !targetTemperature_ && userFans_.empty() && !endingSince_)
        endingSince_ = environment_.now();
}

bool HelperDaemon::readyToEnd() {
    if (!endingSince_) return false;
    // A client that connected after the ending began cancels it; the next ending then gets a full
    // grace of its own.
    if (connections_ > 0) {
        endingSince_.reset();
        return false;
    }
    return recovery_.unresolved.empty() || environment_.now() - *endingSince_ >= recoveryGrace;
}

json::Json HelperDaemon::perform(std::string_view method, const json::Json& arguments) {
    // Stamped before decoding, so even a call that is then refused renews the lease.
    noteContact();
    json::Json reply;
    const bool known = link::visitMethod(method, [&](const auto& m) {
        using Id = link::MethodId;
        // Decoded before dispatch: a wrong count or type throws here, before the method has
        // touched a fan.
        const auto args = link::decodeArguments(m, arguments);
        const auto call = [&](auto member) { return std::apply([&](auto... a) { return (this->*member)(a...); }, args); };
        constexpr Id id = std::decay_t<decltype(m)>::id;
        // The choice has to be made at compile time, because each method has its own argument
        // tuple and a plain if would have to compile every call against every tuple. A method
        // added to the protocol needs a branch here, or its reply stays null.
        if constexpr (id == Id::getVersion) reply = link::encodeReply(m, helperProtocolVersion);
        else if constexpr (id == Id::setFan) reply = link::encodeReply(m, call(&HelperDaemon::setFan));
        else if constexpr (id == Id::setAuto) reply = link::encodeReply(m, call(&HelperDaemon::setAuto));
        else if constexpr (id == Id::setAllAuto) reply = link::encodeReply(m, call(&HelperDaemon::setAllAuto));
        else if constexpr (id == Id::setTargetTemperature)
            reply = link::encodeReply(m, call(&HelperDaemon::setTargetTemperature));
        else if constexpr (id == Id::getTargetTemperature)
            reply = link::encodeReply(m, call(&HelperDaemon::targetTemperatureReply));
        else if constexpr (id == Id::setThermalProfile)
            reply = link::encodeReply(m, call(&HelperDaemon::setThermalProfile));
        else if constexpr (id == Id::getControlState) reply = link::encodeReply(m, call(&HelperDaemon::controlState));
        else if constexpr (id == Id::setPowerForecast)
            reply = link::encodeReply(m, call(&HelperDaemon::setPowerForecast));
        else if constexpr (id == Id::setCoolingCorrection)
            reply = link::encodeReply(m, call(&HelperDaemon::setCoolingCorrection));
        else if constexpr (id == Id::getHandoverLog) reply = link::encodeReply(m, call(&HelperDaemon::handoverLog));
        else if constexpr (id == Id::getControlTelemetry)
            reply = link::encodeReply(m, call(&HelperDaemon::controlTelemetry));
        else if constexpr (id == Id::setReleasesFansOnSleep)
            reply = link::encodeReply(m, call(&HelperDaemon::setReleasesFansOnSleep));
    });
    if (!known) throw json::DecodingError("method", "unknown method " + std::string(method));
    return reply;
}

} // namespace aerlo
