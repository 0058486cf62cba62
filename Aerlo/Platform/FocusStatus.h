#pragma once

#include <functional>

namespace aerlo {

// Whether the app may see the Focus state.
enum class FocusAuthorization { notDetermined, authorized, denied, restricted };

// The desktop's Focus (do-not-disturb) state. The app learns only whether a Focus is on, never which one.
class FocusStatus {
public:
    virtual ~FocusStatus() = default;

    virtual FocusAuthorization authorizationStatus() const = 0;
    // Meaningful only while authorized.
    virtual bool isFocused() const = 0;
    // Asks for access; `done` receives the status afterwards, on the thread that owns this object.
    virtual void requestAuthorization(std::function<void(FocusAuthorization)> done) = 0;
};

} // namespace aerlo
