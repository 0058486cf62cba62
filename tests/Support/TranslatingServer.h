#pragma once

// The language-model server's side of a translation batch (Platform/Translator.h), for the stub servers of the
// translation tests: the texts a request asks for, and a chat-completions answer holding translations.

#include "Platform/JsonCoding.h"
#include "Support/FakeHttpServer.h"

#include <string>
#include <vector>

namespace aerlo::testing {

struct AskedText {
    std::string id;
    std::string text;
    bool operator==(const AskedText&) const = default;
};

// The JSON object of a request's last message, which comes first on its first line.
inline json::Json translationMessage(const FakeHttpServer::Request& request) {
    const auto content = json::Json::parse(request.body)["messages"].back()["content"].get<std::string>();
    return json::Json::parse(content.substr(0, content.find('\n')));
}

inline std::vector<AskedText> askedTexts(const FakeHttpServer::Request& request) {
    std::vector<AskedText> texts;
    const auto message = translationMessage(request);
    for (const auto& text : message["texts"])
        texts.push_back({text["id"].get<std::string>(), text["text"].get<std::string>()});
    return texts;
}

// A complete HTTP response: the chat completion whose answer is `content`.
inline std::string chatAnswer(const std::string& content) {
    return FakeHttpServer::json(
        200, json::Json{{"model", "stub-translator"},
                        {"choices", {{{"message", {{"role", "assistant"}, {"content", content}}}}}}}
                 .dump());
}

// The answer translating `texts` as `translate` does.
template <class Translate> std::string translationAnswer(const std::vector<AskedText>& texts, Translate translate) {
    json::Json translations = json::Json::array();
    for (const auto& text : texts) translations.push_back({{"id", text.id}, {"text", translate(text.text)}});
    return chatAnswer(json::Json{{"translations", translations}}.dump());
}

// A server that "translates" every text by putting `mark` before it.
inline FakeHttpServer::Responder markingTranslator(std::string mark) {
    return [mark](const FakeHttpServer::Request& request) {
        return translationAnswer(askedTexts(request), [&](const std::string& text) { return mark + text; });
    };
}

} // namespace aerlo::testing
