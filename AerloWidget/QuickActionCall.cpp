#include "QuickActionCall.h"

#include "Widgets/QuickActionIntent.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace aerlo {

namespace {
// An action waits for the helper and a sampling pass or two; the helper's own calls time out after 10 s.
constexpr int callTimeout = 45000; // ms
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
        done(fromApp ? error.message() : QString::fromUtf8(WidgetActionError::unavailableText));
    });
}

} // namespace aerlo
