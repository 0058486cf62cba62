#pragma once

#include <filesystem>
#include <string>

namespace aerlo {

// Whether the app opens when the user logs in.
class LoginItem {
public:
    virtual ~LoginItem() = default;
    virtual bool isEnabled() const = 0;
    // Both throw std::runtime_error with a description the user can read.
    virtual void registerItem() = 0;
    virtual void unregisterItem() = 0;
};

// An XDG autostart entry: <config home>/autostart/com.mellorin.aerlo.desktop, written atomically.
class XdgAutostartLoginItem final : public LoginItem {
public:
    // `command` is the program the session starts at login.
    explicit XdgAutostartLoginItem(std::string command);
    XdgAutostartLoginItem(std::filesystem::path entry, std::string command);

    bool isEnabled() const override;
    void registerItem() override;
    void unregisterItem() override;

    const std::filesystem::path& entry() const { return entry_; }

private:
    std::filesystem::path entry_;
    std::string command_;
};

} // namespace aerlo
