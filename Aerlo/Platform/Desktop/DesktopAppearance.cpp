/*
 * Keeps two desktop settings, colour scheme and reduced motion, in step with the settings portal
 * over D-Bus. The constructor subscribes to changes and then asks for both current values; replies
 * and change signals alike are unwrapped and end in `apply`, which stores a value and emits its
 * signal only when it differs from the one held. The defaults stand until a first answer arrives.
 */
#include "Platform/Desktop/DesktopAppearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <utility>

namespace aerlo {
namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
const QString interfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");

// The portal wraps each value in one or more variants.
QVariant unwrapped(QVariant value) {
    while (value.userType() == qMetaTypeId<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

DesktopAppearance::DesktopAppearance(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {
    if (!bus_.isConnected()) return;
    // Subscribed before the first reads, so a change made while they are under way is still
    // delivered.
    bus_.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QString, QString, QDBusVariant)));
    read(appearanceGroup, colorSchemeKey);
    read(interfaceGroup, animationsKey);
}

void DesktopAppearance::read(const QString& group, const QString& key) {
    auto message = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    message << group << key;
    // Asynchronous, so a slow or absent portal never holds up the main thread.
    auto* call = new QDBusPendingCallWatcher(bus_.asyncCall(message, 2000), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call, group, key] {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // A failed or timed-out read leaves the held value as it was.
        if (!reply.isError()) apply(group, key, unwrapped(reply.value().variant()));
    });
}

void DesktopAppearance::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    apply(group, key, unwrapped(value.variant()));
}

void DesktopAppearance::apply(const QString& group, const QString& key, const QVariant& value) {
    if (group == appearanceGroup && key == colorSchemeKey) {
        const uint scheme = value.toUInt();
        // A number outside the two known preferences, such as 3, becomes noPreference, as does a
        // value that does not convert, since toUInt then gives 0.
        const int next = scheme == preferDark || scheme == preferLight ? int(scheme) : noPreference;
        if (next == colorScheme_) return;
        colorScheme_ = next;
        Q_EMIT colorSchemeChanged();
    } else if (group == interfaceGroup && key == animationsKey) {
        // The key says that animations are enabled, the property that motion is reduced, so the
        // value is inverted.
        const bool reduce = !value.toBool();
        if (reduce == reduceMotion_) return;
        reduceMotion_ = reduce;
        Q_EMIT reduceMotionChanged();
    }
}

} // namespace aerlo
