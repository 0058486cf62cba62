#pragma once

#include "Model/FanModel.h"
#include "Platform/LoginItem.h"
#include "Platform/UserDefaults.h"
#include "Support/TemporaryDirectory.h"

#include <memory>
#include <stdexcept>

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

// A settings domain in a fresh folder, and models built on it.
class ModelFixture {
public:
    ModelFixture() { reset(); }

    // Starts over with the given settings (a JSON object) stored.
    void reset(const json::Json& stored = json::Json::object()) {
        model_.reset();
        defaults_.reset();
        std::filesystem::remove(directory_ / "defaults.json");
        defaults_ = std::make_unique<UserDefaults>(directory_ / "defaults.json");
        for (const auto& [key, value] : stored.items()) defaults_->set(key, value);
    }

    FanModel& model() {
        if (!model_) model_ = std::make_unique<FanModel>(services());
        return *model_;
    }
    // A second model on the same settings, as the next launch sees them.
    std::unique_ptr<FanModel> relaunched() {
        return std::make_unique<FanModel>(services());
    }
    UserDefaults& defaults() { return *defaults_; }

    MemoryLoginItem loginItem;
    ThermalState thermalState = ThermalState::nominal;

private:
    FanModel::Services services() {
        return {*defaults_, loginItem, [this] { return thermalState; }};
    }

    TemporaryDirectory directory_;
    std::unique_ptr<UserDefaults> defaults_;
    std::unique_ptr<FanModel> model_;
};

} // namespace aerlo::testing
