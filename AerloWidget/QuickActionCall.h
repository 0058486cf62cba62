#pragma once

#include "Widgets/WidgetAction.h"

#include <QDBusConnection>
#include <QString>
#include <functional>
#include <optional>

namespace aerlo {

// A widget button's press, carried to the app's quick-action method on the session bus, which starts the app in
// the background when it is not running. The widget itself never acts: a press the bus could not start the app
// for fails saying so.
class QuickActionCall {
public:
    // The text to show when the press failed; none when the app carried it out.
    using Done = std::function<void(std::optional<QString> failure)>;

    explicit QuickActionCall(QDBusConnection bus) : bus_(std::move(bus)) {}

    void perform(WidgetAction action, std::optional<double> value, Done done) const;
    // Brings the app forward (the bus starts it when needed). Only where the bus cannot start it is the desktop
    // asked to open "aerlo://open", and only through its own opener, never a web browser.
    void activate() const;

private:
    QDBusConnection bus_;
};

} // namespace aerlo
