#pragma once

#include <string>

namespace aerlo {

// How far an uninstall has come, as the uninstall sheet shows it: asking to confirm, a step under way, or
// stopped with what is left to do.
struct UninstallStage {
    enum class Kind { working, failed, confirm };

    Kind kind = Kind::confirm;
    std::string text;

    static UninstallStage working(std::string text) { return {Kind::working, std::move(text)}; }
    static UninstallStage failed(std::string text) { return {Kind::failed, std::move(text)}; }
    static UninstallStage confirm() { return {Kind::confirm, {}}; }

    bool operator==(const UninstallStage&) const = default;
};

} // namespace aerlo
