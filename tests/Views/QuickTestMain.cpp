// The Qt Quick Test program of one views module's components: loads the modules from the program itself. Built
// once per module, with QUICK_TEST_SOURCE_DIR its tests and SCREENSHOT_FOLDER where they save pictures.
#include "Support/EventWait.h"
#include "Views/Kit/ViewValues.h"

#include <QDir>
#ifdef IMPORTS_NOISE
#include "Noise/MeasuredCalibration.h"

#include <QApplication>
#endif
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>
#include <cstdlib>

Q_IMPORT_QML_PLUGIN(Aerlo_KitPlugin)
#ifdef IMPORTS_PANEL
Q_IMPORT_QML_PLUGIN(Aerlo_PanelPlugin)
#endif
#ifdef IMPORTS_BENCHMARK
Q_IMPORT_QML_PLUGIN(Aerlo_BenchmarkPlugin)
#endif
#ifdef IMPORTS_INSIGHTS
Q_IMPORT_QML_PLUGIN(Aerlo_InsightsPlugin)
#endif
#ifdef IMPORTS_NOISE
Q_IMPORT_QML_PLUGIN(Aerlo_NoisePlugin)
#endif
#ifdef IMPORTS_ONBOARDING
Q_IMPORT_QML_PLUGIN(Aerlo_OnboardingPlugin)
#endif

namespace {

// A calibration 20 dB at rest to 30 dB at full speed, for the noise-limit picker.
aerlo::NoiseCalibration sampleCalibration() {
    aerlo::NoiseCalibration calibration;
    calibration.fanCount = 1;
    for (int i = 0; i <= 4; ++i) {
        aerlo::NoiseCalibration::Point point;
        point.fraction = i / 4.0;
        point.rpms = {1000 + 5000 * point.fraction};
        point.level = 20 + 10 * point.fraction;
        calibration.points.push_back(point);
    }
    return calibration;
}


class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine) {
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        const char* bin = std::getenv("AERLO_BIN_DIR");
        const QString folder =
            QDir::cleanPath(QString::fromLocal8Bit(bin ? bin : ".") + "/../screenshots/" SCREENSHOT_FOLDER);
        QDir().mkpath(folder);
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"), folder);
        engine->rootContext()->setContextProperty(QStringLiteral("eventWaitMs"), aerlo::testing::eventWaitMs);
        engine->rootContext()->setContextProperty(QStringLiteral("sampleCalibration"),
                                                  QVariant::fromValue(sampleCalibration()));
#ifdef IMPORTS_NOISE
        engine->rootContext()->setContextProperty(QStringLiteral("measuredCalibration"),
                                                  QVariant::fromValue(aerlo::testing::measuredCalibration()));
#endif
    }
};

} // namespace

#ifdef IMPORTS_NOISE
// Qt Charts draws through the widgets' graphics scene, which needs a QApplication.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "views", QUICK_TEST_SOURCE_DIR, &setup);
}
#else
QUICK_TEST_MAIN_WITH_SETUP(views, Setup)
#endif

#include "QuickTestMain.moc"
