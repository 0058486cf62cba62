#pragma once

#include "Workloads/SurgeModel.h"

#include <filesystem>

namespace aerlo::surgeModelFiles {

// Replaces the surge model's files in `folder` with `model`'s as one set: everything is encoded first (a
// number that is not finite throws before anything is written), written into a staging folder beside them,
// then moved in; when a move fails the files already moved are put back. A model without a tree leaves no
// tree file behind.
void replace(const std::filesystem::path& folder, const SurgeModel& model);

} // namespace aerlo::surgeModelFiles
