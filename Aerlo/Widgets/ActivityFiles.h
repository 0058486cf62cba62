#pragma once

// Live activities on this desktop: each activity is one JSON file in the app-group folder's "LiveActivities",
// named by its id and replaced atomically on every change, so the widget host never reads half a file. After
// each change the app sends "Changed" on the session bus, on which the widget host reads the folder again.

#include "Platform/Clock.h"
#include "Widgets/ActivityBackend.h"

#include <filesystem>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

namespace activityBus {
inline constexpr const char* path = "/com/mellorin/aerlo/LiveActivities";
inline constexpr const char* interface = "com.mellorin.aerlo.LiveActivities";
inline constexpr const char* changed = "Changed";
} // namespace activityBus

// One activity as its file holds it. `dismissAt` is set once the activity has ended with its final content
// kept on screen; the file goes at that moment.
struct ActivityFile {
    std::string id;
    AerloActivityAttributes attributes;
    ActivityContent content;
    Date started;
    std::optional<Date> dismissAt;

    bool operator==(const ActivityFile&) const = default;
    template <class C> friend void describe(C& c, ActivityFile& v) {
        c("id", v.id);
        c("attributes", v.attributes);
        c("content", v.content);
        c("started", v.started);
        c("dismissAt", v.dismissAt);
    }

    // Whether the system marks the content as stale at `now`: past its stale date while still running.
    bool isStale(Date now) const { return !dismissAt && content.staleDate && now > *content.staleDate; }
};

// Cuts an activity read from outside to what the app ever writes and a Mac can have: at most 64 benchmark
// steps, 8 workload symbols and 8 bars, the last 40 trace and 20 gauge readings, 3 fans, 13 noise levels and
// 2 passes, every text to 256 bytes; the extra elements are dropped. A file holds far more in its size, and
// each element is something to lay out.
void keepWithinLimits(AerloActivityAttributes& attributes, AerloActivityAttributes::ContentState& state);

namespace activityFiles {

// <app-group container>/LiveActivities
std::filesystem::path folder();
// The most activities shown at once, the newest.
inline constexpr std::size_t maxShown = 4;

} // namespace activityFiles

// The widget host's reading of the folder. A file is read again only when it changed since the last reading
// (another file, size or modification time), so a burst of "Changed" costs a look at the folder and no more.
class ActivityFolderReader {
public:
    explicit ActivityFolderReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The activities shown at `now`, oldest first: every file that reads, less those whose dismissal has come,
    // each cut to what an activity can hold (keepWithinLimits), and of those the newest `maxShown`. A file that
    // does not read (or is larger than any activity) is passed over.
    std::vector<ActivityFile> shown(Date now);
    // How many files were read (decoded) so far.
    std::size_t filesRead() const { return filesRead_; }

private:
    struct Entry {
        struct Stamp {
            std::uintmax_t device = 0, inode = 0, size = 0;
            std::int64_t modified = 0, changed = 0; // nanoseconds
            bool operator==(const Stamp&) const = default;
        } stamp;
        std::optional<ActivityFile> file;
    };

    std::filesystem::path folder_;
    std::map<std::string, Entry> entries_;
    std::size_t filesRead_ = 0;
};

// The app's backend: activities as files in `folder`, `changed` called after every change of a file.
class FileActivityBackend final : public ActivityBackend {
public:
    FileActivityBackend(std::filesystem::path folder, std::function<void()> changed,
                        std::function<Date()> now = [] { return Date::now(); });

    bool areActivitiesEnabled() override { return true; }
    std::string request(const AerloActivityAttributes& attributes, const ActivityContent& content) override;
    ActivityState state(const std::string& id) override;
    void update(const std::string& id, const ActivityContent& content) override;
    void end(const std::string& id, const std::optional<ActivityContent>& finalContent,
             std::optional<Date> dismissAfter) override;
    // Files whose dismissal has come are removed on the way, as the system would take the cards away.
    std::vector<std::string> activities() override;

private:
    std::filesystem::path fileOf(const std::string& id) const;
    // Writes the file; false when it could not be written.
    bool write(const ActivityFile& file);

    std::filesystem::path folder_;
    std::function<void()> changed_;
    std::function<Date()> now_;
    std::mutex mutex_;
    // The activities this run started and has not removed.
    std::map<std::string, ActivityFile> known_;
};

} // namespace aerlo
