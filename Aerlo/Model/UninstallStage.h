#pragma once

#include <string>
#include <vector>

namespace aerlo {

// How far an uninstall has come, as the uninstall sheet shows it: asking to confirm, a step under way, or
// stopped with what is left to do. The sheet words the step; `details` are what varies in its words (the
// helper's reason; the install folder and the executable).
struct UninstallStage {
    enum class Kind { working, failed, confirm };
    enum class Step {
        none,
        returningFans,
        deletingData,
        movingToTrash,
        helperStays,
        trashFailed,
        runsFromBuildFolder,
        installedOutsideHome,
        sharedFolder,
    };

    Kind kind = Kind::confirm;
    Step step = Step::none;
    std::vector<std::string> details;

    static UninstallStage working(Step step) { return {Kind::working, step, {}}; }
    static UninstallStage failed(Step step, std::vector<std::string> details = {}) {
        return {Kind::failed, step, std::move(details)};
    }
    static UninstallStage confirm() { return {Kind::confirm, Step::none, {}}; }

    bool operator==(const UninstallStage&) const = default;
};

} // namespace aerlo
