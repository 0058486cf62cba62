#pragma once

#include <QDBusConnection>
#include <filesystem>
#include <optional>

namespace aerlo {

// The data home under which the session bus reads activation files ("dbus-1/services" in it): the bus's own
// XDG_DATA_HOME, else the account's home from the password database (the bus reads no HOME). None when the bus
// does not name its process or that process is not this user's to read.
std::optional<std::filesystem::path> sessionBusDataHome(const QDBusConnection& bus);

} // namespace aerlo
