#pragma once

#include "Platform/SimulatorControl.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace aerlo {

// The application the user has in front, by name. None when no window is active, the desktop does not say,
// or it is this app.
class FrontmostApplication {
public:
    virtual ~FrontmostApplication() = default;
    virtual std::optional<std::string> name() = 0;
};

// How a process is named as the front application: the file name of its executable (/proc/<pid>/exe). None
// when that cannot be read, or for this process.
std::optional<std::string> applicationNameOfProcess(long pid, const std::filesystem::path& proc = "/proc");

// The simulated Mac's workload may name the application in front; while it does, that name wins over the
// desktop's (`desktop`, which may be null). The control channel is kept open between questions.
class SimulatedOrDesktopFrontmost final : public FrontmostApplication {
public:
    explicit SimulatedOrDesktopFrontmost(std::unique_ptr<FrontmostApplication> desktop = nullptr,
                                         std::filesystem::path controlSocket = {});
    std::optional<std::string> name() override;

private:
    std::unique_ptr<FrontmostApplication> desktop_;
    SimulatorControl control_;
};

} // namespace aerlo
