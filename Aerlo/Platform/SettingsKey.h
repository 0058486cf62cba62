#pragma once

#include <string>

namespace aerlo {

// The name of a setting the app keeps, declared where its owner reads and writes it. Every key declared this way
// is one the app knows: a settings file past its bound loses the keys the app does not know (another program's,
// an older version's) before any of these (UserDefaults).
class SettingsKey {
public:
    explicit SettingsKey(const char* name);
    operator const std::string&() const { return name_; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

// Whether this program declared `key` as a SettingsKey.
bool isDeclaredSettingsKey(const std::string& key);

} // namespace aerlo
