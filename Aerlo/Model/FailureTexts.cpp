/*
 * Turns failures of the helper, its registration and the login item into sentences in the running
 * language. Helper and registration failures arrive either as typed values or as stored text,
 * which is first parsed into a typed value and then worded by the same text() function. Each kind
 * picks its sentence, and the failure's detail fills in the variable part, such as a fan number or
 * a path. A kind without a sentence of its own shows its detail as it came.
 */
#include "Model/FailureTexts.h"

#include "Model/SourceTitles.h"

#include <QCoreApplication>

namespace aerlo::failureTexts {
namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::failureTexts", text); }

// A template because helper and service failures are separate types that both carry a detail
// string.
template <class Failure> QString detail(const Failure& failure) { return QString::fromStdString(failure.detail); }

// The source the daemon named by its English name, in the running language.
QString sourceName(const std::string& englishName) {
    // Looks for the source whose English name matches and returns its translated title. A name
    // that matches none is shown as received.
    for (int index = 0; index < indexCount(TemperatureSource{}); ++index)
        if (displayName(TemperatureSource(index)) == englishName) return sourceTitle(TemperatureSource(index));
    return QString::fromStdString(englishName);
}

// Whole sentences, so each language words the two lists its own way.
QString unconfirmedText(const UnconfirmedFans& fans) {
    const QString manual = QString::fromStdString(fans.stillManual);
    const QString unchecked = QString::fromStdString(fans.unchecked);
    // With fan 1 still manual and nothing unchecked, the first sentence is used; with just fan 2
    // unchecked, the second; with both lists filled, the third names each.
    if (unchecked.isEmpty())
        return tr("macOS hasn't confirmed control of every fan (fan %1 still manual). Aerlo keeps trying.").arg(manual);
    if (manual.isEmpty())
        return tr("macOS hasn't confirmed control of every fan (fan %1 couldn't be checked). Aerlo keeps trying.")
            .arg(unchecked);
    return tr("macOS hasn't confirmed control of every fan (fan %1 still manual; fan %2 couldn't be checked). Aerlo "
              "keeps trying.")
        .arg(manual, unchecked);
}

// Gives the second half of "Helper unavailable: …". text() calls it after isUnavailable() has said
// yes, so the other kinds need no wording here and get an empty string.
QString unavailableReason(const HelperFailure& failure) {
    using Kind = HelperFailure::Kind;
    switch (failure.kind) {
    case Kind::timedOut: return tr("The helper did not answer in time.");
    case Kind::interrupted: return tr("The connection to the helper was interrupted.");
    case Kind::unreadable: return tr("The helper's reply could not be read.");
    case Kind::closed: return tr("The helper connection was closed.");
    case Kind::notRunning: return tr("The helper is not running.");
    case Kind::foreignSocket: return tr("The helper's socket belongs to another user, so Aerlo did not use it.");
    case Kind::notPermitted: return tr("Aerlo may not connect to the helper.");
    case Kind::connectFailed: return tr("Couldn't connect to the helper: %1.").arg(detail(failure));
    default: return {};
    }
}

} // namespace

QString text(const HelperFailure& failure) {
    using Kind = HelperFailure::Kind;
    // Tested before the switch, because the kinds that mean the helper can't be reached share one
    // opening and are not listed below.
    if (failure.isUnavailable()) return tr("Helper unavailable: %1").arg(unavailableReason(failure));
    switch (failure.kind) {
    case Kind::smcUnavailable: return tr("The helper could not open the SMC");
    case Kind::noSuchFan: return tr("No such fan");
    case Kind::fanLimitsUnreadable: return tr("Could not read the limits of fan %1").arg(detail(failure));
    case Kind::thermalPressure: return tr("Your Mac is very hot, so macOS is running the fans until it cools down");
    case Kind::noSensor:
        // The detail holds a source's English name here, so it is translated before it goes into
        // the sentence.
        return tr("This Mac has no %1 temperature sensor Aerlo can read").arg(sourceName(failure.detail));
    case Kind::invalidTemperature: return tr("Invalid temperature");
    case Kind::invalidProfile: return tr("Invalid thermal profile");
    case Kind::invalidCorrection: return tr("Invalid correction");
    case Kind::noFanDriven: return tr("No fan could be driven");
    case Kind::fanNotReleased: return tr("macOS did not release fan %1 for manual control").arg(detail(failure));
    case Kind::fanCountUndecodable: return tr("The SMC's fan count could not be decoded");
    case Kind::fanCountImplausible: return tr("The SMC's fan count is more than a Mac has");
    // Here the detail carries two lists of fans in one string, which UnconfirmedFans::of() takes
    // apart.
    case Kind::fansUnconfirmed: return unconfirmedText(UnconfirmedFans::of(failure.detail));
    // Leaves the switch for the plain detail below, so a failure without a sentence still tells
    // the user something.
    default: break;
    }
    return detail(failure);
}

// The way in for an answer still in text form. No answer stays no answer, so a caller can tell
// success from a failure with an empty text.
std::optional<std::string> shown(const std::optional<std::string>& answer) {
    if (!answer) return std::nullopt;
    return text(helperFailureOf(*answer)).toStdString();
}

QString text(const ServiceFailure& failure) {
    using Kind = ServiceFailure::Kind;
    switch (failure.kind) {
    case Kind::alreadyWaiting: return tr("The helper is already waiting for approval.");
    case Kind::installRefused: return tr("Authorization to install the helper was refused.");
    case Kind::removeRefused: return tr("Authorization to remove the helper was refused.");
    case Kind::administratorToolNotStarted:
        return tr("Changing the helper needs pkexec, which could not be started: %1").arg(detail(failure));
    // The detail is the exit status here, while for the kinds around it it is a path or a reason.
    case Kind::commandEnded: return tr("systemctl ended with status %1").arg(detail(failure));
    case Kind::programNotFound: return tr("The helper program was not found at %1.").arg(detail(failure));
    case Kind::registrationNotSaved: return tr("Could not save the helper registration: %1").arg(detail(failure));
    case Kind::registrationNotRemoved:
        return tr("Could not remove the helper registration: %1").arg(detail(failure));
    case Kind::other: break;
    }
    return detail(failure);
}

// The counterpart of shown() for the registration, parsed by serviceFailureOf() because its kinds
// are different ones.
std::optional<std::string> shownRegistration(const std::optional<std::string>& failure) {
    if (!failure) return std::nullopt;
    return text(serviceFailureOf(*failure)).toStdString();
}

QString loginItemText(LoginItemError::Kind kind, const std::string& detail) {
    const QString reason = QString::fromStdString(detail);
    switch (kind) {
    case LoginItemError::Kind::commandNotStorable:
        // The detail is left out of this sentence, unlike the two below; the cause is already
        // spelled out in full.
        return tr("The login item could not be written: its command holds a control character or text that is not "
                  "UTF-8, which a desktop entry cannot hold.");
    case LoginItemError::Kind::notWritten: return tr("The login item could not be written: %1").arg(reason);
    case LoginItemError::Kind::notRemoved: return tr("The login item could not be removed: %1").arg(reason);
    }
    // Reached when the kind matches no case; the bare detail is then shown.
    return reason;
}

QString loginItemText(const std::exception& error) {
    // A LoginItemError gets its translated sentence. Another exception shows its own message, read
    // as UTF-8 so that accented letters survive.
    if (const auto* known = dynamic_cast<const LoginItemError*>(&error)) return loginItemText(known->kind(), known->detail());
    return QString::fromUtf8(error.what());
}

} // namespace aerlo::failureTexts
