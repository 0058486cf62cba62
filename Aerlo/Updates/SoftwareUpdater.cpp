/*
 * Runs an update session from the feed check to a verified package on disk. A check leads to
 * feedArrived, which keeps the newest update in update_; installUpdate fetches that item, and
 * packageArrived verifies, saves and reveals it. Both requests go through guarded, whose
 * generation counter lets only the latest answer in, and finishSession raises the same counter to
 * drop whatever is still under way. Phase changes go through setPhase, which notifies onChange, so
 * data belonging to a phase is stored before the call.
 */
#include "Updates/SoftwareUpdater.h"

#include "Platform/UserDefaults.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace aerlo {

namespace {

// Writes the verified bytes beside their final name and renames them in, so no half-written package ever
// carries it; the file is readable and never executable.
std::optional<std::filesystem::path> savePackage(const std::filesystem::path& folder, const std::string& name,
                                                 const std::string& bytes) {
    std::error_code error;
    // An error here is not examined on its own: without the folder the stream below cannot open,
    // and the function returns none.
    std::filesystem::create_directories(folder, error);
    std::filesystem::path target = folder / name;
    // Existing files are never replaced: if "notes.zip" is taken, "notes-2.zip" is tried, then
    // "notes-3.zip".
    for (int n = 2; std::filesystem::exists(target, error); ++n) {
        const auto stem = std::filesystem::path(name).stem().string();
        target = folder / (stem + "-" + std::to_string(n) + std::filesystem::path(name).extension().string());
    }
    // The partial file sits in the same folder as the target, so the rename does not have to cross
    // file systems.
    const auto partial = folder / ("." + target.filename().string() + ".partial");
    {
        // The enclosing block closes the stream before the permissions are set and the file is
        // renamed. A failed open, write or flush shows in the stream's state after the flush.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.flush();
        if (!out) {
            std::filesystem::remove(partial, error);
            return std::nullopt;
        }
    }
    using std::filesystem::perms;
    std::filesystem::permissions(partial, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read,
                                 error);
    std::filesystem::rename(partial, target, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return std::nullopt;
    }
    return target;
}

// Why an exchange gave no usable answer: what the server said, or that it said nothing.
SoftwareUpdater::Failure exchangeFailure(const HttpFetchResult& result) {
    using Outcome = HttpFetchResult::Outcome;
    // Callers ask only when the outcome is not a response or the status is not 200, so a response
    // here means an unwanted status.
    switch (result.outcome) {
    case Outcome::response: return SoftwareUpdater::Failure::status;
    case Outcome::timedOut: return SoftwareUpdater::Failure::noAnswer;
    case Outcome::tooLarge: return SoftwareUpdater::Failure::tooLarge;
    case Outcome::failed: break;
    }
    return SoftwareUpdater::Failure::connection;
}

} // namespace

SoftwareUpdater::SoftwareUpdater(Services services) : services_(std::move(services)) {}

SoftwareUpdater::~SoftwareUpdater() = default;

bool SoftwareUpdater::checksAutomatically() const {
    return services_.defaults.boolean(checksAutomaticallyKey).value_or(true);
}

void SoftwareUpdater::setChecksAutomatically(bool on) { services_.defaults.set(checksAutomaticallyKey, on); }

// The defaults clear the reason and the status, so a phase set without them leaves no trace of an
// earlier failure.
void SoftwareUpdater::setPhase(Phase phase, Failure failure, int status) {
    phase_ = phase;
    failure_ = failure;
    failedStatus_ = status;
    if (onChange) onChange();
}

// The generation is raised when the callback is made, not when it runs, so preparing a new request
// already invalidates the one before. The weak pointer is tested first because the generation can
// be read only while the updater exists.
std::function<void(HttpFetchResult)> SoftwareUpdater::guarded(std::function<void(const HttpFetchResult&)> then) {
    return [alive = std::weak_ptr<bool>(alive_), generation = ++generation_, this,
            then = std::move(then)](HttpFetchResult result) {
        if (alive.lock() && generation == generation_) then(result);
    };
}

void SoftwareUpdater::checkForUpdates() { check(true); }

void SoftwareUpdater::checkInBackground() { check(false); }

void SoftwareUpdater::check(bool userInitiated) {
    if (userInitiated && !showsWindow_) {
        showsWindow_ = true;
        // The window opens on what the session already holds: the update a scheduled check found, or the
        // download under way.
        if (update_ && delegate.userAttended) delegate.userAttended();
    }
    // With an update held or a check running, no new request is made; listeners are only told, as
    // the window may just have opened. This also protects a download, whose answer would be
    // dropped if another check raised the generation.
    if (update_ || phase_ == Phase::checking) {
        if (onChange) onChange();
        return;
    }
    setPhase(Phase::checking);
    services_.http.get(services_.feedUrl, {feedTimeout, maxFeedBytes},
                       guarded([this, userInitiated](const HttpFetchResult& result) {
                           // The window's visibility is read when the answer arrives, so a
                           // scheduled check reports its result like a requested one if the user
                           // opened the window meanwhile.
                           feedArrived(userInitiated || showsWindow_, result);
                       }));
}

void SoftwareUpdater::feedArrived(bool userInitiated, const HttpFetchResult& result) {
    // A scheduled check that fails says nothing: the next one tries again.
    const auto fail = [&](Failure failure) {
        if (userInitiated) setPhase(Phase::failed, failure, failure == Failure::status ? result.status : 0);
        else setPhase(Phase::idle);
    };
    if (result.outcome != HttpFetchResult::Outcome::response || result.status != 200) {
        fail(exchangeFailure(result));
        return;
    }
    std::optional<UpdateItem> newest;
    try {
        newest = newestUpdate(readSignedFeed(result.body, services_.publicKey), services_.runningBuild);
    } catch (const UpdateFeedError& error) {
        fail(error.kind == UpdateFeedError::Kind::badSignature ? Failure::signature : Failure::feed);
        return;
    }
    if (!newest) {
        setPhase(userInitiated ? Phase::upToDate : Phase::idle);
        if (delegate.sessionFinished) delegate.sessionFinished();
        return;
    }
    // Stored before the phase changes, so a listener told of Phase::available can already read
    // update().
    update_ = newest;
    setPhase(Phase::available);
    if (delegate.willShowUpdate) delegate.willShowUpdate(*newest, userInitiated);
}

void SoftwareUpdater::installUpdate() {
    // A failed phase passes this test while the update is still held, so a download can be tried
    // again without another check.
    if (!update_ || phase_ == Phase::downloading || phase_ == Phase::ready) return;
    // A copy, because the session may end and reset update_ while the download, or a listener
    // called by setPhase, is running.
    const UpdateItem item = *update_;
    setPhase(Phase::downloading);
    // The smaller bound wins: a signed length of 5,000,000 bytes caps the answer at that, and one
    // above 1 GiB is capped at 1 GiB.
    const std::size_t cap = std::size_t(std::min(item.length, maxPackageBytes));
    services_.http.get(item.url, {downloadTimeout, cap},
                       guarded([this, item](const HttpFetchResult& result) { packageArrived(item, result); }));
}

void SoftwareUpdater::packageArrived(const UpdateItem& item, const HttpFetchResult& result) {
    if (result.outcome != HttpFetchResult::Outcome::response || result.status != 200) {
        // Longer than its signed length: not the package announced. A connection lost or refused (the package
        // may come from another server than the feed) is a download that failed.
        Failure failure = exchangeFailure(result);
        if (failure == Failure::tooLarge) failure = Failure::package;
        else if (failure == Failure::connection) failure = Failure::download;
        setPhase(Phase::failed, failure, failure == Failure::status ? result.status : 0);
        return;
    }
    // The feed's signed length and the package's own signature, before anything is written.
    if (result.body.size() != item.length || !isSignedBy(result.body, item.signature, services_.publicKey)) {
        setPhase(Phase::failed, result.body.size() != item.length ? Failure::package : Failure::signature);
        return;
    }
    package_ = savePackage(services_.downloadFolder, packageFileName(item), result.body);
    if (!package_) {
        setPhase(Phase::failed, Failure::saving);
        return;
    }
    // Listeners hear of the ready phase before the package is revealed. If one of them ends the
    // session, package_ is empty again and revealPackage does nothing.
    setPhase(Phase::ready);
    revealPackage();
}

void SoftwareUpdater::revealPackage() {
    if (package_ && services_.revealPackage) services_.revealPackage(*package_);
}

void SoftwareUpdater::closeWindow() {
    // Cleared first, so the onChange sent by finishSession already finds the window closed.
    showsWindow_ = false;
    finishSession();
}

void SoftwareUpdater::finishSession() {
    ++generation_; // a check or download under way ends with the session
    // Remembered before the reset, so the delegate hears of the end only if an update was on
    // offer, and after the state is back to idle.
    const bool hadUpdate = update_.has_value();
    update_.reset();
    package_.reset();
    setPhase(Phase::idle);
    if (hadUpdate && delegate.sessionFinished) delegate.sessionFinished();
}

} // namespace aerlo
