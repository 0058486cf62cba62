#pragma once

#include "Platform/JsonCoding.h"
#include "Platform/SettingsKey.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

namespace aerlo {

class UserDefaults;

// Why the system's language model cannot be used.
enum class LanguageModelUnavailableReason { deviceNotEligible, appleIntelligenceNotEnabled, modelNotReady, other };

struct GenerationOptions {
    std::optional<double> temperature;
    // Shows the answer's schema to the model in the prompt as well, not only as a constraint.
    bool includeSchemaInPrompt = false;
    // Ends the exchange early, from any thread, with LanguageModelError::Kind::cancelled.
    std::stop_token stop;
};

class LanguageModelError : public std::runtime_error {
public:
    enum class Kind {
        unsupportedLanguageOrLocale,
        unavailable,
        failed,          // the model or its server gave no answer
        malformedAnswer, // an answer that does not fit the requested schema, discarded
        cancelled,
    };
    LanguageModelError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// How far one exchange with a model server may go.
struct ModelServerLimits {
    double timeoutSeconds = 120;               // one request, connection to last byte
    std::size_t maxResponseBytes = 256 * 1024; // the whole HTTP response
};

// One conversation with fixed instructions.
class LanguageModelSession {
public:
    virtual ~LanguageModelSession() = default;
    // A structured answer: a JSON value that satisfies `schema` (the subset `json::schemaViolation` checks).
    // Throws LanguageModelError; an answer that does not satisfy the schema is never returned.
    virtual json::Json respond(const std::string& prompt, const json::Json& schema, const GenerationOptions& options) = 0;
    // The name of the model that gave the last answer, as far as it is known; empty otherwise. Labels that
    // credit the model name this one.
    virtual std::string answeringModel() const { return {}; }
};

// The on-device language model.
class LanguageModel {
public:
    virtual ~LanguageModel() = default;

    // None when the model can be used.
    virtual std::optional<LanguageModelUnavailableReason> unavailableReason() const = 0;
    bool isAvailable() const { return !unavailableReason(); }
    // Whether the model answers in the language of a locale identifier ("de", "pt_BR").
    virtual bool supportsLocale(std::string_view locale) const = 0;
    virtual std::unique_ptr<LanguageModelSession> makeSession(const std::string& instructions) = 0;

    // The system's model: a local OpenAI-compatible server when AERLO_LANGUAGE_MODEL_URL, or else the setting
    // "languageModelURL", names one; otherwise none, which is unavailable because this device has no model.
    static std::unique_ptr<LanguageModel> system(const UserDefaults& defaults, ModelServerLimits limits = {});

    static inline const SettingsKey urlKey{"languageModelURL"};
    static inline const SettingsKey nameKey{"languageModelName"};
};

// The model of a device that has none: always unavailable for the reason given.
class UnavailableLanguageModel final : public LanguageModel {
public:
    explicit UnavailableLanguageModel(LanguageModelUnavailableReason reason) : reason_(reason) {}
    std::optional<LanguageModelUnavailableReason> unavailableReason() const override { return reason_; }
    bool supportsLocale(std::string_view) const override { return false; }
    std::unique_ptr<LanguageModelSession> makeSession(const std::string& instructions) override;

private:
    LanguageModelUnavailableReason reason_;
};

} // namespace aerlo
