/*
 * Works out numbered findings about the Mac's cooling from its models' insights and measured
 * evidence, then has a language model word one of them as a headline and a sentence. Control runs
 * from insights and measuredFindings into findings, whose text goes to ask; ask combines the
 * instructions, prompt and schema, and passes the answer through narration. The first insight
 * record is the primary one for both findings and fallback, so the sorting in insights decides
 * what is talked about. The cache is the only state kept between calls, and ask neither reads nor
 * writes it.
 */
#include "Views/Insights/CoolingInsightNarrator.h"

#include "Formatting/Quantities.h"
#include "Platform/LanguageModel.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace aerlo::CoolingInsightNarrator {

namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::CoolingInsightNarrator", text); }
std::string whole(double value) { return std::to_string(std::lround(value)); }
std::string name(TemperatureSource source) { return displayName(source); }

// The least time, in minutes, that each side of the alternated comparison needs before its share
// is quoted.
constexpr double comparableMinutes = 120;
// Longer than any headline or two sentences; a longer answer is cut, never shown whole.
constexpr std::size_t longestTitle = 120;
constexpr std::size_t longestSentence = 600;

// Finds the record with the largest or smallest key, skipping records whose key is empty; null
// when none has one. The comparison is strict, so the first of equal records wins. The pointer
// refers into the caller's vector and is valid only while that vector stays unchanged.
template <class Key> const CoolingModel::Insights* extreme(const std::vector<CoolingModel::Insights>& records, Key key,
                                                          bool largest) {
    const CoolingModel::Insights* found = nullptr;
    for (const auto& record : records) {
        const auto value = key(record);
        if (!value) continue;
        // Dereferencing the key of the record found so far relies on the key giving the same
        // answer each time, since that record was accepted only with a value.
        if (!found || (largest ? *value > *key(*found) : *value < *key(*found))) found = &record;
    }
    return found;
}

std::string trimmed(std::string text, const std::string& characters) {
    const auto first = text.find_first_not_of(characters);
    // Text made only of the given characters ends here. Past this point the search from the end is
    // sure to find something.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(characters);
    return text.substr(first, last - first + 1);
}

// Cut at a character boundary of UTF-8.
std::string capped(std::string text, std::size_t length) {
    // The length counts bytes, not characters. If a two-byte "é" fills bytes 119 and 120 and the
    // limit is 120, byte 120 is a continuation byte, so the cut moves back to 119 and drops the
    // whole letter. The ellipsis comes on top of the limit.
    if (text.size() <= length) return text;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return text.substr(0, length) + "…";
}

} // namespace

std::vector<CoolingModel::Insights> insights(const std::vector<CoolingModel>& models, TemperatureSource current) {
    std::vector<CoolingModel::Insights> records;
    for (const auto& model : models)
        if (auto record = model.insights()) records.push_back(*record);
    // Findings and fallback read the front record as the primary one, so the current source has to
    // come first. The fixed order of the rest keeps the findings text from changing merely because
    // the models arrived in another order.
    std::stable_sort(records.begin(), records.end(), [current](const auto& a, const auto& b) {
        const bool aFirst = a.source == current, bFirst = b.source == current;
        if (aFirst != bFirst) return aFirst;
        return int(a.source) < int(b.source);
    });
    return records;
}

std::vector<std::string> measuredFindings(const PlusEvidence& evidence) {
    std::vector<std::string> found;
    const auto& a = evidence.assisted;
    const auto& u = evidence.unassisted;
    // Both sides must reach the minimum, which also keeps the divisions below away from zero
    // minutes. For example, 30 minutes over target in 150 reads as 20%.
    if (a.minutes >= comparableMinutes && u.minutes >= comparableMinutes)
        found.push_back("Measured: in randomly alternated periods, Temperature mode was over its target " +
                        whole(a.overMinutes / a.minutes * 100) +
                        "% of the time with Advanced Optimisation's corrections available and " +
                        whole(u.overMinutes / u.minutes * 100) + "% without.");
    if (const auto verdict = evidence.applicableVerdict()) {
        using O = BenchmarkVerdict::Outcome;
        // Any other outcome adds no finding. Between the two sentences, the favourable one needs
        // both gates to have passed.
        if (verdict->outcome == O::betterTracking || verdict->outcome == O::notBetter)
            found.push_back(verdict->gateC && verdict->gateF
                                ? "Measured: in the Thermal Benchmark, Reduvovuviv Uzez+ held the target better than "
                                  "standard Temperature mode without running hotter."
                                : "Measured: in the Thermal Benchmark, Reduvovuviv Uzez+ showed no clear improvement "
                                  "over standard Temperature mode.");
    }
    return found;
}

// The limit is tested before rounding, so 0.6 reads "under a minute" although it would round to 1.
std::string minutesText(double minutes) { return minutes < 1 ? "under a minute" : "about " + whole(minutes) + " min"; }

std::string findings(const std::vector<CoolingModel::Insights>& insights, TemperatureUnit unit,
                     const std::vector<std::string>& measured, double target) {
    // Measured findings alone are not enough: without an insight there is no primary record to
    // write about, and the text stays empty.
    if (insights.empty()) return {};
    const auto& p = insights.front();
    const std::string n = name(p.source);
    const std::string watts = whole(p.typicalPower);
    // A difference and a reading need separate conversions, because a unit whose zero is shifted
    // moves a reading but not a gap between two readings.
    const auto difference = [unit](double celsius) { return temperatureDifferenceText(unit, celsius); };
    const auto temperature = [unit](double celsius) { return formatTemperature(celsius, unit); };
    // Measured findings take the first numbers, which matters because the instructions tell the
    // model that the most useful come first.
    std::vector<std::string> lines = measured;

    // The lower bound on the gain keeps the division by it below from producing huge wattages.
    // With a resting temperature of 40 °C, a gain of 1.5 and 10 W typical power, the source
    // settles at 55 °C; a 75 °C target leaves 20 degrees of room, or about 13 W more work.
    if (p.restingTemperature && p.powerGain && *p.powerGain > 0.01) {
        const double settles = *p.restingTemperature + *p.powerGain * p.typicalPower;
        const double room = target - settles;
        const std::string start = "Estimate: at its usual " + watts + " W of system power, " + n +
                                  " would settle around " + temperature(settles) + " with the fans at minimum, ";
        // Half a degree or less counts as being at the target. The other branch also takes
        // negative room, where the source would settle above the target and no spare wattage can
        // be quoted.
        if (room > 0.5)
            lines.push_back(start + difference(room) + " below the " + temperature(target) + " target. About " +
                            whole(room / *p.powerGain) +
                            " W more sustained work would reach the target before the fans need to help.");
        else
            lines.push_back(start + "at or above the " + temperature(target) +
                            " target, so the fans are likely to be needed even in everyday use.");
    }
    // The effect's sign is dropped because the sentence already says "cooler". When there is no
    // estimate although enough fan movement was seen, neither line is added.
    if (p.fanEffect)
        lines.push_back("Estimate: at " + watts + " W of system power, full-speed fans could keep " + n + " about " +
                        difference(std::abs(*p.fanEffect)) +
                        " cooler than fans at minimum. This varies with workload.");
    else if (p.fanMovementSeen < 1)
        lines.push_back("How much the fans help isn't known yet: Aerlo learns it only from fan speeds it sets itself, "
                        "such as when Temperature mode holds the target through heavy work, and hasn't set enough of "
                        "them yet.");

    const auto timeConstant = [](const CoolingModel::Insights& r) { return r.timeConstant; };
    const auto* fastest = extreme(insights, timeConstant, false);
    const auto* slowest = extreme(insights, timeConstant, true);
    // The contrast is made only when the slowest takes at least twice as long: 2 and 12 minutes
    // qualify, 5 and 8 don't. With a single record both pointers name the same one, and a positive
    // time can't be twice itself.
    if (fastest && slowest && *slowest->timeConstant >= 2 * *fastest->timeConstant)
        lines.push_back("Estimate: " + name(fastest->source) + " covers most of a change in workload in " +
                        minutesText(*fastest->timeConstant) + "; " + name(slowest->source) + " takes " +
                        minutesText(*slowest->timeConstant) + ", so short bursts of work barely reach " +
                        name(slowest->source) + ".");

    const auto gain = [](const CoolingModel::Insights& r) { return r.powerGain; };
    const auto* most = extreme(insights, gain, true);
    const auto* least = extreme(insights, gain, false);
    // Names are compared rather than pointers, so the sentence can't set a source against one that
    // reads the same. The gain is per watt, hence the factor of ten: 0.8 becomes a difference of 8
    // °C.
    if (most && least && name(most->source) != name(least->source))
        lines.push_back("Estimate: every extra 10 W of system power warms " + name(most->source) + " by about " +
                        difference(*most->powerGain * 10) + " but " + name(least->source) + " by only " +
                        difference(*least->powerGain * 10) + ".");

    // Reached when the fans have moved enough but neither their effect nor any other estimate can
    // be stated, so the model still gets one line to word.
    if (lines.empty())
        lines.push_back("After " + whole(p.hours) + " hours, nothing is certain yet; Aerlo is still learning how " + n +
                        " responds.");

    std::string text;
    // The line break goes before each item but the first, so the text has no trailing newline.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + std::to_string(i + 1) + ". " + lines[i];
    return text;
}

std::pair<QString, QString> fallback(const std::vector<CoolingModel::Insights>& insights) {
    const auto gettingToKnow = std::pair{tr("Getting to Know Your Mac"), tr("Insights appear after a little use.")};
    if (insights.empty()) return gettingToKnow;
    const auto& p = insights.front();
    // Checked from the most learned to the least. A known fan effect decides at once, even if the
    // time constant or power gain is absent.
    if (p.fanEffect)
        return {tr("Your Mac's Cooling Profile"),
                tr("Aerlo has estimates of how your Mac warms up and how much the fans help, and keeps refining them.")};
    // Either value is enough to say that the warming up is known; with neither, the wording is the
    // same as for no insights at all.
    if (!p.timeConstant && !p.powerGain) return gettingToKnow;
    if (p.fanMovementSeen < 1)
        return {tr("Still Learning the Fans"),
                tr("Aerlo knows how your Mac warms up. The fans come next, as Temperature mode runs them.")};
    return {tr("Still Learning the Fans"), tr("Aerlo knows how your Mac warms up and is still learning the fans.")};
}

// The two property names are the ones narration looks up, and an answer that lacks either is
// rejected there, so a rename has to happen in both places.
json::Json schema() {
    return {{"type", "object"},
            {"properties",
             {{"title",
               {{"type", "string"},
                {"description",
                 "A natural headline of three to seven words saying what the finding means for this Mac, such as "
                 "\"Your Mac Responds Well to Cooling\", \"Plenty of Room Before the Fans\" or \"The CPU Reacts "
                 "Within a Minute\". No numbers or units in the headline."}}},
              {"sentence",
               {{"type", "string"},
                {"description",
                 "One or two short sentences stating the most useful finding with its actual numbers, units and "
                 "reference conditions, worded as an estimate unless the finding is Measured. Plain words, no "
                 "jargon."}}}}},
            {"required", {"title", "sentence"}},
            {"additionalProperties", false}};
}

// The words "Estimate" and "Measured" refer to the prefixes that findings and measuredFindings
// write, so they have to change together. The word limit is only a request to the model; the byte
// limits in narration are what the code enforces.
std::string instructions() {
    return "You turn what Aerlo has learned about one particular Mac into a single concrete insight for its owner, "
           "who has no technical background. You're given findings already worked out from the data, most useful "
           "first, each marked as an Estimate (learned by a model) or Measured (observed under comparable "
           "conditions). Pick the most useful one, or combine two that belong together, and state it with its "
           "numbers and units exactly as given, including any reference condition such as the system power it "
           "applies at. Present estimates as estimates (for example \"about\", \"could\", \"based on what Aerlo has "
           "learned\"), never as guarantees. Only describe an improvement if a Measured finding states it. System "
           "power is the whole Mac's power, never the fans' power. Never say the fans must run faster just because "
           "they would cool well, never make claims about hardware health, lifespan or damage, and never write "
           "anything that would be true of any computer. Never invent numbers, causes or advice. Something still "
           "being learned is normal, not a problem. The headline says what the finding means in plain words, never "
           "a bare measurement such as \"Cooler at 11 W\"; the numbers, the reference power and whether it's an "
           "estimate or measured go in the sentence. Keep it under 35 words.";
}

std::string prompt(const std::string& findings, const std::string& language) {
    return "Findings:\n" + findings + "\n\nWrite it in " + language + ".";
}

std::optional<Narration> narration(const json::Json& answer) {
    // The checks run left to right, so a key is looked up only once it is known to exist, and read
    // as a string only once its type is known.
    if (!answer.is_object() || !answer.contains("title") || !answer.contains("sentence") ||
        !answer["title"].is_string() || !answer["sentence"].is_string())
        return std::nullopt;
    // Only the title's character set includes the full stop, so a headline loses its closing one
    // while the sentence keeps its own. The model's name stays empty here, as it isn't part of the
    // answer.
    Narration result{trimmed(answer["title"].get<std::string>(), " \t\r\n\v\f."),
                     trimmed(answer["sentence"].get<std::string>(), " \t\r\n\v\f")};
    if (result.title.empty() || result.sentence.empty()) return std::nullopt;
    // Capping follows trimming, so surrounding white space doesn't use up the allowed length.
    result.title = capped(result.title, longestTitle);
    result.sentence = capped(result.sentence, longestSentence);
    return result;
}

std::optional<Narration> ask(LanguageModel& model, const std::string& findings, const std::string& language) {
    // Opening the session, waiting for the reply and reading it all sit inside the try, so a
    // standard exception from any of them becomes an empty result and the caller can use the
    // fallback.
    try {
        auto session = model.makeSession(instructions());
        const auto answer = session->respond(prompt(findings, language), schema(),
                                             {.temperature = 0.2, .includeSchemaInPrompt = true});
        auto result = narration(answer);
        // Asked of the session after it has responded, and only for an answer that passed the
        // checks.
        if (result) result->madeBy = session->answeringModel();
        return result;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<CacheEntry>& cache() {
    // Created empty on the first call and kept until the process ends. The reference lets the
    // caller replace or clear the entry; access to it isn't locked, so work done by ask on another
    // thread has to be handed back before it is stored.
    static std::optional<CacheEntry> entry;
    return entry;
}

} // namespace aerlo::CoolingInsightNarrator
