#pragma once

#include "Platform/SettingsKey.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace aerlo {

class UserDefaults;

// The languages the app can run in, chosen in its settings. The choice is stored as the app's own
// "AppleLanguages" setting and takes effect at the next start.
enum class AppLanguage {
    system,
    englishUS,
    englishUK,
    englishAustralia,
    spanishSpain,
    frenchFrance,
    german,
    italian,
    japanese,
    korean,
    portugueseBrazil,
    simplifiedChinese,
    traditionalChineseHongKong,
};

inline constexpr std::array<std::pair<AppLanguage, std::string_view>, 13> rawValues(AppLanguage) {
    return {{{AppLanguage::system, "system"},
             {AppLanguage::englishUS, "en-US"},
             {AppLanguage::englishUK, "en-GB"},
             {AppLanguage::englishAustralia, "en-AU"},
             {AppLanguage::spanishSpain, "es-ES"},
             {AppLanguage::frenchFrance, "fr-FR"},
             {AppLanguage::german, "de"},
             {AppLanguage::italian, "it"},
             {AppLanguage::japanese, "ja"},
             {AppLanguage::korean, "ko"},
             {AppLanguage::portugueseBrazil, "pt-BR"},
             {AppLanguage::simplifiedChinese, "zh-Hans"},
             {AppLanguage::traditionalChineseHongKong, "zh-HK"}}};
}

namespace appLanguage {

inline const SettingsKey storageKey{"AppleLanguages"};
// The language the interface texts are written in, and the catalogue every translation starts from.
inline constexpr const char* sourceLocalization = "en";

std::string_view rawValue(AppLanguage language);
// Exact, case-sensitive match with one of the raw values.
std::optional<AppLanguage> fromRawValue(std::string_view raw);
// Each language named in its own language and script; `system` gives its English text, which the interface
// translates.
std::string_view displayName(AppLanguage language);

// The stored choice: the first code of "AppleLanguages" ("en" counting as English (US)); `system` for
// anything else, a wrong type or an empty list.
AppLanguage current(const UserDefaults& defaults);
// The same choice read from the app's settings file by another process (the widget), which leaves the file as
// it is even when it does not read; `system` then.
AppLanguage storedChoice(const std::filesystem::path& defaultsFile);
// Stores the choice; `system` removes the key.
void apply(AppLanguage language, UserDefaults& defaults);

// The localisations the app ships: the source and one catalogue per language other than English (US).
const std::vector<std::string>& localizations();
// The localisation the app runs in for a list of preferred languages (the stored choice, else the desktop's):
// the first preference the app has a catalogue for, exactly or by language (and script, for Chinese);
// "en" when none matches.
std::string runningLocalization(const std::vector<std::string>& preferredLanguages);

} // namespace appLanguage
} // namespace aerlo
