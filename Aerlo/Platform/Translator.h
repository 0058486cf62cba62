#pragma once

#include "Platform/LanguageModel.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace aerlo {

class UserDefaults;

// One text to translate, with the caller's name for it.
struct TranslationRequest {
    std::string sourceText;
    std::string clientIdentifier;
};

// One translated text under the identifier of the request it answers. Outside input: the identifier may name
// no request at all, and the text is unchecked.
struct TranslationResponse {
    std::string clientIdentifier;
    std::string targetText;
};

// Languages as BCP 47 tags ("en", "de", "pt-BR").
struct TranslationLanguages {
    std::string source;
    std::string target;
};

class TranslationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The translation service: a batch of short texts in, their translations out.
class Translator {
public:
    virtual ~Translator() = default;
    // False when no batch can succeed (no service here), so asking is pointless.
    virtual bool isAvailable() const = 0;
    // Blocks until the whole batch is answered or `stop` is requested; any thread. Throws TranslationError.
    virtual std::vector<TranslationResponse> translate(const TranslationLanguages& languages,
                                                       const std::vector<TranslationRequest>& batch,
                                                       std::stop_token stop = {}) = 0;

    // The system's service: the local language model (LanguageModel::system), bounded per batch.
    static std::shared_ptr<Translator> system(const UserDefaults& defaults);
    static constexpr ModelServerLimits batchLimits{.timeoutSeconds = 120, .maxResponseBytes = 2 << 20};
};

// Translation by a language model: one structured answer per batch, the texts and their identifiers sent as
// JSON and the translations read back from JSON of a fixed schema.
class LanguageModelTranslator final : public Translator {
public:
    explicit LanguageModelTranslator(std::shared_ptr<LanguageModel> model) : model_(std::move(model)) {}
    bool isAvailable() const override { return model_->isAvailable(); }
    std::vector<TranslationResponse> translate(const TranslationLanguages& languages,
                                               const std::vector<TranslationRequest>& batch,
                                               std::stop_token stop = {}) override;

private:
    std::shared_ptr<LanguageModel> model_;
};

} // namespace aerlo
