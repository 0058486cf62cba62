/*
 * Has a language model put a fan health report into a short, friendly summary. `narrate` first
 * rules out the cases with nothing to tell or no model to tell it, then sends `instructions` as
 * the session's rules and `prompt` as the measured facts, and reads the answer in the shape that
 * `narrationSchema` asks for. An empty result means there is no summary to show.
 */
#include "Health/FanHealthNarrator.h"

#include "Formatting/Formatting.h"
#include "Platform/AnswerText.h"
#include "Platform/LanguageModel.h"

#include <cmath>

namespace aerlo::FanHealthNarrator {
namespace {

// Plain integers, halves away from zero.
std::string whole(double value) {
    // Going through an integer means -0.4 gives "0", not "-0".
    const long long rounded = std::llround(value);
    return std::to_string(rounded);
}

std::string statusWord(FanHealthReport::Status status) {
    switch (status) {
    case FanHealthReport::Status::good: return "good";
    case FanHealthReport::Status::watch: return "watch";
    case FanHealthReport::Status::attention: return "attention";
    case FanHealthReport::Status::unknown: break;
    }
    return "unknown";
}

} // namespace

json::Json narrationSchema() {
    // `narrate` looks the answer up under "summary", so the property's name here and the key there
    // must stay the same.
    return {{"type", "object"},
            {"additionalProperties", false},
            {"required", {"summary"}},
            {"properties",
             {{"summary",
               {{"type", "string"},
                {"description",
                 "One or two short, calm, friendly sentences in plain everyday words about how the Mac's fans are "
                 "doing and, only if something changed, one simple suggestion. No numbers with decimals, no "
                 "jargon, never alarming."}}}}}};
}

std::string instructions() {
    // The words "good" and "attention" refer to the prompt's first line, so they must match what
    // `statusWord` writes.
    return "You describe the health of a Mac's cooling fans to someone with no technical background. You're given "
           "measured facts. Describe only those facts; never invent causes, numbers or advice beyond: dust in the "
           "vents, checking again later, or having the fans serviced when status is attention. Reassure when "
           "status is good. Keep it under 40 words.";
}

std::string prompt(const FanHealthReport& report, const std::string& language) {
    std::string text = "Status: " + statusWord(report.status);
    text += "\nChecks compared: " + std::to_string(report.comparableChecks);
    // A fact the report lacks gets no line at all, so the model is not given a placeholder to
    // describe.
    if (report.firstCheck) text += "\nFirst check: " + formatMonthYear(*report.firstCheck);
    if (const auto change = report.loudnessChange) {
        // Negative numbers bring their own minus sign, so only the plus is added: 3.4 reads "+3
        // dB" and -3.5 reads "-4 dB". The noise floor is rounded up, so 2.2 is stated as 3.
        const std::string sign = *change < 0 ? "" : "+";
        text += "\nLoudness compared with the first check: " + sign + whole(*change) + " dB (changes under " +
                whole(std::ceil(report.noiseFloor)) + " dB are normal variation)";
    }
    // The change is a fraction of the first speed: -0.04 reads "-4%".
    if (const auto change = report.topSpeedChange)
        text += "\nTop speed compared with the first check: " + whole(*change * 100) + "%";
    if (const auto rpm = report.newWhineRPM) text += "\nA new whine appeared around " + whole(*rpm) + " RPM";
    for (const FanTopSpeed& fan : report.fanTopSpeeds) {
        if (!fan.change) continue;
        // Fans are counted from 0 in the report and from 1 in the text.
        text += "\nFan " + std::to_string(fan.fan + 1) + " top speed in everyday use compared with " +
                formatMonthYear(fan.since) + ": " + whole(*fan.change * 100) + "% (changes under 5% are normal)";
    }
    return text + "\nWrite it in " + language + ".";
}

std::optional<std::string> narrate(const FanHealthReport& report, LanguageModel& model, const std::string& language,
                                   bool languageSupported) {
    if (!model.isAvailable() || !languageSupported) return std::nullopt;
    if (report.status == FanHealthReport::Status::unknown) return std::nullopt;
    try {
        const auto session = model.makeSession(instructions());
        GenerationOptions options;
        options.temperature = 0.3;
        options.includeSchemaInPrompt = true;
        const json::Json answer = session->respond(prompt(report, language), narrationSchema(), options);
        // A missing key or a value that is not a string throws here and is caught below as a JSON
        // exception.
        std::string summary = answerText(answer.at("summary").get<std::string>());
        if (summary.empty()) return std::nullopt;
        return summary;
    } catch (const LanguageModelError&) {
        // Both handlers turn a failed answer into no summary; exceptions of other types go on to
        // the caller.
        return std::nullopt;
    } catch (const json::Json::exception&) {
        return std::nullopt;
    }
}

} // namespace aerlo::FanHealthNarrator
