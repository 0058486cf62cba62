#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace aerlo {

// Why the login item could not be changed; the app words the kind, `detail` is the system's reason.
class LoginItemError : public std::runtime_error {
public:
    enum class Kind { commandNotStorable, notWritten, notRemoved };
    LoginItemError(Kind kind, std::string detail);
    Kind kind() const { return kind_; }
    const std::string& detail() const { return detail_; }

private:
    Kind kind_;
    std::string detail_;
};

// Whether the app opens when the user logs in.
class LoginItem {
public:
    virtual ~LoginItem() = default;
    virtual bool isEnabled() const = 0;
    // Both throw LoginItemError (an item of the tests' may throw any std::runtime_error).
    virtual void registerItem() = 0;
    virtual void unregisterItem() = 0;
};

// What the session runs at login: the program itself; or, when the launcher that brings up the simulated Mac
// started it (AERLO_LAUNCHER, an absolute path to an executable), that launcher on this program's folder with the
// data folder and machine chosen now, so a login start reaches the same machine. `environment` reads a variable
// (null when unset).
std::vector<std::string> autostartCommand(const std::filesystem::path& program,
                                          const std::function<const char*(const char*)>& environment);

// An XDG autostart entry: <config home>/autostart/com.mellorin.aerlo.desktop, written atomically.
class XdgAutostartLoginItem final : public LoginItem {
public:
    // `command` is what the session starts at login, the program first.
    explicit XdgAutostartLoginItem(std::vector<std::string> command);
    XdgAutostartLoginItem(std::filesystem::path entry, std::vector<std::string> command);

    bool isEnabled() const override;
    void registerItem() override;
    void unregisterItem() override;

    const std::filesystem::path& entry() const { return entry_; }

private:
    std::filesystem::path entry_;
    std::vector<std::string> command_;
};

} // namespace aerlo
