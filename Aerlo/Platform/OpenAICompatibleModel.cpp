/*
 * Asks a chat-completions server for JSON answers and accepts only those that fit the schema.
 * `respond` builds the request from the transcript plus the new prompt, `exchange` posts it and
 * pulls the assistant's text out of the reply, and `respond` then parses and checks that text. A
 * question and its answer enter the transcript only after the check, so a refused answer or failed
 * request leaves the conversation as it was.
 */
#include "Platform/OpenAICompatibleModel.h"

#include "Platform/JsonSchema.h"

namespace aerlo {

namespace {

// The server's name for the model is outside input shown in a label: printable and short.
std::string shownModelName(const std::string& name) {
    constexpr std::size_t longest = 64;
    std::string shown;
    // Compared as unsigned, since the bytes of UTF-8 letters from 0x80 up would be negative in a
    // signed char and be dropped with the control characters.
    for (const char c : name)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) shown += c;
    const auto first = shown.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    shown = shown.substr(first, shown.find_last_not_of(' ') - first + 1);
    if (shown.size() <= longest) return shown;
    // The limit is in bytes, so the cut moves back to the start of a character. If a three-byte
    // character fills bytes 63 to 65, byte 64 is a continuation byte, the length drops to 63 and
    // the whole character goes.
    std::size_t length = longest;
    while (length > 0 && (static_cast<unsigned char>(shown[length]) & 0xC0) == 0x80) --length;
    return shown.substr(0, length) + "…";
}

} // namespace

// One conversation, resent in full with each prompt. After two accepted answers the transcript
// holds five messages (system, then two pairs), and the third request sends six.
class OpenAICompatibleModel::Session final : public LanguageModelSession {
public:
    // Keeps its own copy of the server's address, so it may outlive the model it came from.
    Session(const OpenAICompatibleModel& model, const std::string& instructions)
        : endpoint_(model.endpoint_), modelName_(model.modelName_), limits_(model.limits_) {
        transcript_.push_back({{"role", "system"}, {"content", instructions}});
    }

    json::Json respond(const std::string& prompt, const json::Json& schema, const GenerationOptions& options) override {
        std::string content = prompt;
        if (options.includeSchemaInPrompt) content += "\n\nAnswer with JSON that follows this schema:\n" + schema.dump();
        // A copy, so that a throw further down leaves `transcript_` without an unanswered
        // question.
        json::Json messages = transcript_;
        messages.push_back({{"role", "user"}, {"content", content}});

        json::Json request = {
            {"messages", messages},
            {"stream", false},
            {"response_format",
             {{"type", "json_schema"}, {"json_schema", {{"name", "answer"}, {"strict", true}, {"schema", schema}}}}}};
        if (!modelName_.empty()) request["model"] = modelName_;
        if (options.temperature) request["temperature"] = *options.temperature;

        const std::string answerText = exchange(request.dump(), options.stop);
        json::Json answer = json::parseOrDiscarded(answerText);
        if (answer.is_discarded())
            throw LanguageModelError(LanguageModelError::Kind::malformedAnswer, "the answer is not JSON");
        if (auto violation = json::schemaViolation(answer, schema))
            throw LanguageModelError(LanguageModelError::Kind::malformedAnswer, "the answer does not fit: " + *violation);

        transcript_.push_back(messages.back());
        transcript_.push_back({{"role", "assistant"}, {"content", answerText}});
        // Set only here, so a refused answer leaves the last accepted one's name standing, though
        // `exchange` has already changed `answeredBy_`.
        answeringModel_ = shownModelName(answeredBy_.empty() ? modelName_ : answeredBy_);
        return answer;
    }

    std::string answeringModel() const override { return answeringModel_; }

private:
    // The assistant's text of one chat completion.
    std::string exchange(const std::string& body, std::stop_token stop) {
        HttpResponse response;
        try {
            response = postToLoopback(endpoint_, "application/json", body, limits_.timeoutSeconds,
                                      limits_.maxResponseBytes, std::move(stop));
        } catch (const HttpStopped& stopped) {
            throw LanguageModelError(LanguageModelError::Kind::cancelled, stopped.what());
        } catch (const HttpError& error) {
            throw LanguageModelError(LanguageModelError::Kind::failed, error.what());
        }
        if (response.status != 200)
            throw LanguageModelError(LanguageModelError::Kind::failed,
                                     "the language model server answered " + std::to_string(response.status));
        const json::Json completion = json::parseOrDiscarded(response.body);
        // Cleared first, or a reply without a model name would be credited to the one the previous
        // reply named.
        answeredBy_.clear();
        if (completion.is_object() && completion.contains("model") && completion["model"].is_string())
            answeredBy_ = completion["model"].get<std::string>();
        // A body that did not parse is not an object, so it skips this block and ends in the throw
        // below, as does an empty list.
        if (completion.is_object() && completion.contains("choices") && completion["choices"].is_array() &&
            !completion["choices"].empty()) {
            const json::Json message = completion["choices"][0].value("message", json::Json::object());
            if (message.is_object() && message.contains("content") && message["content"].is_string())
                return message["content"].get<std::string>();
        }
        throw LanguageModelError(LanguageModelError::Kind::malformedAnswer, "the server's reply holds no answer");
    }

    HttpUrl endpoint_;
    std::string modelName_;
    Limits limits_;
    json::Json transcript_ = json::Json::array();
    std::string answeredBy_;     // as the last reply named it
    std::string answeringModel_; // of the last accepted answer
};

OpenAICompatibleModel::OpenAICompatibleModel(HttpUrl endpoint, std::string modelName, Limits limits)
    : endpoint_(std::move(endpoint)), modelName_(std::move(modelName)), limits_(limits) {}

std::optional<HttpUrl> OpenAICompatibleModel::endpoint(std::string_view serverAddress) {
    auto url = HttpUrl::parse(serverAddress);
    if (!url) return std::nullopt;
    while (url->path.size() > 1 && url->path.back() == '/') url->path.pop_back();
    // A bare root is emptied because the suffix begins with a slash; otherwise the path would
    // start with two. "/v1/" is "/v1" by now and gains "/chat/completions", while "/api" becomes
    // "/api/v1/chat/completions".
    if (url->path == "/") url->path.clear();
    if (url->path.ends_with("/chat/completions")) return url;
    url->path += url->path.ends_with("/v1") ? "/chat/completions" : "/v1/chat/completions";
    return url;
}

std::unique_ptr<LanguageModelSession> OpenAICompatibleModel::makeSession(const std::string& instructions) {
    return std::make_unique<Session>(*this, instructions);
}

} // namespace aerlo
