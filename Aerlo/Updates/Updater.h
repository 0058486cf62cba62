#pragma once

#include "Platform/Notifications.h"
#include "Updates/SoftwareUpdater.h"
#include "Platform/SettingsKey.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

class UserDefaults;

// The app's notification categories and what the user's answers to them do.
namespace updateNotifications {

inline constexpr const char* updateCategory = "AERLO_UPDATE";
inline constexpr const char* fanCheckCategory = "AERLO_FAN_CHECK";
inline constexpr const char* updateNowAction = "UPDATE_NOW";
inline constexpr const char* laterAction = "LATER";
inline constexpr const char* updateRequest = "aerlo-update-available";
// The setting: post the notification when a scheduled check finds an update (on when absent or not a Bool).
inline const SettingsKey notifiesAboutUpdatesKey{"notifiesAboutUpdates"};

struct Action {
    std::string identifier;
    std::string title; // English; the app translates it
};
struct Category {
    std::string identifier;
    std::vector<Action> actions;
};
// Exactly the app's two categories: "AERLO_UPDATE" with "Update Now" and "Later", "AERLO_FAN_CHECK" with none.
std::vector<Category> categories();

bool notifiesAboutUpdates(const UserDefaults& defaults);

// The update-available notification for `version` ("1.1 (46)"), with the texts as given (translated by the
// caller); delivered at once, time-sensitive.
NotificationRequest updateAvailable(const std::string& title, const std::string& body);

enum class Effect { none, openHealth, checkForUpdates };
// What answering a notification of `category` with `action` does. A dismissal never reaches the app on the
// desktop (the service reports it as closing), so every action other than "LATER" counts.
Effect effectOfAnswer(const std::string& category, const std::string& action);

} // namespace updateNotifications

// Drives the software updater for the app: keeps `availableVersion` for the menus and settings, and turns an
// update found by a scheduled check into a notification instead of a window.
class Updater final {
public:
    struct Services {
        SoftwareUpdater& engine;
        UserDefaults& defaults;
        // Whether the desktop lets the app notify.
        std::function<bool()> notificationsAllowed;
        // Posts the update-available notification for the version text.
        std::function<void(const std::string& version)> postUpdateAvailable;
        // Takes the delivered update-available notification off the desktop.
        std::function<void()> removeUpdateAvailable;
    };

    explicit Updater(Services services);

    // "1.1 (46)" while an update is on offer.
    const std::optional<std::string>& availableVersion() const { return availableVersion_; }
    // Told only when `availableVersion` changes.
    std::function<void()> onAvailableVersionChanged;

    SoftwareUpdater& engine() { return services_.engine; }
    bool checksAutomatically() const { return services_.engine.checksAutomatically(); }
    void setChecksAutomatically(bool on) { services_.engine.setChecksAutomatically(on); }

private:
    void setAvailableVersion(std::optional<std::string> version);
    void willShowUpdate(const UpdateItem& item, bool userInitiated);

    Services services_;
    std::optional<std::string> availableVersion_;
};

} // namespace aerlo
