#include "Widgets/ActivityFiles.h"

#include "Platform/AtomicFile.h"
#include "Platform/Paths.h"
#include "Platform/Uuid.h"

#include <algorithm>
#include <system_error>

namespace aerlo {
namespace fs = std::filesystem;

namespace {

// Far above any activity (40 trace points, 13 levels), far below what would hurt to read.
constexpr std::size_t maxFileSize = 256 * 1024;

// The ids of the files in `folder` that may be activities: "<UUID>.json".
std::vector<std::string> fileIds(const fs::path& folder) {
    std::vector<std::string> ids;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& path = it->path();
        if (path.extension() == ".json" && Uuid::parse(path.stem().string())) ids.push_back(path.stem().string());
    }
    return ids;
}

std::optional<ActivityFile> readActivity(const fs::path& path) {
    try {
        auto file = json::tryDecode<ActivityFile>(json::parseOrDiscarded(readRegularFile(path, maxFileSize)));
        if (file && file->id == path.stem().string()) return file;
    } catch (const std::exception&) {
        // Gone or unreadable: no activity.
    }
    return std::nullopt;
}

} // namespace

namespace activityFiles {

fs::path folder() { return Paths::appGroupContainer() / "LiveActivities"; }

std::vector<ActivityFile> shown(const fs::path& folder, Date now) {
    std::vector<ActivityFile> files;
    for (const auto& id : fileIds(folder)) {
        auto file = readActivity(folder / (id + ".json"));
        if (file && !(file->dismissAt && now >= *file->dismissAt)) files.push_back(std::move(*file));
    }
    std::sort(files.begin(), files.end(), [](const ActivityFile& a, const ActivityFile& b) {
        return a.started < b.started || (a.started == b.started && a.id < b.id);
    });
    return files;
}

} // namespace activityFiles

FileActivityBackend::FileActivityBackend(fs::path folder, std::function<void()> changed, std::function<Date()> now)
    : folder_(std::move(folder)), changed_(std::move(changed)), now_(std::move(now)) {}

fs::path FileActivityBackend::fileOf(const std::string& id) const { return folder_ / (id + ".json"); }

bool FileActivityBackend::write(const ActivityFile& file) {
    try {
        writeFileAtomically(fileOf(file.id), json::encode(file));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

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
    if (changed_) changed_();
    return file.id;
}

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
                removed = fs::remove(fileOf(id), error) || removed;
                known_.erase(id);
                continue;
            }
            ids.push_back(id);
        }
    }
    if (removed && changed_) changed_();
    return ids;
}

} // namespace aerlo
