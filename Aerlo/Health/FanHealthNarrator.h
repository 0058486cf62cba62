#pragma once

// A plain-language summary of the fan-health report, written by the language model in the app's language.
// Every failure (no model, a language it does not write, an unknown status, an error or an empty answer) ends
// without a summary.

#include "Health/FanHealthReport.h"
#include "Platform/JsonCoding.h"

#include <optional>
#include <string>

namespace aerlo {

class LanguageModel;

namespace FanHealthNarrator {

// The structured answer the model is asked for.
json::Json narrationSchema();
std::string instructions();
// The report's facts, one a line, then the language line; `language` is an English language name.
std::string prompt(const FanHealthReport& report, const std::string& language);

// Blocks while the model writes; callers run it away from the interface's thread. `language` is the English
// name of the app's localization and `languageSupported` whether the model writes in it.
std::optional<std::string> narrate(const FanHealthReport& report, LanguageModel& model, const std::string& language,
                                   bool languageSupported);

} // namespace FanHealthNarrator
} // namespace aerlo
