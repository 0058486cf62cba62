#pragma once

// The variables the fixtures point elsewhere for a while (AERLO_HOME, AERLO_SMC_SOCKET) exist from before main on,
// so a fixture only ever replaces a value. Adding a variable may move the environment to a new array and free
// the old one, and removing one shifts the array, under any thread reading it meanwhile (the model's workers
// look up their paths, Qt Test runs a watchdog); replacing a value swaps one pointer, and the C library keeps
// the old text. A process started with them set (a daemon or app a test starts) keeps what it was given.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

namespace aerlo::testing {

class FixedEnvironment {
public:
    FixedEnvironment() {
        ::unsetenv("AERLO_SIMMAC_CONTROL_SOCKET"); // found beside the SMC socket of the simulated Mac in use
        const bool hasHome = std::getenv("AERLO_HOME") != nullptr;
        const bool hasSocket = std::getenv("AERLO_SMC_SOCKET") != nullptr;
        if (hasHome && hasSocket) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "aerlo-process-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        folder_ = pattern;
        // A home of the process's own, never the user's, and a socket nothing listens on until a simulated
        // Mac does.
        if (!hasHome) {
            std::error_code ignored; // before main nothing may throw; a missing home is made when first written
            std::filesystem::create_directory(*folder_ / "home", ignored);
            ::setenv("AERLO_HOME", (*folder_ / "home").c_str(), 0);
        }
        if (!hasSocket) ::setenv("AERLO_SMC_SOCKET", (*folder_ / "smc.sock").c_str(), 0);
    }
    ~FixedEnvironment() {
        if (!folder_ || ::getpid() != owner_) return; // a forked child leaves the folder to its parent
        std::error_code ignored;
        std::filesystem::remove_all(*folder_, ignored);
    }
    FixedEnvironment(const FixedEnvironment&) = delete;
    FixedEnvironment& operator=(const FixedEnvironment&) = delete;

    // Replaces the value of a variable; returns the one it had (none when it was not set).
    static std::optional<std::string> replace(const char* name, const std::string& value) {
        std::optional<std::string> previous;
        if (const char* old = std::getenv(name)) previous = old;
        ::setenv(name, value.c_str(), 1);
        return previous;
    }
    // Puts back what `replace` returned.
    static void restore(const char* name, const std::optional<std::string>& previous) {
        if (previous) ::setenv(name, previous->c_str(), 1);
        else ::unsetenv(name);
    }

private:
    std::optional<std::filesystem::path> folder_;
    pid_t owner_ = ::getpid();
};

// Made while the program starts, before any thread.
inline FixedEnvironment fixedEnvironment;

} // namespace aerlo::testing
