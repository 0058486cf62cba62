// The panel's Qt Quick tests over the real PanelModel: a FanModel on a simulated Mac whose helper is a stand-in
// daemon behind a system service with stand-in systemctl and pkexec, so a test drives the views with the mouse
// and reads what reached the helper and the service manager.
#include "Helper/FakeHelperDaemon.h"
#include "Model/ModelFixture.h"
#include "Support/EventWait.h"
#include "Support/SimulatedMac.h"
#include "Views/Panel/PanelModel.h"

#include <QCoro/QCoroTask>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>
#include <mutex>

Q_IMPORT_QML_PLUGIN(Aerlo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_PanelPlugin)

namespace aerlo::testing {
namespace {

// One model per test (`reset`), on one simulated Mac for the whole program.
class PanelFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* panel READ panel NOTIFY panelChanged)

public:
    QObject* panel() const { return panel_.get(); }
    Q_SIGNAL void panelChanged();

    // A fresh model with its first readings in and the helper ready, and its panel model.
    Q_INVOKABLE void reset() {
        panel_.reset();
        models_.reset();
        daemon_.reset();
        daemon_ = std::make_unique<FakeHelperDaemon>(folder_ / "helper.sock");
        daemon_->answer(std::string(link::getVersion.name), helperProtocolVersion);
        models_.reset(); // its home ends before the next one is made
        models_ = std::make_unique<ModelFixture>();
        models_->helperSetup = setup();
        auto& model = models_->model();
        model.setHelperStatus(FanModel::HelperStatus::ready);
        QCoro::waitFor(model.refresh());
        panel_ = std::make_unique<PanelModel>(model);
        Q_EMIT panelChanged();
    }

    // What a refresh does when the fans' readings move: every fan a little faster, or only the first
    // `count` fans kept.
    Q_INVOKABLE void updateFans(int count = -1) {
        auto fans = models_->model().fans();
        if (count >= 0 && std::size_t(count) < fans.size()) fans.resize(std::size_t(count));
        for (auto& fan : fans) fan.actual += 37;
        models_->model().setFans(fans);
    }
    Q_INVOKABLE void setCpuTemperature(double celsius) { models_->model().setCpuTemperature(celsius); }
    // As the Settings window's source picker sets it, by index: 0 Overall, 1 CPU, …
    Q_INVOKABLE void setTemperatureSource(int index) {
        models_->model().setTemperatureSource(*temperatureSourceFromIndex(index));
    }
    // What the helper says it holds, as a refresh would read it.
    Q_INVOKABLE void setHolding(bool holding) { models_->model().setIsHoldingTemperature(holding); }
    Q_INVOKABLE void setHelperStatus(const QString& status) {
        const int value = QMetaEnum::fromType<FanModel::HelperStatus>().keyToValue(status.toLatin1());
        models_->model().setHelperStatus(FanModel::HelperStatus(value));
    }

    // The control calls the daemon received: "setFan 0 5779", "setAuto 1", "setAllAuto", "hold 60 1 …".
    Q_INVOKABLE QStringList sent() const {
        QStringList calls;
        for (const auto& call : daemon_->received()) {
            const auto& a = call.args;
            if (call.method == link::setFan.name)
                calls << QStringLiteral("setFan %1 %2").arg(a[0].get<int>()).arg(std::lround(a[1].get<double>()));
            else if (call.method == link::setAuto.name) calls << QStringLiteral("setAuto %1").arg(a[0].get<int>());
            else if (call.method == link::setAllAuto.name) calls << QStringLiteral("setAllAuto");
            else if (call.method == link::setTargetTemperature.name)
                calls << QStringLiteral("hold %1 %2").arg(a[0].get<double>()).arg(a[1].get<int>());
        }
        return calls;
    }

    // The helper as not installed, with the administrator refusing the next `refusals` approvals.
    Q_INVOKABLE void uninstallHelper(int refusals) {
        std::lock_guard lock(service_->mutex);
        service_->enabled = false;
        service_->refusals = refusals;
        service_->commands.clear();
    }
    // The commands the service manager ran, as "pkexec helper-program --install-helper" (the program by its file
    // name) or "pkexec systemctl disable --now com.example.helper.socket".
    Q_INVOKABLE QStringList serviceCommands() const {
        std::lock_guard lock(service_->mutex);
        return service_->commands;
    }

private:
    // A system service whose systemctl and pkexec are stand-ins.
    struct FakeService {
        std::mutex mutex;
        bool enabled = true;
        int refusals = 0;
        QStringList commands;

        Subprocess::Result run(const std::vector<std::string>& arguments) {
            std::lock_guard lock(mutex);
            QStringList line;
            for (const auto& argument : arguments) line << QString::fromStdString(argument);
            const bool installing = arguments.size() > 2 && arguments[2] == ServiceManager::installArgument;
            if (installing) line[1] = QString::fromStdString(std::filesystem::path(arguments[1]).filename().string());
            Subprocess::Result result;
            result.launched = true;
            if (arguments.at(0) == "pkexec") {
                commands << line.join(' ');
                const bool refused = refusals > 0;
                refusals -= refused ? 1 : 0;
                result.exitStatus = refused ? 126 : 0;
                if (!refused) enabled = installing || arguments.at(2) == "enable";
            } else {
                result.output = enabled ? "enabled\n" : "disabled\n";
                result.exitStatus = enabled ? 0 : 1;
            }
            return result;
        }
    };

    ServiceManager::Setup setup() {
        service_ = std::make_shared<FakeService>();
        ServiceManager::Setup s;
        s.mode = ServiceMode::system;
        s.label = "com.example.helper";
        s.program = folder_ / "helper-program";
        s.socket = folder_ / "helper.sock";
        s.run = [service = service_](const std::vector<std::string>& arguments) { return service->run(arguments); };
        return s;
    }

    TemporaryHome home_;
    SimulatedMac mac_;
    TemporaryDirectory folder_;
    std::shared_ptr<FakeService> service_;
    std::unique_ptr<FakeHelperDaemon> daemon_;
    std::unique_ptr<ModelFixture> models_;
    std::unique_ptr<PanelModel> panel_;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("fixture"), &fixture_);
        engine->rootContext()->setContextProperty(QStringLiteral("eventWaitMs"), eventWaitMs);
    }
    void cleanupTestCase() {}

private:
    PanelFixture fixture_;
};

} // namespace
} // namespace aerlo::testing

using Setup = aerlo::testing::Setup;
QUICK_TEST_MAIN_WITH_SETUP(live_panel, Setup)

#include "LivePanelTestMain.moc"
