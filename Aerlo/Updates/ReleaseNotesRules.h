#pragma once

#include "Updates/ReleaseNotes.h"
#include "Platform/SettingsKey.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace aerlo {

class UserDefaults;

// The rules the release-notes sheet and What's New follow, apart from their views.
namespace releaseNotesRules {

inline const SettingsKey lastSeenBuildKey{"lastSeenReleaseNotesBuild"};
inline const SettingsKey showsWhatsNewKey{"showsWhatsNewAfterUpdate"};

// "showsWhatsNewAfterUpdate": the stored Bool, else true.
bool showsWhatsNewAfterUpdate(const UserDefaults& defaults);
// What's New, once per launch: records the running build as seen and answers whether the notes should open
// (a build seen before, lower than the running one, and the preference on).
bool shouldShowAfterUpdate(UserDefaults& defaults, std::int64_t runningBuild);

// The release the sheet shows: the one with the picked build (or, with none picked, the running build), else
// the newest; none for an empty list.
std::optional<std::size_t> selectedRelease(const std::vector<ReleaseNotes::Release>& releases,
                                           std::optional<std::int64_t> selectedBuild, std::int64_t runningBuild);

// How many changes of each kind the release has, in the kinds' order, leaving out kinds without any.
std::vector<std::pair<ReleaseNotes::Kind, int>> changeCounts(const ReleaseNotes::Release& release);

// Whether the notes are translated for an interface language ("de", "en-GB"): when its language code is not
// English's.
bool needsTranslation(std::string_view interfaceLanguage);

struct TextToTranslate {
    std::string text;
    // In characters: the bound of the field it was collected from, which its translation keeps too.
    std::size_t longest = 0;
    bool operator==(const TextToTranslate&) const = default;
};

// The texts still to translate: the selected release's title, summary and its sections' own titles, item titles
// and details, then every release title, without those already translated and without repeats.
std::vector<TextToTranslate> pendingTexts(const std::vector<ReleaseNotes::Release>& releases,
                                          std::optional<std::size_t> selected,
                                          const std::map<std::string, std::string>& translations);

// A translation as the sheet shows it: without control characters (tab and line feed aside), bidirectional
// embeddings, overrides and isolates, or other invisible format controls a server may slip in, which would
// reverse the text on screen or show as boxes. Marks that set the direction of a right-to-left language stay.
std::string plainTranslation(std::string_view text);

} // namespace releaseNotesRules

} // namespace aerlo
