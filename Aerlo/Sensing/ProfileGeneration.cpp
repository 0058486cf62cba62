/*
 * Tailors the standard thermal profile to one Mac by asking a language model for small
 * corrections. ThermalProfile::generate sends the instructions, the prompt and the schema up to
 * four times, and applyAnswers merges the decoded answers by median onto the base weights and
 * normalises the result. Around that, small functions decide whether to generate at all, which
 * profile to install meanwhile or after a failure, and which observed power and cooling values
 * survive a new profile. A profile counts as this Mac's own only when its signature matches the
 * machine's.
 */
#include "Sensing/ProfileGeneration.h"

#include "Platform/AnswerText.h"
#include "Platform/LanguageModel.h"
#include "Sensing/HardwareInfo.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

// One request more than the answers wanted, so a single failure or a refused language still leaves
// room for three answers.
constexpr int mostRequests = 4;
constexpr std::size_t enoughAnswers = 3;
constexpr double answerTemperature = 0.5;

// "German" for "de", "Portuguese (Brazil)" for "pt-BR"; none when the language has no English name.
std::optional<std::string> englishName(std::string_view localization) {
    // ICU calls do nothing when handed a status that already holds a failure, so it has to start
    // as success.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(icu::StringPiece(localization.data(), int32_t(localization.size())), status);
    if (U_FAILURE(status) || locale.isBogus() || *locale.getLanguage() == '\0') return std::nullopt;
    icu::UnicodeString name;
    locale.getDisplayName(icu::Locale::getEnglish(), name);
    std::string text;
    name.toUTF8String(text);
    // ICU falls back to the language code when it has no display name, so a text beginning with
    // the code is no name. Real English names start with a capital and cannot match the lowercase
    // code.
    if (text.empty() || text.starts_with(locale.getLanguage())) return std::nullopt;
    return text;
}

// Sorts its own copy, so the caller's order is untouched. Needs at least one value; -1 and 2 give
// 0.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

json::Json GeneratedProfile::schema() {
    json::Json regionNames = json::Json::array();
    // The allowed names are the same json::rawValue texts that applyAnswers later compares with,
    // so an entry finds its region by exact match. The array size of ten further down is written
    // out and has to follow this list if regions are added or removed.
    for (ThermalRegion region : allThermalRegions) regionNames.push_back(json::rawValue(region));
    const json::Json region = {
        {"type", "object"},
        {"additionalProperties", false},
        {"required", {"region", "adjustmentPoints", "timeConstantSeconds"}},
        {"properties",
         {{"region", {{"type", "string"}, {"enum", regionNames}, {"description", "Which region this entry is for."}}},
          {"adjustmentPoints",
           {{"type", "integer"},
            {"minimum", -4},
            {"maximum", 4},
            {"description", "Change to Aerlo's base weight, in percentage points: negative if this part matters "
                            "less for this specific Mac, positive if more, 0 if the base is right."}}},
          {"timeConstantSeconds",
           {{"type", "integer"},
            {"minimum", 45},
            {"maximum", 1200},
            {"description", "Thermal time constant in seconds: how slowly this region follows changes. CPU and "
                            "GPU 60-150, memory and heatsink 90-300, board, storage, power and I/O 120-400, "
                            "battery and chassis 300-900."}}}}}};
    return {{"type", "object"},
            {"additionalProperties", false},
            {"required", {"regions", "summary"}},
            {"properties",
             {{"regions",
               {{"type", "array"},
                {"minItems", 10},
                {"maxItems", 10},
                {"items", region},
                {"description", "One entry for every region listed in the prompt, each region exactly once."}}},
              {"summary",
               {{"type", "string"},
                {"description", "One short, friendly sentence in plain everyday words about how this Mac warms "
                                "up and cools down. No jargon."}}}}}};
}

std::string profileInstructions() {
    return "You fine-tune weights for a thermal-state ESTIMATE of a Mac: one number describing the broad internal "
           "thermal condition of the whole machine. It is not a validated volume-, mass- or heat-capacity-weighted "
           "temperature, and you must not state or invent precise masses or heat capacities.\n\n"
           "Aerlo already gives every region a base weight from physics. You only adjust each one by a few "
           "percentage points for the specific Mac described, for example a larger enclosure or battery on a "
           "16-inch laptop, or a more powerful chip that makes more sustained heat. Use 0 when unsure.\n\n"
           "Principles:\n"
           "- Represent the broad thermal condition, not hotspots. Large parts that hold heat (battery, enclosure) "
           "matter most; small, fast parts least. Size is not mass.\n"
           "- Do not assume nearby components share a temperature.\n"
           "- CPU and GPU spikes are handled by a separate filter; sustained CPU and GPU heat must still count.\n"
           "- Fans and power draw are handled separately; they are not temperatures.";
}

std::string ThermalProfile::regionLine(ThermalRegion region, const MachineDescription& machine) {
    // A region absent from the map is treated like a count of zero and described as not measured.
    // It still gets a line, because the model is asked for an entry on every region.
    const auto counted = machine.sensorCounts.find(region);
    const int sensors = counted == machine.sensorCounts.end() ? 0 : counted->second;
    const std::string sensorText = sensors > 0 ? std::to_string(sensors) + " sensor" + (sensors == 1 ? "" : "s") +
                                                     " readable"
                                               : "not measured on this Mac";
    // This is the same base that applyAnswers adds the points to, so the model adjusts the number
    // it is shown. A base of 0.22 appears as 22%; rounding affects only the text.
    const long percent = std::lround(baseWeight(formFactorOf(machine), region) * 100);
    return "- " + std::string(json::rawValue(region)) + ": " + detail(region) + "; base weight " +
           std::to_string(percent) + "%; " + sensorText;
}

std::string profilePrompt(const MachineDescription& machine, const std::string& language) {
    std::string prompt = "Mac: " + machine.marketingName + " (model identifier " + machine.model + "), chip " +
                         machine.chip + ".\nForm factor: " + ThermalProfile::formFactorOf(machine) +
                         ". Fans: " + std::to_string(machine.fanCount) + ".\n\nRegions:\n";
    for (ThermalRegion region : allThermalRegions) {
        // The line break goes before each region but the first, so the list ends without one and
        // the closing paragraph sets its own spacing.
        if (region != allThermalRegions.front()) prompt += "\n";
        prompt += ThermalProfile::regionLine(region, machine);
    }
    return prompt + "\n\nWrite the summary in " + language +
           ", in plain everyday words for someone with no technical background.";
}

ModelLanguage modelLanguage(const LanguageModel& model, std::string_view localization) {
    // The two parts are independent: a localization without an English name is called "English"
    // here, while the support flag still speaks of the localization itself.
    return {englishName(localization).value_or("English"), model.supportsLocale(localization)};
}

std::optional<ProfileNote> profileUnavailability(const LanguageModel& model) {
    const auto reason = model.unavailableReason();
    // None means the model can be used; startProfileGeneration reads it that way.
    if (!reason) return std::nullopt;
    switch (*reason) {
    case LanguageModelUnavailableReason::deviceNotEligible: return ProfileNote::noLanguageModel;
    case LanguageModelUnavailableReason::appleIntelligenceNotEnabled: return ProfileNote::languageModelNotSetUp;
    case LanguageModelUnavailableReason::modelNotReady: return ProfileNote::languageModelNotReady;
    // Leaves the switch for the general note below, which also covers a value the cases do not
    // list.
    case LanguageModelUnavailableReason::other: break;
    }
    return ProfileNote::languageModelUnavailable;
}

std::string profileAdjustedInEnglishSummary(const std::optional<std::string>& madeBy) {
    return (madeBy ? *madeBy : std::string("The local language model")) + " adjusted this profile for your Mac.";
}

ThermalProfile ThermalProfile::generate(const MachineDescription& machine, LanguageModel& model,
                                        std::string_view localization, Date now) {
    const ModelLanguage language = modelLanguage(model, localization);
    const ThermalProfile standardProfile = standard(machine);
    // Starts false for an unsupported language, so the very first request already asks for
    // English.
    bool inUserLanguage = language.supported;
    std::vector<GeneratedProfile> answers;
    std::string madeBy; // of the first answer, whose summary the profile keeps
    std::optional<LanguageModelError> lastError;

    // Every attempt uses up a request, whether it succeeds or not, so the loop ends after four at
    // the latest and sooner once three answers are in.
    for (int request = 0; request < mostRequests && answers.size() < enoughAnswers; ++request) {
        try {
            auto session = model.makeSession(profileInstructions());
            const json::Json answer =
                session->respond(profilePrompt(machine, inUserLanguage ? language.name : "English"),
                                 GeneratedProfile::schema(), {answerTemperature, true});
            GeneratedProfile decoded;
            // Throws on an answer of the wrong shape before anything is stored, so a failed
            // decoding leaves neither a name in madeBy nor a half-filled answer.
            json::fromJson(answer, decoded);
            if (answers.empty()) madeBy = session->answeringModel();
            answers.push_back(std::move(decoded));
        } catch (const LanguageModelError& error) {
            // The first refusal of the user's language is not recorded as an error; it only
            // switches the remaining requests to English. If the first request is refused, the
            // other three can still deliver a full set. A refusal of English is recorded like any
            // other failure.
            if (error.kind() == LanguageModelError::Kind::unsupportedLanguageOrLocale && inUserLanguage)
                inUserLanguage = false;
            else
                lastError = error;
        } catch (const json::DecodingError& error) {
            // Turned into the model's own error type, so callers handle one kind of exception for
            // both a failed request and an unreadable answer.
            lastError = LanguageModelError(LanguageModelError::Kind::malformedAnswer, error.what());
        }
    }
    // Failures matter only when nothing was decoded. One or two answers are enough to build a
    // profile, and earlier errors are then dropped.
    if (answers.empty()) {
        if (lastError) throw *lastError;
        throw LanguageModelError(LanguageModelError::Kind::cancelled, "the generation was cancelled");
    }

    ThermalProfile profile = applyAnswers(answers, standardProfile, machine, now);
    if (!madeBy.empty()) profile.madeBy = madeBy;
    // The summary may be in English although the user reads another language, so a fixed sentence
    // replaces it; the adjusted weights stay. The prefix test also covers names such as "English
    // (United Kingdom)", for which the model's summary is kept.
    if (!inUserLanguage && !language.name.starts_with("English"))
        profile.summary = profileAdjustedInEnglishSummary(profile.madeBy);
    return profile;
}

ThermalProfile ThermalProfile::applyAnswers(const std::vector<GeneratedProfile>& answers,
                                            const ThermalProfile& standard, const MachineDescription& machine,
                                            Date now) {
    const std::string formFactor = formFactorOf(machine);
    // Starting from the standard profile keeps everything the answers do not cover, such as the
    // power range.
    ThermalProfile profile = standard;
    for (Region& region : profile.regions) {
        const std::string_view name = json::rawValue(region.region);
        std::vector<double> points;
        std::vector<double> timeConstants;
        for (const GeneratedProfile& answer : answers) {
            // Takes the first entry for the region, so a repeated one is ignored. An answer that
            // leaves the region out simply has no vote in its medians.
            const auto entry = std::find_if(answer.regions.begin(), answer.regions.end(),
                                            [&](const GeneratedRegion& r) { return r.region == name; });
            if (entry == answer.regions.end()) continue;
            points.push_back(entry->adjustmentPoints);
            timeConstants.push_back(entry->timeConstantSeconds);
        }
        // Without any vote the region keeps its standard weight and time constant, and median is
        // never called on an empty list.
        if (points.empty()) continue;
        // Points are hundredths of the whole: votes of -1, 2 and 3 have the median 2, so a base of
        // 0.20 becomes 0.22. One stray answer among three cannot pull the result beyond the other
        // two.
        region.weight = baseWeight(formFactor, region.region) + median(points) / 100;
        region.timeConstant = median(timeConstants);
    }
    // Texts cannot be averaged, so the first answer's summary is used; generate records the model
    // name of that same answer.
    profile.summary = answers.empty() ? standard.summary : answerText(answers.front().summary);
    profile.origin = Origin::foundationModel;
    profile.created = now;
    // Has to come last: the regions are adjusted one by one, so their weights need not add up to
    // the base total any more, and the estimator expects a normalised profile.
    return profile.normalized();
}

ProfileStart startProfileGeneration(const std::optional<ThermalProfile>& stored, const MachineDescription& machine,
                                    const std::optional<ProfileNote>& unavailability, bool force) {
    // A profile stored for another Mac is treated as if there were none.
    const bool storedForThisMac = stored && stored->signature == ThermalProfile::machineSignature(machine);
    // Without force, a matching profile is kept when the model already made it, or when the model
    // is unavailable and could not improve on it.
    if (!force && storedForThisMac &&
        (stored->origin == ThermalProfile::Origin::foundationModel || unavailability))
        return {stored, std::nullopt, false};
    ProfileStart start;
    // A standard profile that already matches stays in place while the model works, so nothing is
    // installed then. Another Mac gets the standard one at once. Forcing while the model is
    // unavailable also falls back to the standard profile, with the note saying why.
    if (!storedForThisMac || unavailability) start.install = ThermalProfile::standard(machine);
    start.note = unavailability;
    start.generate = !unavailability;
    return start;
}

std::optional<ThermalProfile> profileAfterFailedGeneration(const std::optional<ThermalProfile>& stored,
                                                           const MachineDescription& machine) {
    // None tells the caller to change nothing: a failed new attempt does not discard an earlier
    // generated profile for this Mac. In every other case the standard profile is returned.
    if (stored && stored->origin == ThermalProfile::Origin::foundationModel &&
        stored->signature == ThermalProfile::machineSignature(machine))
        return std::nullopt;
    return ThermalProfile::standard(machine);
}

ThermalProfile keepingObserved(ThermalProfile profile, const std::optional<ThermalProfile>& stored) {
    // The power range and cooling values belong to the machine they were stored for, so they move
    // to the new profile only when both signatures agree. Weights, time constants and summary stay
    // those of the new profile.
    if (stored && stored->signature == profile.signature) {
        profile.idlePower = stored->idlePower;
        profile.sustainedPower = stored->sustainedPower;
        profile.cooling = stored->cooling;
    }
    return profile;
}

std::optional<ThermalProfile> profileWithPowerRange(const ThermalProfile& stored, OverallEstimate::PowerRange range) {
    ThermalProfile candidate = stored;
    candidate.idlePower = range.low;
    candidate.sustainedPower = range.high;
    // Normalised before the comparison, so the decision rests on the values that would really be
    // stored.
    candidate = candidate.normalized();
    // Small drifts give none, which spares the caller an update. If normalising leaves the figures
    // alone, going from 6 and 40 W to 6.3 and 40.8 W returns nothing, while 6.5 or 41 W is enough
    // by itself.
    if (std::abs(candidate.idlePower - stored.idlePower) >= 0.5 ||
        std::abs(candidate.sustainedPower - stored.sustainedPower) >= 1)
        return candidate;
    return std::nullopt;
}

} // namespace aerlo
