/*
 * Translates between the stored list of language codes and the app's choice, and picks the
 * catalogue to run in. `current` and `storedChoice` fetch the same setting from different places
 * and pass it to `choiceOf`, so both follow one rule; `apply` writes the one-element array that
 * rule accepts. `runningLocalization` works on a list of language tags instead and returns a code
 * that `localizations` contains.
 */
#include "Platform/AppLanguage.h"

#include "Platform/AtomicFile.h"
#include "Platform/UserDefaults.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace aerlo::appLanguage {
namespace {

// Turns "zh_Hant_TW" into "zh-hant-tw", so both separators and any case compare equal. The
// unsigned parameter matters: `tolower` is undefined for negative values.
std::string lowered(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) {
        return c == '_' ? '-' : char(std::tolower(c));
    });
    return result;
}

// A tag without "-" comes back whole. The view points into the argument and must not outlive it.
std::string_view languagePart(std::string_view tag) { return tag.substr(0, tag.find('-')); }

// Chinese is told apart by script: traditional for Taiwan, Hong Kong and Macau or an explicit "Hant".
bool isTraditionalChinese(const std::string& tag) {
    return tag.find("-hant") != std::string::npos || tag.ends_with("-tw") || tag.ends_with("-hk") ||
           tag.ends_with("-mo");
}

// Only the first element counts: ["de", "fr-FR"] is German.
AppLanguage choiceOf(const std::optional<json::Json>& stored) {
    if (!stored || !stored->is_array() || stored->empty() || !(*stored)[0].is_string()) return AppLanguage::system;
    const auto first = (*stored)[0].get<std::string>();
    // "en" is not among the raw values, so without this line it would read as `system`.
    if (first == "en") return AppLanguage::englishUS;
    return fromRawValue(first).value_or(AppLanguage::system);
}

} // namespace

std::string_view rawValue(AppLanguage language) {
    // The argument only selects the function by type; its value is not used.
    for (const auto& [value, raw] : rawValues(AppLanguage{}))
        if (value == language) return raw;
    return "system";
}

std::optional<AppLanguage> fromRawValue(std::string_view raw) {
    for (const auto& [value, text] : rawValues(AppLanguage{}))
        if (text == raw) return value;
    return std::nullopt;
}

std::string_view displayName(AppLanguage language) {
    switch (language) {
    case AppLanguage::system: return "Same as System";
    case AppLanguage::englishUS: return "English (US)";
    case AppLanguage::englishUK: return "English (UK)";
    case AppLanguage::englishAustralia: return "English (Australia)";
    case AppLanguage::spanishSpain: return "Español (España)";
    case AppLanguage::frenchFrance: return "Français (France)";
    case AppLanguage::german: return "Deutsch";
    case AppLanguage::italian: return "Italiano";
    case AppLanguage::japanese: return "日本語";
    case AppLanguage::korean: return "한국어";
    case AppLanguage::portugueseBrazil: return "Português (Brasil)";
    case AppLanguage::simplifiedChinese: return "简体中文";
    case AppLanguage::traditionalChineseHongKong: return "繁體中文（香港）";
    }
    // Reached only for a value that is no enumerator.
    return "";
}

AppLanguage current(const UserDefaults& defaults) { return choiceOf(defaults.value(storageKey)); }

AppLanguage storedChoice(const std::filesystem::path& defaultsFile) {
    // Only a regular file of a settings file's size is read, opened without waiting: a pipe in its place would
    // never end. Whatever is wrong with it is the settings' own reader's to set aside.
    std::string text;
    try {
        text = readRegularFile(defaultsFile, 16u << 20);
    } catch (const std::system_error&) {
        // A missing file ends here too, since it fails to open.
        return AppLanguage::system;
    }
    const auto settings = json::parseOrDiscarded(text);
    // The object test comes first, so the key is looked up only in an object.
    if (!settings.is_object() || !settings.contains(storageKey.name())) return AppLanguage::system;
    return choiceOf(settings.at(storageKey.name()));
}

void apply(AppLanguage language, UserDefaults& defaults) {
    if (language == AppLanguage::system)
        defaults.remove(storageKey);
    else
        defaults.set(storageKey, json::Json::array({std::string(rawValue(language))}));
}

const std::vector<std::string>& localizations() {
    // Built once, on the first call. English (US) is left out because the source stands for it,
    // which leaves "en" and eleven others.
    static const std::vector<std::string> list = [] {
        std::vector<std::string> codes{sourceLocalization};
        for (const auto& [language, raw] : rawValues(AppLanguage{}))
            if (language != AppLanguage::system && language != AppLanguage::englishUS) codes.emplace_back(raw);
        return codes;
    }();
    return list;
}

// Each preference is tried exactly and then by language before the next one is looked at: {"nl",
// "fr-CA", "de"} gives "fr-FR", although "de" would match exactly.
std::string runningLocalization(const std::vector<std::string>& preferredLanguages) {
    for (const auto& preferred : preferredLanguages) {
        const std::string tag = lowered(preferred);
        if (tag.empty()) continue;
        if (tag == "en-us") return sourceLocalization;
        for (const auto& code : localizations())
            if (lowered(code) == tag) return code;
        const auto language = languagePart(tag);
        // Decided here because the loop below would give any Chinese tag the first "zh" catalogue.
        // "zh-TW" runs in "zh-HK", plain "zh" in "zh-Hans".
        if (language == "zh") return isTraditionalChinese(tag) ? "zh-HK" : "zh-Hans";
        // The catalogue of the same language; English without a region of its own runs in the source.
        if (language == "en") return sourceLocalization;
        // The first catalogue of the language serves its other regions: "pt-PT" runs in "pt-BR".
        for (const auto& code : localizations())
            if (languagePart(lowered(code)) == language) return code;
    }
    return sourceLocalization;
}

} // namespace aerlo::appLanguage
