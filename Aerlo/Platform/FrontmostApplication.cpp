#include "Platform/FrontmostApplication.h"

#include "Platform/Utf8.h"

#include <system_error>
#include <unistd.h>

namespace aerlo {
namespace {

// Longer than any file name: a name past it is cut.
constexpr std::size_t longestName = 255;

} // namespace

std::optional<std::string> applicationNameOfProcess(long pid, const std::filesystem::path& proc) {
    if (pid <= 0 || pid == long(::getpid())) return std::nullopt;
    std::error_code error;
    const auto executable = std::filesystem::read_symlink(proc / std::to_string(pid) / "exe", error);
    if (error || executable.filename().empty()) return std::nullopt;
    return validUtf8(executable.filename().string(), longestName);
}

SimulatedOrDesktopFrontmost::SimulatedOrDesktopFrontmost(std::unique_ptr<FrontmostApplication> desktop,
                                                         std::filesystem::path controlSocket)
    : desktop_(std::move(desktop)), control_(std::move(controlSocket), 1.0) {}

std::optional<std::string> SimulatedOrDesktopFrontmost::name() {
    if (const auto reply = control_.request({{"cmd", "frontmost"}}); reply && reply->value("ok", false)) {
        const auto found = reply->find("name");
        if (found != reply->end() && found->is_string() && !found->get_ref<const std::string&>().empty())
            return validUtf8(found->get_ref<const std::string&>(), longestName);
    }
    return desktop_ ? desktop_->name() : std::nullopt;
}

} // namespace aerlo
