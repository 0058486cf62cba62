#pragma once

#include "Platform/Clock.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// A local notification for the user. Requests with a due date wait in the notification centre; the rest
// are shown at once.
struct NotificationRequest {
    std::string identifier;
    std::string categoryIdentifier; // chooses the actions the notification offers
    std::string title;
    std::string body;
    bool playsSound = true;
    std::optional<Date> due;
    // Lets the notification through while the desktop holds others back. Not stored: only notifications
    // shown at once are time-sensitive.
    bool timeSensitive = false;

    bool operator==(const NotificationRequest&) const = default;

    template <class C> friend void describe(C& c, NotificationRequest& v) {
        c("identifier", v.identifier);
        c("categoryIdentifier", v.categoryIdentifier);
        c("title", v.title);
        c("body", v.body);
        c("playsSound", v.playsSound);
        c("due", v.due);
    }
};

// Puts a notification on the desktop now (the desktop's notification service).
class NotificationPresenter {
public:
    virtual ~NotificationPresenter() = default;
    virtual void show(const NotificationRequest& request) = 0;
};

// The app's pending notifications. The desktop cannot schedule a notification for later, so requests with
// a due date are kept in a file and shown by `deliverDue`: when they fall due while the app runs, or at the
// next start when they fell due while it was not running. One request per identifier, as a newer request
// replaces an older one with the same identifier; a bounded number, the latest-due kept. Used from the main
// thread only.
class NotificationCenter {
public:
    NotificationCenter(std::filesystem::path pendingFile, NotificationPresenter& presenter);
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    // <Application Support>/pending-notifications.json
    static std::filesystem::path defaultPendingFile();

    // Keeps a request with a due date pending; shows one without a due date now.
    void add(NotificationRequest request);
    void removePending(const std::string& identifier);
    void removeAllPending();
    const std::vector<NotificationRequest>& pending() const { return pending_; }

    // Forgets every pending request due at or before `now` and shows them, or the latest few of a pile.
    void deliverDue(Date now);
    // When the next pending request falls due, for the caller's timer.
    std::optional<Date> nextDue() const;
    // Writes the pending requests again when the last write failed (a full or read-only disk); the app calls it
    // on its own beat, so the file catches up once it can.
    void saveAgainIfFailed();

private:
    void load();
    void persist();

    std::filesystem::path file_;
    NotificationPresenter& presenter_;
    std::vector<NotificationRequest> pending_;
    bool unsaved_ = false;
};

} // namespace aerlo
