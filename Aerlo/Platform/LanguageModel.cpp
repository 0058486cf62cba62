/*
 * Chooses the language model from configuration, with the environment ahead of the stored
 * settings. A usable address yields a server-backed model; otherwise the caller still gets a model
 * object, one that reports why it is unavailable and whose sessions refuse to answer.
 */
#include "Platform/LanguageModel.h"

#include "Platform/OpenAICompatibleModel.h"
#include "Platform/UserDefaults.h"

#include <cstdlib>

namespace aerlo {
namespace {

// Making a session succeeds even without a model; the error comes with the first respond.
class UnavailableSession final : public LanguageModelSession {
public:
    json::Json respond(const std::string&, const json::Json&, const GenerationOptions&) override {
        throw LanguageModelError(LanguageModelError::Kind::unavailable, "no language model is available");
    }
};

// The environment's value when set and not empty, else the setting's.
std::optional<std::string> configured(const char* variable, const UserDefaults& defaults, const std::string& key) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return std::string(value);
    auto stored = defaults.string(key);
    if (stored && stored->empty()) return std::nullopt;
    return stored;
}

} // namespace

std::unique_ptr<LanguageModelSession> UnavailableLanguageModel::makeSession(const std::string&) {
    return std::make_unique<UnavailableSession>();
}

std::unique_ptr<LanguageModel> LanguageModel::system(const UserDefaults& defaults, ModelServerLimits limits) {
    const auto address = configured("AERLO_LANGUAGE_MODEL_URL", defaults, urlKey);
    if (!address) return std::make_unique<UnavailableLanguageModel>(LanguageModelUnavailableReason::deviceNotEligible);
    auto endpoint = OpenAICompatibleModel::endpoint(*address);
    // An address that is set but yields no endpoint gets a different reason from no address at
    // all.
    if (!endpoint) return std::make_unique<UnavailableLanguageModel>(LanguageModelUnavailableReason::other);
    return std::make_unique<OpenAICompatibleModel>(
        std::move(*endpoint), configured("AERLO_LANGUAGE_MODEL_NAME", defaults, nameKey).value_or(""),
        limits);
}

} // namespace aerlo
