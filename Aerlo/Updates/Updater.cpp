/*
 * Connects the update engine to the desktop's notifications and to the version text shown in the
 * app. The constructor installs three callbacks on the engine's delegate: a found update sets the
 * version and may post a notification, attention from the user withdraws the notification, and the
 * end of a session clears both. The free functions define the notification's categories, its
 * contents and what an answer to it leads to.
 */
#include "Updates/Updater.h"

#include "Platform/UserDefaults.h"

namespace aerlo {

namespace updateNotifications {

std::vector<Category> categories() {
    return {{updateCategory, {{updateNowAction, "Update Now"}, {laterAction, "Later"}}}, {fanCheckCategory, {}}};
}

bool notifiesAboutUpdates(const UserDefaults& defaults) {
    return defaults.boolean(notifiesAboutUpdatesKey).value_or(true);
}

NotificationRequest updateAvailable(const std::string& title, const std::string& body) {
    NotificationRequest request;
    request.identifier = updateRequest;
    request.categoryIdentifier = updateCategory;
    request.title = title;
    request.body = body;
    request.playsSound = true;
    request.timeSensitive = true;
    return request;
}

Effect effectOfAnswer(const std::string& category, const std::string& action) {
    if (category == fanCheckCategory) return Effect::openHealth;
    if (category == updateCategory && action != laterAction) return Effect::checkForUpdates;
    return Effect::none;
}

} // namespace updateNotifications

Updater::Updater(Services services) : services_(std::move(services)) {
    auto& delegate = services_.engine.delegate;
    // The callbacks hold `this`, so the updater must stay at its address for as long as the engine
    // may call them.
    delegate.willShowUpdate = [this](const UpdateItem& item, bool userInitiated) { willShowUpdate(item, userInitiated); };
    // Only the notification goes; the version stays on offer until the session finishes.
    delegate.userAttended = [this] {
        if (services_.removeUpdateAvailable) services_.removeUpdateAvailable();
    };
    delegate.sessionFinished = [this] {
        setAvailableVersion(std::nullopt);
        if (services_.removeUpdateAvailable) services_.removeUpdateAvailable();
    };
}

void Updater::setAvailableVersion(std::optional<std::string> version) {
    if (version == availableVersion_) return;
    // Stored before the callback runs, so a listener that reads availableVersion() sees the new
    // value.
    availableVersion_ = std::move(version);
    if (onAvailableVersionChanged) onAvailableVersionChanged();
}

void Updater::willShowUpdate(const UpdateItem& item, bool userInitiated) {
    // Comes before the early returns, so the version is on offer even when no notification is
    // posted.
    setAvailableVersion(item.displayText());
    // The user who asked sees the updater's window; a scheduled find is a gentle reminder instead.
    if (userInitiated || !updateNotifications::notifiesAboutUpdates(services_.defaults)) return;
    if (!services_.notificationsAllowed || !services_.notificationsAllowed()) return;
    if (services_.postUpdateAvailable) services_.postUpdateAvailable(*availableVersion_);
}

} // namespace aerlo
