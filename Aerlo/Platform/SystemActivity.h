#pragma once

#include <functional>
#include <memory>
#include <string>

namespace aerlo {

// Why the app asks the system not to treat it as idle.
enum class ActivityKind {
    allowingIdleSleep, // work the user started; an idle machine may still sleep
    keepingAwake,      // work that idle sleep must not cut short
};

// An activity in progress; it ends when the token is destroyed.
class ActivityToken {
public:
    virtual ~ActivityToken() = default;
};

// What the app asks of and hears from the machine's power management: activity assertions, and the sleep and
// the wake after it.
class SystemActivity {
public:
    virtual ~SystemActivity() = default;
    virtual std::unique_ptr<ActivityToken> beginActivity(ActivityKind kind, const std::string& reason) = 0;
    // `handler` runs on the owner's thread when the machine is about to sleep.
    virtual void observeSleep(std::function<void()> handler) = 0;
    // `handler` runs on the owner's thread after every wake from sleep.
    virtual void observeWake(std::function<void()> handler) = 0;
};

} // namespace aerlo
