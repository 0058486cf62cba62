/*
 * Sends notifications to the desktop over D-Bus and carries the user's answers back. show() sends
 * Notify, and the id in the service's reply becomes the key in delivered_ under which the request
 * identifier is kept. The signal slots and the removal methods work from that map: an action is
 * answered only for an id found there, a closed notification loses its entry, and a removal sends
 * CloseNotification for the ids it drops. Calls are sent without waiting, so replies arrive later
 * through the event loop.
 */
#include "Platform/Desktop/DesktopNotifications.h"

#include "Platform/Paths.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <memory>

namespace aerlo {

namespace {
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
// A service that does not answer a close within this is not waited for any longer.
constexpr int closeAnswerMilliseconds = 2000;
} // namespace

DesktopNotificationPresenter::DesktopNotificationPresenter(QDBusConnection bus,
                                                           std::vector<NotificationCategory> categories,
                                                           AnswerHandler onAnswer, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), onAnswer_(std::move(onAnswer)) {
    // The move happens only at the assignment, after the map has copied the identifier as its key.
    // A later category with the same identifier replaces the earlier one.
    for (auto& category : categories) categories_[category.identifier] = std::move(category);
    bus_.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                 SLOT(actionInvoked(uint, QString)));
    bus_.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                 SLOT(notificationClosed(uint, uint)));
}

QStringList DesktopNotificationPresenter::actionList(const std::string& category) const {
    // The service takes actions as a flat list of identifier and label pairs.
    QStringList actions{QString::fromLatin1(defaultActionIdentifier), QStringLiteral("Open")};
    // An unknown category still offers the default action. One with a single action {"reply",
    // "Reply"} gives default, Open, reply, Reply.
    if (auto found = categories_.find(category); found != categories_.end()) {
        for (const auto& action : found->second.actions)
            actions << QString::fromStdString(action.identifier) << QString::fromStdString(action.title);
    }
    return actions;
}

void DesktopNotificationPresenter::show(const NotificationRequest& request) {
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(bundleIdentifier));
    if (!request.playsSound) hints.insert(QStringLiteral("suppress-sound"), true);
    // Critical urgency is what the desktop lets through while notifications are held back.
    if (request.timeSensitive) hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));

    auto message = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // The zero asks for a new notification instead of replacing one, so showing a request twice
    // leaves two entries under one identifier; -1 leaves the display time to the service.
    message << QStringLiteral("Aerlo") << uint(0) << QStringLiteral("aerlo")
            << QString::fromStdString(request.title) << QString::fromStdString(request.body)
            << actionList(request.categoryIdentifier) << hints << int(-1);

    // Asynchronous, so a slow or absent notification service never blocks the main thread.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message), this);
    // The identifier is captured by value because the request may be gone when the reply comes. A
    // failed call leaves no entry in delivered_.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, identifier = request.identifier](QDBusPendingCallWatcher* call) {
                QDBusPendingReply<uint> reply = *call;
                if (!reply.isError()) delivered_.insert(reply.value(), identifier);
                call->deleteLater();
            });
}

void DesktopNotificationPresenter::removeAllDelivered(std::function<void()> closed) {
    // A close is sent by the bus's own thread: one not answered yet may not have left when the process ends.
    auto unanswered = std::make_shared<qsizetype>(delivered_.size());
    auto whenAnswered = std::make_shared<std::function<void()>>(std::move(closed));
    for (auto it = delivered_.cbegin(); it != delivered_.cend(); ++it) {
        auto message =
            QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
        message << it.key();
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, closeAnswerMilliseconds), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [unanswered, whenAnswered](QDBusPendingCallWatcher* call) {
                    call->deleteLater();
                    // A failed or timed-out close finishes its watcher too, so it counts as
                    // answered. With three notifications the count goes 3, 2, 1, 0 and the last
                    // answer calls the handler.
                    if (--*unanswered == 0 && *whenAnswered) (*whenAnswered)();
                });
    }
    delivered_.clear();
    // With nothing delivered no watcher exists to make the call, so it happens here, before this
    // method returns.
    if (*unanswered == 0 && *whenAnswered) (*whenAnswered)();
}

void DesktopNotificationPresenter::removeDelivered(const std::string& identifier) {
    for (auto it = delivered_.begin(); it != delivered_.end();) {
        if (it.value() != identifier) {
            ++it;
            continue;
        }
        auto message =
            QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CloseNotification"));
        message << it.key();
        bus_.asyncCall(message);
        it = delivered_.erase(it);
    }
}

void DesktopNotificationPresenter::actionInvoked(uint notificationId, const QString& actionKey) {
    // Signals from the service are broadcast: only answers to our own notifications count.
    auto found = delivered_.find(notificationId);
    if (found == delivered_.end()) return;
    // Copied, because the handler may call removeDelivered(), which erases the entry this would
    // otherwise refer to.
    const std::string identifier = found.value();
    if (onAnswer_) onAnswer_(identifier, actionKey.toStdString());
}

void DesktopNotificationPresenter::notificationClosed(uint notificationId, uint) {
    // After a close of our own the entry is already gone, and removing an absent id does nothing.
    delivered_.remove(notificationId);
}

} // namespace aerlo
