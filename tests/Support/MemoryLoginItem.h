#pragma once

#include "Platform/LoginItem.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace aerlo::testing {

// A login item that lives in memory; `failure` makes the next change throw it.
class MemoryLoginItem final : public LoginItem {
public:
    bool enabled = false;
    int changes = 0;
    std::optional<std::string> failure;

    bool isEnabled() const override { return enabled; }
    void registerItem() override { change(true); }
    void unregisterItem() override { change(false); }

private:
    void change(bool value) {
        ++changes;
        if (failure) throw std::runtime_error(*failure);
        enabled = value;
    }
};

} // namespace aerlo::testing
