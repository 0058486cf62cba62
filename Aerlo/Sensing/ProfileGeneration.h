#pragma once

// The language model's adjustment of the standard thermal profile: the structured answer it is asked for, the
// language it writes in, why it cannot be asked, and what the app model installs around a generation.

#include "Platform/JsonCoding.h"
#include "Sensing/OverallEstimate.h"
#include "Sensing/ThermalProfile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aerlo {

class LanguageModel;

struct GeneratedRegion {
    std::string region; // a ThermalRegion's raw value
    int adjustmentPoints = 0;
    int timeConstantSeconds = 0;

    bool operator==(const GeneratedRegion&) const = default;
    template <class C> friend void describe(C& c, GeneratedRegion& v) {
        c("region", v.region);
        c("adjustmentPoints", v.adjustmentPoints);
        c("timeConstantSeconds", v.timeConstantSeconds);
    }
};

// One answer of the language model.
struct GeneratedProfile {
    std::vector<GeneratedRegion> regions;
    std::string summary;

    bool operator==(const GeneratedProfile&) const = default;
    template <class C> friend void describe(C& c, GeneratedProfile& v) {
        c("regions", v.regions);
        c("summary", v.summary);
    }

    // The answer's JSON schema with its guides and the descriptions the model is given.
    static json::Json schema();
};

// The instructions of every profile session.
std::string profileInstructions();
// The request for one machine, the summary asked in `language` ("English", "German").
std::string profilePrompt(const MachineDescription& machine, const std::string& language);

// The language of the app's language-model texts: the English name of the app's localization ("de", "pt-BR";
// "English" when it has none) and whether the model writes in it.
struct ModelLanguage {
    std::string name;
    bool supported = false;
};
ModelLanguage modelLanguage(const LanguageModel& model, std::string_view localization);

// Why the profile in use is not one the language model made for this Mac; the views word it.
enum class ProfileNote {
    noLanguageModel,          // no local language model is set up
    languageModelNotSetUp,    // one could be: set it up to get a profile made for this Mac
    languageModelNotReady,    // it is still getting ready
    languageModelUnavailable, // it is not available right now
    generationFailed,         // it answered nothing usable, so the standard profile is used
};

// None when the model is available, else why not.
std::optional<ProfileNote> profileUnavailability(const LanguageModel& model);
// The summary of a profile whose own summary is not in the app's language: it names the model that answered.
std::string profileAdjustedInEnglishSummary(const std::optional<std::string>& madeBy);

// The first step of a generation: what to install now, the note to show, and whether to ask the model. A
// stored profile made for this machine is kept without force when the model made it or cannot be asked;
// otherwise the standard profile is put in use while the model works, or for good when it cannot be asked.
struct ProfileStart {
    std::optional<ThermalProfile> install;
    std::optional<ProfileNote> note; // none leaves the note as it is
    bool generate = false;
};
ProfileStart startProfileGeneration(const std::optional<ThermalProfile>& stored, const MachineDescription& machine,
                                    const std::optional<ProfileNote>& unavailability, bool force);

// After every request failed: the standard profile, or none when the stored one is a model-made profile for this
// machine and stays.
std::optional<ThermalProfile> profileAfterFailedGeneration(const std::optional<ThermalProfile>& stored,
                                                           const MachineDescription& machine);

// A profile about to be installed keeps the power observed and the cooling learned under a stored profile of the
// same machine.
ThermalProfile keepingObserved(ThermalProfile profile, const std::optional<ThermalProfile>& stored);

// The stored profile with the observed power range, or none when idle power moved less than 0.5 W and sustained
// power less than 1 W.
std::optional<ThermalProfile> profileWithPowerRange(const ThermalProfile& stored, OverallEstimate::PowerRange range);

} // namespace aerlo
