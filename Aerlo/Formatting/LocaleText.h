#pragma once

// What the formatters share: the locale they write in and ICU's text as UTF-8.

#include <string>
#include <string_view>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace aerlo::localeText {

// The locale every formatter writes in: the interface language's once a process has named it
// (`useInterfaceLanguage`), else the one the environment names for `category` at this moment, so a changed
// locale is followed.
icu::Locale currentLocale(const char* category);
// The locale of the interface language `localization` ("de", "en-GB", "zh-Hans"), or the environment's
// (`category`) when that speaks the same language, in the same script, and names no other region.
icu::Locale interfaceLocale(std::string_view localization, const char* category = "LC_NUMERIC");
std::string utf8(const icu::UnicodeString& text);

} // namespace aerlo::localeText
