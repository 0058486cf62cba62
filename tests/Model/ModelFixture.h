#pragma once

#include "Model/FanModel.h"
#include "Platform/UserDefaults.h"
#include "Support/HelperEnds.h"
#include "Support/MemoryLoginItem.h"
#include "Support/TemporaryDirectory.h"

#include <fstream>
#include <memory>

namespace aerlo::testing {

// A settings domain in a fresh folder, and models built on it.
class ModelFixture {
public:
    ModelFixture() { reset(); }
    // The test's simulated Mac and home, made before this, go only after a helper the model started.
    ~ModelFixture() {
        if (!model_) return;
        const auto socket = model_->helper().service().setup().socket;
        model_.reset();
        helperEnds(socket);
    }

    // Starts over with the given settings (a JSON object) stored.
    void reset(const json::Json& stored = json::Json::object()) {
        model_.reset();
        defaults_.reset();
        std::filesystem::remove(directory_ / "defaults.json");
        defaults_ = std::make_unique<UserDefaults>(directory_ / "defaults.json");
        for (const auto& [key, value] : stored.items()) defaults_->set(key, value);
    }
    // Starts over from a settings file holding `text` as it stands, as the next launch finds it.
    void resetToFile(const std::string& text) {
        putFile(text);
        reopen();
    }
    // The settings file replaced by `text`, read only by `reopen`.
    void putFile(const std::string& text) {
        model_.reset();
        defaults_.reset();
        std::ofstream(directory_ / "defaults.json", std::ios::binary | std::ios::trunc) << text;
    }
    // The settings file read again as the next launch reads it.
    void reopen() {
        model_.reset();
        defaults_.reset();
        defaults_ = std::make_unique<UserDefaults>(directory_ / "defaults.json");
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
    // Set before the model is first asked for.
    std::shared_ptr<FocusStatus> focusStatus;
    std::optional<ServiceManager::Setup> helperSetup;
    double helperCallTimeout = HelperClient::defaultCallTimeout;
    // None: no language model at all.
    std::shared_ptr<LanguageModel> languageModel;
    std::shared_ptr<SystemActivity> systemActivity;
    std::shared_ptr<NotificationCenter> notifications;
    std::function<double()> uptime;
    // The usage context and the seconds since the last input; unset: the system's, and none.
    std::function<WorkloadSetting()> workloadSetting;
    std::function<std::optional<double>()> idleSeconds;
    // Unset: the simulated Mac's answer, and the system's reader.
    std::function<std::optional<std::string>()> frontmostApplication;
    std::optional<SensorReader::Services> reader;
    std::function<std::optional<std::filesystem::path>(const std::string&)> chooseReportLocation;
    std::function<std::unique_ptr<BenchmarkLoad>()> benchmarkLoad;
    std::function<void()> reloadWidget;
    std::shared_ptr<ActivityBackend> activityBackend;
    std::optional<std::string> systemVersion;
    std::function<void(std::function<void()>)> activityChain;
    std::function<bool(const std::string&, const std::string&)> postReport;
    std::shared_ptr<CrashCollector> crashCollector;

private:
    FanModel::Services services() {
        FanModel::Services services{*defaults_, loginItem, [this] { return thermalState; }, helperSetup, focusStatus};
        services.helperCallTimeout = helperCallTimeout;
        services.languageModel = languageModel;
        services.systemActivity = systemActivity;
        services.notifications = notifications;
        services.uptime = uptime;
        services.workloadSetting = workloadSetting;
        services.idleSeconds = idleSeconds;
        services.frontmostApplication = frontmostApplication;
        services.reader = reader;
        services.chooseReportLocation = chooseReportLocation;
        services.benchmarkLoad = benchmarkLoad;
        services.reloadWidget = [this] {
            if (reloadWidget) reloadWidget();
        };
        services.activityBackend = activityBackend;
        services.systemVersion = systemVersion;
        services.activityChain = activityChain;
        services.postReport = postReport;
        services.crashCollector = crashCollector;
        return services;
    }

    TemporaryDirectory directory_;
    std::unique_ptr<UserDefaults> defaults_;
    std::unique_ptr<FanModel> model_;
};

} // namespace aerlo::testing
