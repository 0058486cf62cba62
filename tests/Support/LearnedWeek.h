#pragma once

// What a simulated week of Temperature mode leaves on disk, stored where the app reads it: the learners' real
// output of `DaemonWeek` (the real daemon, the usage learners, the thermal traces, the evaluations and the
// evidence ledger) as the trace file, the thermal manifest, the usage learners' files and the last surge
// model in the Workloads folder, and the evidence ledger and the learned activities in the settings. Call it
// under a `TemporaryHome`; a model made afterwards on `defaults` reads the week at construction and its first
// pass. The cooling models are handed back for the model's own store, as its refresh stores the reader's.

#include "AdaptiveCooling/PlusEvidence.h"
#include "AdaptiveCooling/ThermalManifest.h"
#include "AdaptiveCooling/ThermalTraces.h"
#include "Model/SettingsKeys.h"
#include "Platform/UserDefaults.h"
#include "Support/DaemonWeek.h"
#include "Workloads/WorkloadModel.h"

#include <filesystem>

namespace aerlo::testing {

inline DaemonWeek storeLearnedWeek(UserDefaults& defaults, SimulatedWeek::Options week = {.heavyJobs = true}) {
    namespace fs = std::filesystem;
    const fs::path workloads = WorkloadModel::directory();
    fs::create_directories(workloads);
    auto result = DaemonWeek::play({.week = week, .corrections = DaemonWeek::Corrections::evidence}, workloads);

    // The last surge model, moved in beside the learners' files as the app's reader installs it.
    const fs::path trained = workloads / "surge";
    if (fs::exists(trained)) {
        for (const auto& file : fs::directory_iterator(trained))
            fs::copy(file.path(), workloads / file.path().filename(), fs::copy_options::overwrite_existing);
        fs::remove_all(trained);
    }
    auto traces = ThermalTraces::restore(result.traces);
    traces.unsaved = int(traces.samples.size());
    traces.save();
    if (result.manifest) ThermalManifest::save(*result.manifest);
    PlusEvidence::save(defaults, result.evidence);
    defaults.setRecordIfEncodable(settingsKey::workloads, result.workloads);
    return result;
}

} // namespace aerlo::testing
