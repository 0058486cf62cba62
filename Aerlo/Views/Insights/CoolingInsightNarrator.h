#pragma once

#include "AdaptiveCooling/PlusEvidence.h"
#include "Formatting/Formatting.h"
#include "Platform/JsonCoding.h"
#include "Sensing/CoolingModel.h"

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

class LanguageModel;

// One plain-language insight about this Mac for the Overview tab: the app works out every fact with its numbers
// (the findings) and the language model only chooses among them and words them. Without a model, in a
// language it does not write, or on any failure, the caller shows `fallback`.
namespace CoolingInsightNarrator {

struct Narration {
    std::string title;
    std::string sentence;
    std::string madeBy; // the model that answered, as far as it is known
    bool operator==(const Narration&) const = default;
};

// The insights of every cooling model that yields one: the current source's first, then by source index.
std::vector<CoolingModel::Insights> insights(const std::vector<CoolingModel>& models, TemperatureSource current);
// "Measured:" findings of the alternated periods and an applicable benchmark verdict (zero to two).
std::vector<std::string> measuredFindings(const PlusEvidence& evidence);
// The numbered findings, one a line; empty without insights.
std::string findings(const std::vector<CoolingModel::Insights>& insights, TemperatureUnit unit,
                     const std::vector<std::string>& measured, double target);
// "under a minute", "about 12 min".
std::string minutesText(double minutes);

// The headline and sentence shown without a narration, decided on the primary record.
std::pair<QString, QString> fallback(const std::vector<CoolingModel::Insights>& insights);

json::Json schema();
std::string instructions();
std::string prompt(const std::string& findings, const std::string& language);
// The model's answer as shown: plain text, the title trimmed of white space and full stops, the sentence of
// white space, each held to a length no honest answer reaches; none when either ends up empty.
std::optional<Narration> narration(const json::Json& answer);

// Blocks while the model writes (as long as the model's own deadline allows); run it away from the interface's
// thread. None on any failure.
std::optional<Narration> ask(LanguageModel& model, const std::string& findings, const std::string& language);

// The last successful narration of the process, by its findings text; main thread only.
struct CacheEntry {
    std::string findings;
    Narration narration;
};
std::optional<CacheEntry>& cache();

} // namespace CoolingInsightNarrator
} // namespace aerlo
