/*
 * Follows the desktop's color-scheme and enable-animations settings over the session bus and keeps
 * them as two booleans for QML. The constructor starts from the palette, subscribes to changes and
 * then asks for both current values. Replies and change signals meet in apply, and the setters
 * notify only when a value really changes. A read that fails leaves the value as it was.
 */
#include "Shell/DesktopAppearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QPalette>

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
    // The exact type check ends the loop once the value is no longer a D-Bus variant itself; a
    // number wrapped twice takes two rounds.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

bool paletteIsDark() {
    // The palette belongs to the GUI application; without one the answer is light.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace

DesktopAppearance::DesktopAppearance(QObject* parent) : QObject(parent), dark_(paletteIsDark()) {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    // Subscribed before the first reads, so a change in between is not missed. The slot is looked
    // up by this text at run time, so it must match the declaration of settingChanged.
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString, QString, QDBusVariant)));
    read(appearanceGroup, colorSchemeKey);
    read(interfaceGroup, animationsKey);
}

void DesktopAppearance::read(const QString& group, const QString& key) {
    auto message = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    message << group << key;
    // The reply may take up to 2000 ms. As a child of this object, the watcher goes with it if no
    // reply has come by then.
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message, 2000), this);
    // The group and key are captured by value, because the callback runs after read has returned.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, group, key] {
        const QDBusPendingReply<QVariant> reply = *watcher;
        if (!reply.isError()) apply(group, key, unwrapped(reply.value()));
        // The watcher is still emitting its signal here, so it must not be deleted on the spot.
        watcher->deleteLater();
    });
}

void DesktopAppearance::settingChanged(const QString& group, const QString& key, const QDBusVariant& value) {
    apply(group, key, unwrapped(value.variant()));
}

void DesktopAppearance::apply(const QString& group, const QString& key, const QVariant& value) {
    // color-scheme: 0 no preference, 1 dark, 2 light.
    if (group == appearanceGroup && key == colorSchemeKey) {
        // A value that cannot be converted gives 0 and so leaves the choice to the palette.
        const uint scheme = value.toUInt();
        setDark(scheme == 0 ? paletteIsDark() : scheme == 1);
    } else if (group == interfaceGroup && key == animationsKey) {
        // Inverted: animations enabled means motion is not reduced.
        setReduceMotion(!value.toBool());
    }
}

void DesktopAppearance::setDark(bool dark) {
    if (dark == dark_) return;
    // Set before the signal, so whoever reads the property in response gets the new value.
    dark_ = dark;
    Q_EMIT darkChanged();
}

void DesktopAppearance::setReduceMotion(bool reduce) {
    if (reduce == reduceMotion_) return;
    reduceMotion_ = reduce;
    Q_EMIT reduceMotionChanged();
}

} // namespace aerlo
