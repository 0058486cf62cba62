#pragma once

#include <string>
#include <string_view>

namespace aerlo {

// From now on every formatter writes in the locale of the interface language `localization` ("de", "en-GB",
// "zh-Hans"), whatever the environment names, keeping the environment's region where it speaks the same
// language; returns that locale's name ("de_AT", "ja") for the toolkit's own formats. An empty localization
// goes back to following the environment and returns "".
std::string useInterfaceLanguage(std::string_view localization);

} // namespace aerlo
