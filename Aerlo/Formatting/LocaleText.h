#pragma once

// What the formatters share: the locale the environment names now and ICU's text as UTF-8.

#include <string>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace aerlo::localeText {

// The locale of a category as the environment names it at this moment, so a changed locale is followed.
icu::Locale currentLocale(const char* category);
std::string utf8(const icu::UnicodeString& text);

} // namespace aerlo::localeText
