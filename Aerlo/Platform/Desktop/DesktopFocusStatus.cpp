/*
 * Tracks the notification service's do-not-disturb property over D-Bus and keeps the last known
 * state, so reads return at once. `ask` sends a request whose reply lands in `answered`, which
 * sets both state fields and then runs the waiting callbacks. Change signals update the same
 * fields directly, or ask again when they carry no value.
 */
#include "Platform/Desktop/DesktopFocusStatus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <utility>

namespace aerlo {

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString inhibited = QStringLiteral("Inhibited");
} // namespace

DesktopFocusStatus::DesktopFocusStatus(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)),
      watcher_(service, bus_, QDBusServiceWatcher::WatchForOwnerChange) {
    bus_.connect(service, path, propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                 SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    // A desktop restarted with another notification service may offer the property or not: ask again.
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { ask(); });
    // Asked after both subscriptions are in place, so a change or a new owner during the request
    // is still noticed.
    ask();
}

void DesktopFocusStatus::requestAuthorization(std::function<void(FocusAuthorization)> done) {
    // Queued before the request goes out. The next answer to arrive runs it, even one to an
    // earlier request.
    waiting_.push_back(std::move(done));
    ask();
}

void DesktopFocusStatus::ask() {
    auto message = QDBusMessage::createMethodCall(service, path, propertiesInterface, QStringLiteral("Get"));
    message << interface << inhibited;
    // Asynchronous, so a slow or absent service never holds up the main thread.
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, &DesktopFocusStatus::answered);
}

void DesktopFocusStatus::answered(QDBusPendingCallWatcher* call) {
    call->deleteLater();
    QDBusPendingReply<QDBusVariant> reply = *call;
    const QVariant value = reply.isError() ? QVariant() : reply.value().variant();
    // An error reply leaves `value` empty, so it takes the same branch as a property of another
    // type.
    if (value.typeId() == QMetaType::Bool) {
        authorization_ = FocusAuthorization::authorized;
        inhibited_ = value.toBool();
    } else {
        // No service, or one that does not report do-not-disturb.
        authorization_ = FocusAuthorization::denied;
        inhibited_ = false;
    }
    // The list is emptied before the callbacks run, so each runs once, and one that requests
    // authorization again joins a fresh list instead of changing the one being walked.
    for (auto& done : std::exchange(waiting_, {})) done(authorization_);
}

void DesktopFocusStatus::propertiesChanged(const QString& changedInterface, const QVariantMap& changed,
                                           const QStringList& invalidated) {
    if (changedInterface != interface) return;
    if (auto found = changed.find(inhibited); found != changed.end() && found->typeId() == QMetaType::Bool) {
        authorization_ = FocusAuthorization::authorized;
        inhibited_ = found->toBool();
    } else if (invalidated.contains(inhibited)) {
        // An invalidated property is announced without its new value, so it has to be fetched.
        ask();
    }
}

} // namespace aerlo
