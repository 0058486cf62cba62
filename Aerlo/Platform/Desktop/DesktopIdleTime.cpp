/*
 * Finds how long the user has been idle by asking up to three D-Bus sources in turn, the first two
 * on the session bus and logind on the system bus, and returns the first usable answer in seconds.
 * Requests go through `call`, which turns a closed bus, an error or an empty reply into no value,
 * so a source that fails hands over to the next. Nothing is cached between queries.
 */
#include "Platform/Desktop/DesktopIdleTime.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <algorithm>
#include <ctime>

namespace aerlo {
namespace {

// Applies to each call, not to the whole query: if every source is silent, the four calls behind
// `secondsSinceInput` can block for about 2 s together.
constexpr int answerTimeout = 500; // ms

std::optional<QVariant> call(const QDBusConnection& bus, const QString& service, const QString& path,
                             const QString& interface, const QString& method, const QVariantList& arguments = {}) {
    if (!bus.isConnected()) return std::nullopt;
    auto message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    const auto reply = bus.call(message, QDBus::Block, answerTimeout);
    // A timeout comes back as an error message, so the type check covers it too.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return std::nullopt;
    return reply.arguments().first();
}

std::optional<QVariant> property(const QDBusConnection& bus, const QString& service, const QString& path,
                                 const QString& interface, const QString& name) {
    const auto value = call(bus, service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                            QStringLiteral("Get"), {interface, name});
    if (!value) return std::nullopt;
    // Get returns the property inside a variant of its own, which is taken off here.
    return value->value<QDBusVariant>().variant();
}

// Milliseconds as seconds; none for anything that is not a count.
std::optional<double> milliseconds(const std::optional<QVariant>& value) {
    bool ok = false;
    // `ok` stays false both when there is no value and when it does not convert. A count of 1500
    // gives 1.5 s.
    const qulonglong count = value ? value->toULongLong(&ok) : 0;
    return ok ? std::optional<double>(double(count) / 1000) : std::nullopt;
}

// Read from the same clock as logind's monotonic timestamp, so `sessionIdle` can subtract one from
// the other.
double monotonicMicroseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

} // namespace

DesktopIdleTime::DesktopIdleTime(QDBusConnection sessionBus, QDBusConnection systemBus)
    : sessionBus_(std::move(sessionBus)), systemBus_(std::move(systemBus)) {}

std::optional<double> DesktopIdleTime::secondsSinceInput() const {
    // Tests whether there is an answer, not its size: an idle time of 0 is returned and ends the
    // search.
    if (auto idle = compositorIdle()) return idle;
    if (auto idle = screenSaverIdle()) return idle;
    return sessionIdle();
}

std::optional<double> DesktopIdleTime::compositorIdle() const {
    return milliseconds(call(sessionBus_, QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                             QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                             QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime")));
}

std::optional<double> DesktopIdleTime::screenSaverIdle() const {
    return milliseconds(call(sessionBus_, QStringLiteral("org.freedesktop.ScreenSaver"),
                             QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
                             QStringLiteral("GetSessionIdleTime")));
}

// logind knows idleness only from the desktop's hint: idle since the hint's time, or busy once the desktop has
// set it at all. A hint never set (its time 0) says nothing.
std::optional<double> DesktopIdleTime::sessionIdle() const {
    const QString service = QStringLiteral("org.freedesktop.login1");
    const QString interface = QStringLiteral("org.freedesktop.login1.Session");
    const QString path = QStringLiteral("/org/freedesktop/login1/session/auto");
    const auto hint = property(systemBus_, service, path, interface, QStringLiteral("IdleHint"));
    const auto since = property(systemBus_, service, path, interface, QStringLiteral("IdleSinceHintMonotonic"));
    if (!hint || !since) return std::nullopt;
    bool ok = false;
    const qulonglong sinceMicroseconds = since->toULongLong(&ok);
    if (!ok || sinceMicroseconds == 0) return std::nullopt;
    if (!hint->toBool()) return 0.0;
    // With the clock at 90,000,000 µs and the hint set at 60,000,000 µs, the result is 30 s. The
    // lower bound keeps a hint time ahead of the clock reading from giving a negative idle time.
    return std::max(0.0, (monotonicMicroseconds() - double(sinceMicroseconds)) / 1e6);
}

} // namespace aerlo
