/*
 * Settles which locale the formatters write in and turns ICU text into UTF-8.
 * `useInterfaceLanguage` resolves a language tag through `interfaceLocale` and stores the result
 * in `chosen`; `currentLocale` hands out a copy of it, or reads the environment afresh while
 * nothing is stored. Both touch `chosen` only under `chosenLock`, so a reader gets either the old
 * locale or the new one whole.
 */
#include "Formatting/LocaleText.h"

#include "Formatting/InterfaceLanguage.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

namespace aerlo::localeText {
namespace {

std::mutex chosenLock;
std::optional<icu::Locale> chosen; // guarded by chosenLock

const icu::Locale& posixLocale() {
    static const icu::Locale posix("en_US_POSIX");
    return posix;
}

// The first variable that is set and not empty decides: with LC_ALL empty, `category` unset and
// LANG "de_AT.UTF-8", the result is de_AT.
icu::Locale environmentLocale(const char* category) {
    for (const char* name : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        const std::string_view text(value);
        if (text == "C" || text == "POSIX" || text.starts_with("C.")) return posixLocale();
        return icu::Locale::createCanonical(value);
    }
    return posixLocale();
}

// Chinese written in two scripts: "zh-Hans" and a Hong Kong locale must not pass for each other.
std::string script(const icu::Locale& locale) {
    // Filling in the likely script turns zh_HK into zh_Hant_HK, which gives "Hant", while
    // "zh-Hans" gives "Hans".
    icu::Locale full(locale);
    UErrorCode status = U_ZERO_ERROR;
    full.addLikelySubtags(status);
    return U_SUCCESS(status) ? full.getScript() : locale.getScript();
}

} // namespace

icu::Locale interfaceLocale(std::string_view localization, const char* category) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale wanted = icu::Locale::forLanguageTag(
        icu::StringPiece(localization.data(), int32_t(localization.size())), status);
    if (U_FAILURE(status) || wanted.isBogus() || *wanted.getLanguage() == '\0') return environmentLocale(category);
    const icu::Locale environment = environmentLocale(category);
    // With de_AT in the environment, "de" keeps de_AT; "en-GB" against en_US differs in country
    // and gives en_GB. The POSIX locale is ruled out because its language is "en" too, so it would
    // pass for a plain "en".
    const bool keepsEnvironment = environment != posixLocale() &&
                                  std::strcmp(environment.getLanguage(), wanted.getLanguage()) == 0 &&
                                  script(environment) == script(wanted) &&
                                  (*wanted.getCountry() == '\0' ||
                                   std::strcmp(environment.getCountry(), wanted.getCountry()) == 0);
    return keepsEnvironment ? environment : wanted;
}


icu::Locale currentLocale(const char* category) {
    {
        const std::lock_guard lock(chosenLock);
        if (chosen) return *chosen;
    }
    return environmentLocale(category);
}

std::string utf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace aerlo::localeText

namespace aerlo {

std::string useInterfaceLanguage(std::string_view localization) {
    std::optional<icu::Locale> locale;
    // Resolved before the lock is taken and for the default LC_NUMERIC; the one result then serves
    // every category.
    if (!localization.empty()) locale = localeText::interfaceLocale(localization);
    const std::lock_guard lock(localeText::chosenLock);
    localeText::chosen = locale;
    return locale ? locale->getBaseName() : std::string();
}

} // namespace aerlo
