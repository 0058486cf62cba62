/*
 * Turns a batch of release note texts into a single request to a language model and reads the
 * translations back from its JSON answer. Each call to `translate` builds the instructions, the
 * message and the answer schema afresh and opens a new session, so nothing carries over from one
 * batch to the next.
 */
#include "Platform/Translator.h"

#include "Platform/UserDefaults.h"

namespace aerlo {
namespace {

std::string instructions(const TranslationLanguages& languages) {
    return "You translate the texts of an app's release notes from the language with the BCP 47 tag \"" +
           languages.source + "\" into the language with the tag \"" + languages.target +
           "\". The user's message is a JSON object whose \"texts\" list holds the texts, each with an \"id\". "
           "Answer with a JSON object whose \"translations\" list holds, for every text, its \"id\" unchanged "
           "and its translation as \"text\". Translate each text whole, as plain text without markup; keep "
           "names of products, versions and numbers as they are.";
}

// `maxItems` caps the list at the batch size: three texts allow at most three translations. The
// schema does not tie the ids to those sent, nor demand one answer per text.
json::Json answerSchema(std::size_t count) {
    const json::Json string = {{"type", "string"}};
    const json::Json translation = {{"type", "object"},
                                    {"additionalProperties", false},
                                    {"required", {"id", "text"}},
                                    {"properties", {{"id", string}, {"text", string}}}};
    return {{"type", "object"},
            {"additionalProperties", false},
            {"required", {"translations"}},
            {"properties", {{"translations", {{"type", "array"}, {"maxItems", count}, {"items", translation}}}}}};
}

} // namespace

std::shared_ptr<Translator> Translator::system(const UserDefaults& defaults) {
    return std::make_shared<LanguageModelTranslator>(LanguageModel::system(defaults, batchLimits));
}

std::vector<TranslationResponse> LanguageModelTranslator::translate(const TranslationLanguages& languages,
                                                                    const std::vector<TranslationRequest>& batch,
                                                                    std::stop_token stop) {
    // An empty batch returns before a session is made, so it costs no model call.
    if (batch.empty()) return {};
    json::Json texts = json::Json::array();
    for (const auto& request : batch) texts.push_back({{"id", request.clientIdentifier}, {"text", request.sourceText}});
    const json::Json message = {{"source", languages.source}, {"target", languages.target}, {"texts", texts}};
    json::Json answer;
    try {
        answer = model_->makeSession(instructions(languages))
                     ->respond(message.dump(), answerSchema(batch.size()),
                               {.temperature = 0, .includeSchemaInPrompt = true, .stop = std::move(stop)});
    } catch (const LanguageModelError& error) {
        // Callers then have one error type to handle, whichever service is behind the interface.
        throw TranslationError(error.what());
    }
    // Responses keep the order of the answer, which need not be that of the batch, so callers must
    // match them by identifier.
    std::vector<TranslationResponse> responses;
    for (const auto& translation : answer["translations"])
        responses.push_back({translation["id"].get<std::string>(), translation["text"].get<std::string>()});
    return responses;
}

} // namespace aerlo
