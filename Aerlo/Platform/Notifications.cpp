#include "Platform/Notifications.h"

#include "Platform/AtomicFile.h"
#include "Platform/JsonCoding.h"
#include "Platform/Paths.h"
#include "Platform/StoredFile.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace aerlo {
namespace {

// The app keeps a few reminders pending at most; more comes only from a file that was not its own.
constexpr std::size_t maxPending = 32;
// A pile of requests that fell due together (a long sleep, a file from outside) shows its latest few.
constexpr std::size_t maxShownAtOnce = 3;

bool dueEarlier(const NotificationRequest& a, const NotificationRequest& b) { return *a.due < *b.due; }

// Keeps the `count` latest-due requests, earliest first.
void keepLatest(std::vector<NotificationRequest>& requests, std::size_t count) {
    if (requests.size() <= count) return;
    std::stable_sort(requests.begin(), requests.end(), dueEarlier);
    requests.erase(requests.begin(), requests.end() - std::ptrdiff_t(count));
}

} // namespace

NotificationCenter::NotificationCenter(std::filesystem::path pendingFile, NotificationPresenter& presenter)
    : file_(std::move(pendingFile)), presenter_(presenter) {
    load();
}

std::filesystem::path NotificationCenter::defaultPendingFile() {
    return Paths::applicationSupport() / "pending-notifications.json";
}

void NotificationCenter::load() {
    constexpr std::size_t maxFileBytes = 1 << 20; // a few requests at most
    auto stored = readStoredRecord<std::vector<NotificationRequest>>(file_, maxFileBytes);
    if (!stored) return;
    // The app writes only requests with a due date, one per identifier.
    std::erase_if(*stored, [](const NotificationRequest& request) { return !request.due; });
    pending_ = std::move(*stored);
    const auto count = pending_.size();
    keepLatest(pending_, maxPending);
    if (pending_.size() < count) persist();
}

void NotificationCenter::persist() {
    try {
        saveStoredFile(file_, json::encode(pending_));
        unsaved_ = false;
    } catch (const std::exception& error) {
        // Said once per run of failures.
        if (!unsaved_) std::fprintf(stderr, "Could not save pending notifications: %s\n", error.what());
        unsaved_ = true;
    }
}

void NotificationCenter::saveAgainIfFailed() {
    if (unsaved_) persist();
}

void NotificationCenter::add(NotificationRequest request) {
    if (!request.due) {
        presenter_.show(request);
        return;
    }
    std::erase_if(pending_, [&](const auto& p) { return p.identifier == request.identifier; });
    pending_.push_back(std::move(request));
    keepLatest(pending_, maxPending);
    persist();
}

void NotificationCenter::removePending(const std::string& identifier) {
    if (std::erase_if(pending_, [&](const auto& p) { return p.identifier == identifier; }) > 0) persist();
}

void NotificationCenter::removeAllPending() {
    if (pending_.empty()) return;
    pending_.clear();
    persist();
}

void NotificationCenter::deliverDue(Date now) {
    std::vector<NotificationRequest> due;
    std::erase_if(pending_, [&](const auto& p) {
        if (*p.due > now) return false;
        due.push_back(p);
        return true;
    });
    if (due.empty()) return;
    // Forget them first: a crash while showing must not show them again at every start.
    persist();
    keepLatest(due, maxShownAtOnce);
    for (const auto& request : due) presenter_.show(request);
}

std::optional<Date> NotificationCenter::nextDue() const {
    std::optional<Date> next;
    for (const auto& request : pending_)
        if (!next || *request.due < *next) next = request.due;
    return next;
}

} // namespace aerlo
