// The main panel driving the simulated Mac through the real helper daemon in every mode, in both forms; each
// state is saved as a picture under <build>/screenshots/panel/simulated-<form>-<mode>.png.

#include "Helper/HelperService.h"
#include "Model/ModelFixture.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedMac.h"
#include "Views/Kit/ViewValues.h"
#include "Views/Panel/PanelModel.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <cmath>
#include <cstring>

// Statically linked QML plugins must be referenced from code, or the linker may drop them and the
// QML imports fail at run time.
Q_IMPORT_QML_PLUGIN(Aerlo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_PanelPlugin)

using namespace aerlo;

namespace {

// Two fans measured from rest to full speed: 18 dB above silence at rest, 12 dB more at full speed.
NoiseCalibration calibrationOf(const std::vector<Fan>& fans) {
    NoiseCalibration calibration;
    calibration.microphone = "Simulated microphone";
    calibration.fanCount = int(fans.size());
    // Thirteen points, so the fraction reaches exactly 0 and 1. Halfway, at i = 6, a fan of 1000
    // to 6000 turns at 3500 and the level is 18 + 12 × 0.354, about 22.2 dB.
    for (int i = 0; i <= 12; ++i) {
        NoiseCalibration::Point point;
        point.fraction = i / 12.0;
        for (const Fan& fan : fans) point.rpms.push_back(fan.minimum + point.fraction * (fan.maximum - fan.minimum));
        point.level = 18 + 12 * std::pow(point.fraction, 1.5);
        calibration.points.push_back(point);
    }
    return calibration;
}

// The pictures go beside the binary folder, or beside the working directory when the variable is
// unset; cleanPath resolves the "..".
QString folder() {
    const char* bin = std::getenv("AERLO_BIN_DIR");
    return QDir::cleanPath(QString::fromLocal8Bit(bin ? bin : ".") + "/../screenshots/panel");
}

} // namespace

class PanelModesScreenshotTest : public QObject {
    Q_OBJECT

    testing::TemporaryHome home;
    testing::ScopedEnvironment sessionMode{"AERLO_SERVICE_MODE", "session"};

    // Lets the model refresh and the views settle, then saves both forms.
    void shoot(QQmlApplicationEngine& engine, PanelModel& panel, const QString& mode) {
        // qWait keeps the event loop running, so the model's refreshes and the views' bindings go
        // on meanwhile.
        QTest::qWait(3200);
        for (bool isMenuBar : {false, true}) {
            // Initial properties must be set before the load they apply to. Each load appends its
            // window to the engine's root objects, hence the last one is taken.
            engine.setInitialProperties({{"panelModel", QVariant::fromValue(&panel)}, {"isMenuBar", isMenuBar}});
            engine.load(QUrl::fromLocalFile(QStringLiteral(PANEL_TEST_DIR "/PanelOnSimulatedMac.qml")));
            auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constLast());
            QVERIFY(window);
            QTest::qWait(600);
            const QImage image = window->grabWindow();
            QVERIFY(image.width() >= 340 && image.height() > 150);
            QVERIFY(image.save(folder() + "/simulated-" + (isMenuBar ? "menu-bar-" : "window-") + mode + ".png"));
            window->close();
            window->deleteLater();
        }
    }

private slots:
    void initTestCase() {
        // The graphics API can only be chosen before the first window exists. The software
        // renderer lets windows be grabbed without a GPU.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QDir().mkpath(folder());
    }

    void everyMode() {
        testing::SimulatedMac mac;
        mac.setWorkload(0.8, 0.3);
        // The Mac is stepped ahead under load while its clock is still virtual. The clock is then
        // switched over, since the waits below run in real time.
        mac.step(600);
        mac.request({{"cmd", "virtualClock"}, {"on", false}});

        testing::ModelFixture models;
        auto& model = models.model();
        model.start();
        AERLO_TRY_COMPARE(model.helperStatus(), FanModel::HelperStatus::notInstalled);
        model.installHelper();
        AERLO_TRY_COMPARE(model.helperStatus(), FanModel::HelperStatus::ready);
        // `all_of` is true for an empty list, so without this wait the `fansAre` checks could pass
        // before any fan was read.
        AERLO_TRY_VERIFY(model.fans().size() >= 2);

        // Declared before the engine, so it is destroyed after it and the QML objects never
        // outlive the model they show.
        PanelModel panel(model);
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto fansAre = [&](auto&& test) {
            const auto fans = model.fans();
            return std::all_of(fans.begin(), fans.end(), test);
        };

        panel.setControlMode("speed");
        panel.returnToAuto();
        AERLO_TRY_VERIFY(fansAre([](const Fan& f) { return !f.isManual; }));
        shoot(engine, panel, "auto");

        // Each picture waits for the fans to slew to their speed, so it shows the state, not the way there.
        panel.setAllFans(1);
        // For a maximum of 6000 this means a target of at least 5999 and a speed of at least 5880.
        AERLO_TRY_VERIFY(fansAre([](const Fan& f) {
            return f.isManual && f.target >= f.maximum - 1 && f.actual >= 0.98 * f.maximum;
        }));
        shoot(engine, panel, "max");

        panel.setShowIndividualFans(true);
        panel.setAllFans(0.45);
        // The upper bound on the target rules out the full-speed state just left, in which speed
        // and target also agree.
        AERLO_TRY_VERIFY(fansAre([](const Fan& f) {
            return f.isManual && f.target < f.maximum - 1 && std::abs(f.actual - f.target) < 0.02 * f.maximum;
        }));
        shoot(engine, panel, "fixed-speed");

        panel.setControlMode("temperature");
        QVERIFY(model.currentTemperature().has_value());
        // Three degrees under the rounded reading, so a reading of 73.4 gives a target of 70 and
        // the hold has cooling to do.
        panel.holdTemperature(std::round(*model.currentTemperature()) - 3);
        AERLO_TRY_VERIFY(model.isHoldingTemperature());
        shoot(engine, panel, "temperature");

        // The calibration is built from the simulated fans' own ranges and goes in before a noise
        // target is set.
        model.setNoiseCalibration(calibrationOf(model.fans()));
        panel.setControlMode("noise");
        panel.setNoiseTarget(5);
        AERLO_TRY_VERIFY(model.holdsNoise());
        shoot(engine, panel, "noise");

        // Hands the fans back and waits for it while the model and the simulated Mac still exist.
        panel.returnToAuto();
        AERLO_TRY_VERIFY(fansAre([](const Fan& f) { return !f.isManual; }));
    }
};

// One executable plays both roles. The daemon branch returns before QGuiApplication is created, so
// that process needs no display.
int main(int argc, char** argv) {
    // The daemon the model installs is this program.
    if (argc >= 2 && std::strcmp(argv[1], "--daemon") == 0) return runHelperDaemon();
    QGuiApplication app(argc, argv);
    PanelModesScreenshotTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PanelModesScreenshotTest.moc"
