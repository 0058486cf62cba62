#include "Formatting/LocaleText.h"

#include <cstdlib>
#include <string_view>

namespace aerlo::localeText {

icu::Locale currentLocale(const char* category) {
    for (const char* name : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') continue;
        const std::string_view text(value);
        if (text == "C" || text == "POSIX" || text.starts_with("C.")) return icu::Locale("en_US_POSIX");
        return icu::Locale::createCanonical(value);
    }
    return icu::Locale("en_US_POSIX");
}

std::string utf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace aerlo::localeText
