#pragma once

#include <string>
#include <string_view>

namespace aerlo {

// Why registering or removing the helper failed. The English text is what the registration's callers carry;
// the app reads the kind back from it and words it in the running language. `detail` holds what varies (a
// path, the system's reason, an exit status); for `other` (a command's own output), the whole text.
struct ServiceFailure {
    enum class Kind {
        alreadyWaiting,
        installRefused,
        removeRefused,
        administratorToolNotStarted,
        commandEnded,
        programNotFound,
        registrationNotSaved,
        registrationNotRemoved,
        other,
    };
    Kind kind = Kind::other;
    std::string detail;

    bool operator==(const ServiceFailure&) const = default;
};

std::string englishText(const ServiceFailure& failure);
// The failure a text names, the inverse of `englishText`; `other` with the text itself for any other.
ServiceFailure serviceFailureOf(std::string_view text);

} // namespace aerlo
