#pragma once

#include "Widgets/WidgetAction.h"

#include <functional>
#include <optional>

namespace aerlo {

// Where the running app takes quick actions on the session bus and announces new widget snapshots.
namespace appBus {
inline constexpr const char* serviceName = "com.mellorin.aerlo";
inline constexpr const char* objectPath = "/com/mellorin/aerlo";
inline constexpr const char* interfaceName = "com.mellorin.aerlo.App";
} // namespace appBus

// "Set Aerlo fan control": what a widget button runs. It acts only in the app's process, through the handler
// the app installs at launch; anywhere else it fails as unavailable.
struct FanQuickActionIntent {
    static constexpr const char* title = "Set Aerlo fan control";

    // Called once with the outcome: none when the action was carried out.
    using Done = std::function<void(std::optional<WidgetActionError>)>;
    using Handler = std::function<void(WidgetAction, std::optional<double>, Done)>;

    WidgetAction action = WidgetAction::automatic;
    std::optional<double> value;

    // The process's one handler slot; empty until the app fills it, and only ever used on the main thread.
    static inline Handler handler;

    void perform(Done done) const {
        if (!handler) {
            done(WidgetActionError::unavailable());
            return;
        }
        handler(action, value, std::move(done));
    }
};

} // namespace aerlo
