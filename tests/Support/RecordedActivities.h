#pragma once

// The app's live-activity backend (one file per activity in the app group) for a model under test, keeping every
// state the widget host would read after each change, in order. A spread of the series can be saved in the form
// the pictures test draws from ({"name", "attributes", "state"} per entry).
//
//     RecordedActivities recorded;            // after the test's home is in place
//     services.activityBackend = recorded.backend();
//     ... recorded.series() ...

#include "Platform/JsonCoding.h"
#include "Widgets/ActivityFiles.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace aerlo::testing {

class RecordedActivities {
public:
    RecordedActivities()
        : folder_(activityFiles::folder()),
          backend_(std::make_shared<FileActivityBackend>(folder_, [this] { record(); })) {}

    std::shared_ptr<ActivityBackend> backend() const { return backend_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::vector<ActivityFile> shown() const { return ActivityFolderReader(folder_).shown(Date::now()); }

    // Every state read after a change that differs from the one before it of the same activity.
    std::vector<ActivityFile> series() const {
        std::lock_guard lock(mutex_);
        std::vector<ActivityFile> files;
        for (const auto& entry : series_) files.push_back(entry.file);
        return files;
    }

    // One line per state: seconds since the first, phase, headline, compact text, progress and value.
    std::string summary() const {
        std::lock_guard lock(mutex_);
        std::string lines;
        for (const auto& [at, file] : series_) {
            const auto& state = file.content.state;
            char line[320];
            std::snprintf(line, sizeof line, "%6.0f s  %-8s %-40s %-6s %5.2f  %s%s\n",
                          series_.empty() ? 0.0 : at.secondsSince(series_.front().at),
                          json::encode(state.phase).c_str(), state.headline.c_str(), state.compact.c_str(),
                          state.progress.value_or(-1), state.value.value_or("").c_str(),
                          file.dismissAt ? "  (ended)" : "");
            lines += line;
        }
        return lines;
    }

    // At most `count` states of the series, spread evenly with the first and the last among them, as golden
    // states named "<prefix>-01", "<prefix>-02", ….
    void save(const std::filesystem::path& file, const std::string& prefix, std::size_t count) const {
        const auto all = series();
        nlohmann::json entries = nlohmann::json::array();
        const std::size_t kept = std::min(count, all.size());
        for (std::size_t i = 0; i < kept; ++i) {
            const auto& state = all[kept == 1 ? all.size() - 1 : i * (all.size() - 1) / (kept - 1)];
            const std::string number = std::to_string(i + 1);
            entries.push_back({{"name", prefix + (number.size() < 2 ? "-0" : "-") + number},
                               {"attributes", nlohmann::json::parse(json::encode(state.attributes))},
                               {"state", nlohmann::json::parse(json::encode(state.content.state))}});
        }
        std::ofstream(file) << entries.dump(1) << "\n";
    }

private:
    // Called on the activity chain after each write, as the bus signal would be.
    void record() {
        const auto now = shown();
        std::lock_guard lock(mutex_);
        for (const auto& file : now) {
            auto& last = latest_[file.id];
            if (last && last->content.state == file.content.state && last->dismissAt == file.dismissAt) continue;
            last = file;
            series_.push_back({Date::now(), file});
        }
    }

    std::filesystem::path folder_;
    std::shared_ptr<FileActivityBackend> backend_;
    mutable std::mutex mutex_;
    std::map<std::string, std::optional<ActivityFile>> latest_;
    struct Entry {
        Date at;
        ActivityFile file;
    };
    std::vector<Entry> series_;
};

} // namespace aerlo::testing
