#include "QuickActionCall.h"

#include "Widgets/QuickActionIntent.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

namespace aerlo {

namespace {
// An action waits for the helper and a sampling pass or two; the helper's own calls time out after 10 s.
constexpr int callTimeout = 45000; // ms

// The bus's own answers when it could not start the app for the call: no activation file where it looks, a
// program that did not start or ended before it took the name, or no bus at all.
bool appCouldNotStart(const QDBusError& error) {
    return error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::Disconnected ||
           error.name() == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner") ||
           error.name().startsWith(QStringLiteral("org.freedesktop.DBus.Error.Spawn.")) ||
           error.name() == QStringLiteral("org.freedesktop.DBus.Error.TimedOut");
}

// The refusals the widget knows, in its own language (the core's texts, WidgetActionError's, are the sources);
// another failure of the app is shown as the app worded it.
QString shownText(const QDBusError& error, bool fromApp) {
    if (!fromApp && appCouldNotStart(error))
        return QCoreApplication::translate("aerlo::QuickActionCall", "Aerlo couldn't be started");
    if (!fromApp || error.name() == QStringLiteral("com.mellorin.aerlo.Error.Unavailable"))
        return QCoreApplication::translate("aerlo::QuickActionCall",
                                           "Open Aerlo and enable its helper before changing fan speeds.");
    return error.message();
}
} // namespace

void QuickActionCall::perform(WidgetAction action, std::optional<double> value, Done done) const {
    auto message = QDBusMessage::createMethodCall(appBus::serviceName, appBus::objectPath, appBus::interfaceName,
                                                  value ? QStringLiteral("PerformQuickActionWithValue")
                                                        : QStringLiteral("PerformQuickAction"));
    QVariantList arguments{QString::fromUtf8(json::rawValue(action).data())};
    if (value) arguments.append(*value);
    message.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, callTimeout));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [done = std::move(done)](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<> reply = *call;
        if (!reply.isError()) {
            done(std::nullopt);
            return;
        }
        // Only the app's own errors carry a text for the user; anything else means the app is not there.
        const auto error = reply.error();
        const bool fromApp = error.name().startsWith(QStringLiteral("com.mellorin.aerlo.Error.")) ||
                             error.type() == QDBusError::InvalidArgs;
        done(shownText(error, fromApp));
    });
}

void QuickActionCall::activate() const {
    const auto message =
        QDBusMessage::createMethodCall(appBus::serviceName, appBus::objectPath, appBus::interfaceName, QStringLiteral("Activate"));
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, callTimeout));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<> reply = *call;
        if (reply.isError() && reply.error().type() == QDBusError::ServiceUnknown &&
            !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
            QDesktopServices::openUrl(QUrl(QStringLiteral("aerlo://open")));
    });
}

} // namespace aerlo
