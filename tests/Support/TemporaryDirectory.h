#pragma once

#include "Support/FixedEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace aerlo::testing {

// A fresh folder removed at the end of the test.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "aerlo-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Points AERLO_HOME at a temporary folder for the test's lifetime, so nothing touches real user data. The
// variable is set from the start (FixedEnvironment.h); only its value changes here.
class TemporaryHome {
public:
    TemporaryHome() : previous_(FixedEnvironment::replace("AERLO_HOME", directory_.path().string())) {}
    ~TemporaryHome() { FixedEnvironment::restore("AERLO_HOME", previous_); }
    const std::filesystem::path& path() const { return directory_.path(); }

private:
    TemporaryDirectory directory_;
    std::optional<std::string> previous_;
};

} // namespace aerlo::testing
