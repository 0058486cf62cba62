/*
 * Keeps live activities as one JSON file each, with a writing side for the app and a reading side
 * for the widget host. FileActivityBackend changes its map and the files, then calls `changed_`;
 * ActivityFolderReader lists the folder and decodes only files whose stamp differs from the last
 * time. Both sides read through readActivity, which checks the id and cuts the content to its
 * limits. The backend's map is shared between threads under `mutex_`, which is released before
 * `changed_` is called.
 */
#include "Widgets/ActivityFiles.h"

#include "Platform/AtomicFile.h"
#include "Platform/Paths.h"
#include "Platform/Utf8.h"
#include "Platform/Uuid.h"

#include <algorithm>
#include <sys/stat.h>
#include <system_error>

namespace aerlo {
namespace fs = std::filesystem;

namespace {

// Far above any activity (40 trace points, 13 levels), far below what would hurt to read.
constexpr std::size_t maxFileSize = 256 * 1024;

// Visits every field the same way and cuts each list and text to its limit.
class Limiter {
public:
    // Called by `describe` for each field; `limit` calls `describe` again for nested types, so the
    // whole tree is walked.
    template <class T> void operator()(std::string_view key, T& value) { limit(key, value); }

private:
    struct Limit {
        std::string_view key;
        std::size_t most;
        bool keepsNewest; // a series, oldest first: its end is kept
    };
    static constexpr std::size_t textBytes = 256;
    static constexpr Limit limits[] = {{"setups", 64, false}, {"symbols", 8, false}, {"bars", 8, false},
                                       {"trace", 40, true},   {"recent", 20, true},  {"fans", 3, false},
                                       {"levels", 13, false}, {"passes", 2, false}};
    static constexpr Limit otherList{"", 64, false};

    static const Limit& limitOf(std::string_view key) {
        for (const auto& limit : limits)
            if (limit.key == key) return limit;
        return otherList;
    }

    // The order of the branches matters: strings, optionals and vectors are classes too and must
    // be caught before the general class branch. Numbers and other plain values match no branch
    // and stay as they are.
    template <class T> void limit(std::string_view key, T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            // A string under "setups" gets that key's limit of 64 bytes instead of the usual 256.
            const std::size_t most = key == "setups" ? limitOf(key).most : textBytes;
            if (value.size() > most) value = validUtf8(value, most);
        } else if constexpr (json::detail::IsOptional<T>::value) {
            if (value) limit(key, *value);
        } else if constexpr (json::detail::IsVector<T>::value) {
            const auto& most = limitOf(key);
            if (value.size() > most.most) {
                // Of 45 "trace" points the first 5 go and the newest 40 stay; of 12 "bars" the
                // first 8 stay. Cutting comes before the loop below, so dropped elements are not
                // visited.
                if (most.keepsNewest) value.erase(value.begin(), value.end() - std::ptrdiff_t(most.most));
                else value.resize(most.most);
            }
            for (auto& element : value) limit(key, element);
        } else if constexpr (std::is_class_v<T>) {
            describe(*this, value);
        }
    }
};

// The ids of the files in `folder` that may be activities: "<UUID>.json".
std::vector<std::string> fileIds(const fs::path& folder) {
    std::vector<std::string> ids;
    std::error_code error;
    // A folder that is missing or can't be opened sets `error` and gives an empty list; an error
    // on the way ends the loop with the ids found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (path.extension() == ".json" && Uuid::parse(path.stem().string())) ids.push_back(path.stem().string());
    }
    return ids;
}

std::optional<ActivityFile> readActivity(const fs::path& path) {
    try {
        auto file = json::tryDecode<ActivityFile>(json::parseOrDiscarded(readRegularFile(path, maxFileSize)));
        // The id inside must equal the file's name, so a copy under another name doesn't count as
        // a second activity.
        if (file && file->id == path.stem().string()) {
            keepWithinLimits(file->attributes, file->content.state);
            return file;
        }
    } catch (const std::exception&) {
        // Gone or unreadable: no activity.
    }
    return std::nullopt;
}

} // namespace

void keepWithinLimits(AerloActivityAttributes& attributes, AerloActivityAttributes::ContentState& state) {
    Limiter limiter;
    describe(limiter, attributes);
    describe(limiter, state);
    // Must follow the cutting, which may have shortened `setups`: with 64 left, an index of 70
    // becomes 64. The size itself is allowed, one past the last element.
    if (state.benchmark)
        state.benchmark->index = std::clamp(state.benchmark->index, 0, int(state.benchmark->setups.size()));
}

namespace activityFiles {

fs::path folder() { return Paths::appGroupContainer() / "LiveActivities"; }

} // namespace activityFiles

// Builds a new map from the present listing, moving unchanged entries over, so entries of vanished
// files drop out when it replaces the old one.
std::vector<ActivityFile> ActivityFolderReader::shown(Date now) {
    std::map<std::string, Entry> seen;
    for (const auto& id : fileIds(folder_)) {
        const fs::path path = folder_ / (id + ".json");
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) continue;
        // Taken before the file is read: if the file is replaced in between, the older stamp is
        // stored, and the next call sees a difference and reads again.
        const Entry::Stamp stamp{std::uintmax_t(info.st_dev), std::uintmax_t(info.st_ino), std::uintmax_t(info.st_size),
                                 std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
                                 std::int64_t(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec};
        auto known = entries_.find(id);
        if (known != entries_.end() && known->second.stamp == stamp) {
            seen.emplace(id, std::move(known->second));
            continue;
        }
        ++filesRead_;
        // A file that failed to read is remembered as well, without an activity, and not tried
        // again until its stamp changes.
        seen.emplace(id, Entry{stamp, readActivity(path)});
    }
    entries_ = std::move(seen);

    std::vector<ActivityFile> files;
    for (const auto& [id, entry] : entries_)
        if (entry.file && !(entry.file->dismissAt && now >= *entry.file->dismissAt)) files.push_back(*entry.file);
    std::sort(files.begin(), files.end(), [](const ActivityFile& a, const ActivityFile& b) {
        return a.started < b.started || (a.started == b.started && a.id < b.id);
    });
    // The list is oldest first, so the surplus goes from the front: of 6 activities the first 2
    // are dropped.
    if (files.size() > activityFiles::maxShown)
        files.erase(files.begin(), files.end() - std::ptrdiff_t(activityFiles::maxShown));
    return files;
}

FileActivityBackend::FileActivityBackend(fs::path folder, std::function<void()> changed, std::function<Date()> now)
    : folder_(std::move(folder)), changed_(std::move(changed)), now_(std::move(now)) {}

// Puts the id into the path unchecked; ids reaching it come from `known_`, a new UUID or a folder
// listing, or were parsed by `end`.
fs::path FileActivityBackend::fileOf(const std::string& id) const { return folder_ / (id + ".json"); }

bool FileActivityBackend::write(const ActivityFile& file) {
    try {
        writeFileAtomically(fileOf(file.id), json::encode(file));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The file is written before the activity enters `known_`, so a refused request leaves no entry
// behind.
std::string FileActivityBackend::request(const AerloActivityAttributes& attributes, const ActivityContent& content) {
    ActivityFile file{Uuid::random().text(), attributes, content, now_(), std::nullopt};
    try {
        writeFileAtomically(fileOf(file.id), json::encode(file));
    } catch (const std::exception& error) {
        throw ActivityRequestError(error.what());
    }
    {
        const std::lock_guard lock(mutex_);
        known_[file.id] = file;
    }
    // Called without the lock, because `mutex_` is not recursive and a callback that uses the
    // backend would otherwise deadlock.
    if (changed_) changed_();
    return file.id;
}

// Looks only in `known_`, so a running activity of an earlier run is reported as ended even while
// its file exists.
ActivityState FileActivityBackend::state(const std::string& id) {
    const std::lock_guard lock(mutex_);
    const auto found = known_.find(id);
    if (found == known_.end() || found->second.dismissAt) return ActivityState::ended;
    // Taken away from outside: as ended as an activity the system ended.
    std::error_code error;
    if (!fs::exists(fileOf(id), error)) {
        known_.erase(found);
        return ActivityState::ended;
    }
    return found->second.isStale(now_()) ? ActivityState::stale : ActivityState::active;
}

// Writing under the lock keeps the files in the same order as the changes to `known_` when several
// threads update.
void FileActivityBackend::update(const std::string& id, const ActivityContent& content) {
    {
        const std::lock_guard lock(mutex_);
        const auto found = known_.find(id);
        if (found == known_.end() || found->second.dismissAt) return;
        found->second.content = content;
        if (!write(found->second)) return;
    }
    if (changed_) changed_();
}

// With a date the activity is taken from `known_` or, for one of an earlier run, from its file,
// and written back with `dismissAt` set. Without a date, or when no such activity can be read, the
// file is removed and `finalContent` goes unused.
void FileActivityBackend::end(const std::string& id, const std::optional<ActivityContent>& finalContent,
                              std::optional<Date> dismissAfter) {
    if (!Uuid::parse(id)) return;
    {
        const std::lock_guard lock(mutex_);
        std::optional<ActivityFile> kept;
        if (dismissAfter) {
            const auto found = known_.find(id);
            kept = found != known_.end() ? std::optional(found->second) : readActivity(fileOf(id));
        }
        known_.erase(id);
        if (kept) {
            if (finalContent) kept->content = *finalContent;
            kept->dismissAt = dismissAfter;
            known_[id] = *kept;
            if (!write(*kept)) return;
        } else {
            std::error_code error;
            if (!fs::remove(fileOf(id), error)) return;
        }
    }
    if (changed_) changed_();
}

std::vector<std::string> FileActivityBackend::activities() {
    const Date now = now_();
    std::vector<std::string> ids;
    bool removed = false;
    {
        const std::lock_guard lock(mutex_);
        for (const auto& id : fileIds(folder_)) {
            const auto file = readActivity(fileOf(id));
            if (file && file->dismissAt && now >= *file->dismissAt) {
                std::error_code error;
                // `fs::remove` stands on the left so that it runs for each expired file; with
                // `removed` first, the short circuit would skip it after the first success.
                removed = fs::remove(fileOf(id), error) || removed;
                known_.erase(id);
                continue;
            }
            // Files that can't be read are listed too, as are ended activities still waiting for
            // their dismissal.
            ids.push_back(id);
        }
    }
    if (removed && changed_) changed_();
    return ids;
}

} // namespace aerlo
