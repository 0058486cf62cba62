#pragma once

#include "Platform/HttpFetch.h"
#include "Updates/UpdateFeed.h"
#include "Platform/SettingsKey.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace aerlo {

class UserDefaults;

// The app's software updater: it reads the signed feed, tells its delegate about a newer version, and on the
// user's word downloads the package, checks its length and signature and only then puts it in the download
// folder and hands it to the desktop (its file manager). Nothing unverified is written where the user would
// open it, and nothing is ever run.
//
// A session starts with a check and lasts until the user closes the updater's window or a check finds
// nothing; `phase` is what that window shows. A check the user started shows the window; a scheduled one that
// finds an update leaves it to the delegate (the app's notification). Confined to the fetcher's thread.
class SoftwareUpdater final {
public:
    static constexpr double checkInterval = 14400; // s between scheduled checks
    static constexpr double feedTimeout = 30;
    static constexpr std::size_t maxFeedBytes = 1 << 20;
    static constexpr double downloadTimeout = 900;
    static constexpr std::uint64_t maxPackageBytes = 1ull << 30;
    // The updater's own setting: whether it checks by itself.
    static inline const SettingsKey checksAutomaticallyKey{"updaterChecksAutomatically"};

    enum class Phase { idle, checking, upToDate, available, downloading, ready, failed };
    enum class Failure {
        none,
        connection, // the feed: no connection, a TLS or host error, a refused address or redirect
        noAnswer,   // the server did not answer within the deadline
        status,     // the server answered with another status than 200 (`failedStatus`)
        tooLarge,   // the feed is larger than any real one
        feed,
        signature,
        download,   // the package: the connection failed, was lost or refused
        package,
        saving,
    };

    struct Services {
        HttpFetcher& http;
        UserDefaults& defaults;
        std::string feedUrl;
        UpdatePublicKey publicKey;
        std::int64_t runningBuild = 0;
        // Where a verified package goes (the user's download folder).
        std::filesystem::path downloadFolder;
        // Shows a verified package on the desktop.
        std::function<void(const std::filesystem::path&)> revealPackage;
    };

    // What the updater tells the app, in the roles of a delegate.
    struct Delegate {
        // An update is about to be shown: by the updater's window when the user started the check, otherwise
        // left to the app.
        std::function<void(const UpdateItem&, bool userInitiated)> willShowUpdate;
        // The user opened the updater's window on the update.
        std::function<void()> userAttended;
        // The session ends: no update is on offer any more.
        std::function<void()> sessionFinished;
    };

    explicit SoftwareUpdater(Services services);
    ~SoftwareUpdater();

    Delegate delegate;
    // Told after every change of the window's state (phase, progress, visibility).
    std::function<void()> onChange;

    Phase phase() const { return phase_; }
    Failure failure() const { return failure_; }
    // The server's status, for Failure::status.
    int failedStatus() const { return failedStatus_; }
    // The update on offer in this session.
    const std::optional<UpdateItem>& update() const { return update_; }
    // The verified package, once ready.
    const std::optional<std::filesystem::path>& package() const { return package_; }
    // Whether the updater's window is up.
    bool showsWindow() const { return showsWindow_; }

    bool checksAutomatically() const;
    void setChecksAutomatically(bool on);

    // A check the user asked for: shows the window with its outcome (or the update already found).
    void checkForUpdates();
    // A scheduled check: shows nothing itself.
    void checkInBackground();
    // The window's "Install Update": download, verify, hand over.
    void installUpdate();
    // Shows the verified package again.
    void revealPackage();
    // The window closes: the session ends.
    void closeWindow();

private:
    void check(bool userInitiated);
    void feedArrived(bool userInitiated, const HttpFetchResult& result);
    void packageArrived(const UpdateItem& item, const HttpFetchResult& result);
    void setPhase(Phase phase, Failure failure = Failure::none, int status = 0);
    void finishSession();
    // Runs `then` with the answer only while this updater lives and no newer request superseded it.
    std::function<void(HttpFetchResult)> guarded(std::function<void(const HttpFetchResult&)> then);

    Services services_;
    Phase phase_ = Phase::idle;
    Failure failure_ = Failure::none;
    int failedStatus_ = 0;
    std::optional<UpdateItem> update_;
    std::optional<std::filesystem::path> package_;
    bool showsWindow_ = false;
    std::uint64_t generation_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace aerlo
