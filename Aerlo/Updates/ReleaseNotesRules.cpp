/*
 * Decides when the release notes open after an update, which release is shown, what is sent for
 * translation and how a translation is cleaned. Nothing is kept here between calls: the last build
 * seen lives in the user defaults, and the rest works on the arguments alone. A caller can pass
 * the index from selectedRelease on to pendingTexts, as both count positions in the same list.
 */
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
    // The old value has to be read before the running build overwrites it. With 41 stored and 42
    // running the first call can answer true, and a second finds 42 and answers false. Nothing
    // stored reads as 0, so a first launch shows nothing. The build is recorded even with the
    // preference off, so turning it on later does not bring up an update already passed.
    const long long lastSeen = defaults.integer(lastSeenBuildKey).value_or(0);
    defaults.set(lastSeenBuildKey, runningBuild);
    return lastSeen != 0 && lastSeen < runningBuild && showsWhatsNewAfterUpdate(defaults);
}

std::optional<std::size_t> selectedRelease(const std::vector<ReleaseNotes::Release>& releases,
                                           std::optional<std::int64_t> selectedBuild, std::int64_t runningBuild) {
    if (releases.empty()) return std::nullopt;
    const std::int64_t target = selectedBuild.value_or(runningBuild);
    const auto found = std::find_if(releases.begin(), releases.end(), [&](const auto& r) { return r.build == target; });
    // Index 0 is the newest release only because decodeReleaseNotes sorts by build, highest first;
    // a list in another order would break this fallback. Among equal builds the first one wins.
    return found == releases.end() ? 0 : std::size_t(found - releases.begin());
}

std::vector<std::pair<ReleaseNotes::Kind, int>> changeCounts(const ReleaseNotes::Release& release) {
    std::vector<std::pair<ReleaseNotes::Kind, int>> counts;
    for (const auto kind : ReleaseNotes::allKinds) {
        int sum = 0;
        // Sections of the same kind add up: two fixed sections with 3 and 2 items give one entry
        // of 5.
        for (const auto& section : release.sections)
            if (section.kind == kind) sum += int(section.items.size());
        if (sum > 0) counts.emplace_back(kind, sum);
    }
    return counts;
}

bool needsTranslation(std::string_view interfaceLanguage) {
    // Cuts a tag at its first hyphen or underscore, so "en-GB" and "en_US" both become "en"; a tag
    // without either stays whole.
    const auto languageCode = [](std::string_view tag) { return tag.substr(0, tag.find_first_of("-_")); };
    return languageCode(interfaceLanguage) != languageCode(appLanguage::sourceLocalization);
}

std::vector<TextToTranslate> pendingTexts(const std::vector<ReleaseNotes::Release>& releases,
                                          std::optional<std::size_t> selected,
                                          const std::map<std::string, std::string>& translations) {
    std::vector<TextToTranslate> texts;
    std::set<std::string> seen;
    const auto add = [&](const std::optional<std::string>& text, std::size_t longest) {
        // The order of the tests matters: a text counts as seen only if it is present and
        // untranslated. A repeated text keeps the bound of its first use, so one met as a title
        // and then as a detail stays at 160.
        if (text && !translations.contains(*text) && seen.insert(*text).second) texts.push_back({*text, longest});
    };
    // The open release first, so the first batch always covers what the pane shows.
    if (selected && *selected < releases.size()) {
        const auto& release = releases[*selected];
        add(release.title, ReleaseNotesLimits::title);
        add(release.summary, ReleaseNotesLimits::summary);
        for (const auto& section : release.sections) {
            add(section.title, ReleaseNotesLimits::title);
            for (const auto& item : section.items) {
                add(item.title, ReleaseNotesLimits::title);
                add(item.detail, ReleaseNotesLimits::detail);
            }
        }
    }
    for (const auto& release : releases) add(release.title, ReleaseNotesLimits::title);
    return texts;
}

namespace {

// The code point starting at `at` and its length in bytes; a byte that starts no well-formed sequence is one
// code point of its own that no text keeps.
std::pair<char32_t, std::size_t> codePoint(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t length = lead < 0x80            ? 1
                               : (lead >> 5) == 0x06 ? 2
                               : (lead >> 4) == 0x0E ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // A sequence cut off by the end of the text is rejected here, before its missing bytes are
    // read. The length of 1 lets the caller step over just this byte and resume at the next.
    if (length == 0 || at + length > text.size()) return {0xFFFFFFFF, 1};
    // The mask keeps the lead byte's payload bits. For C3 A9 the length is 2, the mask 0x1F and
    // the value 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0xFFFFFFFF, 1};
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    return {value, length};
}

// The last test also catches the 0xFFFFFFFF that codePoint returns for a malformed byte, which is
// how such bytes drop out of a translation.
bool isHiddenControl(char32_t c) {
    return (c < 0x20 && c != U'\t' && c != U'\n') || (c >= 0x7F && c <= 0x9F) ||
           (c >= 0x202A && c <= 0x202E) || // embeddings, overrides and their end
           (c >= 0x2066 && c <= 0x206F) || // isolates and the deprecated format controls
           (c >= 0xFFF9 && c <= 0xFFFB) || c > 0x10FFFF;
}

} // namespace

std::string plainTranslation(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [c, length] = codePoint(text, at);
        if (!isHiddenControl(c)) kept.append(text.substr(at, length));
        at += length;
    }
    return kept;
}

} // namespace aerlo::releaseNotesRules
