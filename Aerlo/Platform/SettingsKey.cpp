#include "Platform/SettingsKey.h"

#include <mutex>
#include <set>

namespace aerlo {
namespace {

struct Declared {
    std::mutex mutex;
    std::set<std::string, std::less<>> keys;
};

// Made on first use: keys are declared as the program's statics are made, in no set order.
Declared& declared() {
    static Declared instance;
    return instance;
}

} // namespace

SettingsKey::SettingsKey(const char* name) : name_(name) {
    auto& all = declared();
    std::lock_guard lock(all.mutex);
    all.keys.insert(name_);
}

bool isDeclaredSettingsKey(const std::string& key) {
    auto& all = declared();
    std::lock_guard lock(all.mutex);
    return all.keys.contains(key);
}

} // namespace aerlo
