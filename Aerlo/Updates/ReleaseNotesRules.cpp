#include "Updates/ReleaseNotesRules.h"

#include "Platform/AppLanguage.h"
#include "Platform/UserDefaults.h"

#include <algorithm>
#include <set>

namespace aerlo::releaseNotesRules {

bool showsWhatsNewAfterUpdate(const UserDefaults& defaults) {
    return defaults.boolean(showsWhatsNewKey).value_or(true);
}

bool shouldShowAfterUpdate(UserDefaults& defaults, std::int64_t runningBuild) {
    const long long lastSeen = defaults.integer(lastSeenBuildKey).value_or(0);
    defaults.set(lastSeenBuildKey, runningBuild);
    return lastSeen != 0 && lastSeen < runningBuild && showsWhatsNewAfterUpdate(defaults);
}

std::optional<std::size_t> selectedRelease(const std::vector<ReleaseNotes::Release>& releases,
                                           std::optional<std::int64_t> selectedBuild, std::int64_t runningBuild) {
    if (releases.empty()) return std::nullopt;
    const std::int64_t target = selectedBuild.value_or(runningBuild);
    const auto found = std::find_if(releases.begin(), releases.end(), [&](const auto& r) { return r.build == target; });
    return found == releases.end() ? 0 : std::size_t(found - releases.begin());
}

std::vector<std::pair<ReleaseNotes::Kind, int>> changeCounts(const ReleaseNotes::Release& release) {
    std::vector<std::pair<ReleaseNotes::Kind, int>> counts;
    for (const auto kind : ReleaseNotes::allKinds) {
        int sum = 0;
        for (const auto& section : release.sections)
            if (section.kind == kind) sum += int(section.items.size());
        if (sum > 0) counts.emplace_back(kind, sum);
    }
    return counts;
}

bool needsTranslation(std::string_view interfaceLanguage) {
    const auto languageCode = [](std::string_view tag) { return tag.substr(0, tag.find_first_of("-_")); };
    return languageCode(interfaceLanguage) != languageCode(appLanguage::sourceLocalization);
}

std::vector<TextToTranslate> pendingTexts(const std::vector<ReleaseNotes::Release>& releases,
                                          std::optional<std::size_t> selected,
                                          const std::map<std::string, std::string>& translations) {
    std::vector<TextToTranslate> texts;
    std::set<std::string> seen;
    const auto add = [&](const std::optional<std::string>& text, std::size_t longest) {
        if (text && !translations.contains(*text) && seen.insert(*text).second) texts.push_back({*text, longest});
    };
    for (const auto& release : releases) add(release.title, ReleaseNotesLimits::title);
    if (selected && *selected < releases.size()) {
        const auto& release = releases[*selected];
        add(release.summary, ReleaseNotesLimits::summary);
        for (const auto& section : release.sections) {
            add(section.title, ReleaseNotesLimits::title);
            for (const auto& item : section.items) {
                add(item.title, ReleaseNotesLimits::title);
                add(item.detail, ReleaseNotesLimits::detail);
            }
        }
    }
    return texts;
}

} // namespace aerlo::releaseNotesRules
