#pragma once

#include "Widgets/WidgetAction.h"

#include <QDBusConnection>
#include <QString>
#include <functional>
#include <optional>

namespace aerlo {

// A widget button's press, carried to the running app's quick-action method on the session bus. The widget
// itself never acts: with the app not there the press fails as unavailable.
class QuickActionCall {
public:
    // The text to show when the press failed; none when the app carried it out.
    using Done = std::function<void(std::optional<QString> failure)>;

    explicit QuickActionCall(QDBusConnection bus) : bus_(std::move(bus)) {}

    void perform(WidgetAction action, std::optional<double> value, Done done) const;

private:
    QDBusConnection bus_;
};

} // namespace aerlo
