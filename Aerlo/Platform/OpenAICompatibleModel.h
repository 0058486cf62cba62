#pragma once

#include "Platform/LanguageModel.h"
#include "Platform/LoopbackHttp.h"

#include <string>
#include <string_view>

namespace aerlo {

// A language model served on this machine through the OpenAI-compatible chat-completions interface. Each
// request asks for a JSON answer under the given schema and checks the answer against it itself, so a server
// that ignores the constraint cannot hand back anything else.
class OpenAICompatibleModel final : public LanguageModel {
public:
    using Limits = ModelServerLimits;

    // `modelName` is sent as "model" when not empty.
    OpenAICompatibleModel(HttpUrl endpoint, std::string modelName, Limits limits);

    // The chat-completions address of a server address: kept when it already ends in "/chat/completions",
    // "/chat/completions" added after "/v1", else "/v1/chat/completions" added. None when not an http address.
    static std::optional<HttpUrl> endpoint(std::string_view serverAddress);

    std::optional<LanguageModelUnavailableReason> unavailableReason() const override { return std::nullopt; }
    bool supportsLocale(std::string_view) const override { return true; }
    std::unique_ptr<LanguageModelSession> makeSession(const std::string& instructions) override;

private:
    class Session;

    HttpUrl endpoint_;
    std::string modelName_;
    Limits limits_;
};

} // namespace aerlo
