#pragma once

// Keeps the system from idling into sleep while the user waits for long work: a logind "idle" inhibitor held
// from construction to destruction. Without a system bus or logind the work simply goes on unprotected.

#include "Platform/UnixSocket.h"

#include <string>

namespace aerlo {

class IdleInhibitor {
public:
    explicit IdleInhibitor(const std::string& why);
    IdleInhibitor(const IdleInhibitor&) = delete;
    IdleInhibitor& operator=(const IdleInhibitor&) = delete;

    bool isHeld() const { return lock_.valid(); }

private:
    FileDescriptor lock_; // logind lifts the inhibitor when its last copy closes
};

} // namespace aerlo
