// aerlo-widget: the desktop side of Aerlo's widgets. It shows what the app last wrote into the app-group
// folder and carries button presses to the running app; it links neither the app model nor the helper link.
//
//     aerlo-widget [--family small|medium|large]
//
// Each window is added to the host below: the thermal widget, and the live activities' card and island, which
// show while the app has an activity.

#include "ActivityWindows.h"
#include "AppLanguageWatch.h"
#include "QuickActionCall.h"
#include "SnapshotWatch.h"
#include "ThermalWidgetPresenter.h"
#include "WidgetHost.h"
#include "Views/Activities/ActivityFeed.h"
#include "Platform/Desktop/BusMessages.h"
#include "Platform/Desktop/DesktopAppearance.h"
#include "Platform/Desktop/RenderCaches.h"
#include "Platform/Desktop/SceneRenderer.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"

#include <QCommandLineParser>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QUrl>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Aerlo_WidgetPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_ActivitiesPlugin)

using namespace aerlo;

namespace {
constexpr const char* widgetBundleIdentifier = "com.mellorin.aerlo.widget";
} // namespace

int main(int argc, char** argv) {
    busMessages::routeToLog(Paths::runtimeLog(), "aerlo-widget");
    aerlo::renderWithoutDiskCaches();
    QGuiApplication application(argc, argv);
    if (sceneRenderer::drawsInSoftware(sceneRenderer::thisMachine(QGuiApplication::platformName().toStdString())))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication::setApplicationName(QString::fromUtf8(widgetBundleIdentifier));
    QGuiApplication::setDesktopFileName(QString::fromUtf8(widgetBundleIdentifier));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("com.mellorin.aerlo")));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Aerlo's desktop widget."));
    options.addHelpOption();
    const QCommandLineOption familyOption(QStringLiteral("family"),
                                          QStringLiteral("The widget's size: small, medium or large."),
                                          QStringLiteral("family"));
    options.addOption(familyOption);
    options.process(application);

    // One widget process per session.
    auto bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface()->registerService(QString::fromUtf8(widgetBundleIdentifier),
                                                              QDBusConnectionInterface::DontQueueService)
                                 .value() != QDBusConnectionInterface::ServiceRegistered)
        return 0;

    // The app's language choice, read without touching the app's settings.
    const QString language = installAppLanguage(application, appLanguage::storedChoice(Paths::defaultsFile()));
    UserDefaults settings(Paths::defaultsFile(widgetBundleIdentifier));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    DesktopAppearance appearance(bus);
    qmlRegisterSingletonInstance("Aerlo.Widget", 1, 0, "Appearance", &appearance);

    const QuickActionCall calls(bus);
    ThermalWidgetPresenter thermal({
        .perform = [&calls](WidgetAction action, std::optional<double> value,
                            QuickActionCall::Done done) { calls.perform(action, value, std::move(done)); },
        .openApp = [&calls] { calls.activate(); },
    });
    QObject::connect(&thermal, &ThermalWidgetPresenter::familyChanged,
                     [&] { settings.set("family", thermal.family().toStdString()); });
    const QString stored = QString::fromStdString(settings.string("family").value_or("medium"));
    thermal.setFamily(options.isSet(familyOption) ? options.value(familyOption) : stored);
    SnapshotWatch watch(WidgetSnapshot::fileURL(), [&] { thermal.reloadRewritten(); });
    // Aerlo off the bus has let go of the helper, which then hands the fans back: a quit or a crash during a hold
    // shows as fans automatic at once.
    QDBusServiceWatcher appWatch(QString::fromUtf8(bundleIdentifier), bus, QDBusServiceWatcher::WatchForOwnerChange);
    QObject::connect(&appWatch, &QDBusServiceWatcher::serviceOwnerChanged,
                     [&thermal](const QString&, const QString&, const QString& owner) {
                         thermal.setAppRunning(!owner.isEmpty());
                     });
    if (bus.isConnected())
        thermal.setAppRunning(bus.interface()->isServiceRegistered(QString::fromUtf8(bundleIdentifier)).value());
    AppLanguageWatch languageWatch(bus, language, [&] {
        engine.retranslate();
        thermal.reload();
    });

    // The activity files in the app group, read again on the app's "Changed". Their windows are made at the first
    // activity: until then the process loads none of their modules (controls, effects), some 10 MB.
    // Declared before the host, so it outlives the windows that read it while they close.
    ActivityFeed activities;
    WidgetHost host(engine, settings);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    auto* thermalWindow =
        host.addWindow(QStringLiteral("thermal"), QUrl(QStringLiteral("qrc:/qt/qml/Aerlo/Widget/ThermalWidgetWindow.qml")),
                       {{QStringLiteral("presenter"), QVariant::fromValue(static_cast<QObject*>(&thermal))}},
                       screen.topRight() + QPoint(-400, 40));
    if (!thermalWindow) return 1;
    QObject::connect(&activities, &ActivityFeed::appRequested, [&calls] { calls.activate(); });
    // The cards light or dark as the thermal widget is: as the desktop prefers, else as the palette is.
    const auto showScheme = [&] {
        const int scheme = appearance.colorScheme();
        const bool dark = scheme == DesktopAppearance::noPreference
                              ? QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5
                              : scheme == DesktopAppearance::preferDark;
        if (auto* card = host.window(QStringLiteral("ActivityCardWindow"))) card->setProperty("dark", dark);
    };
    const auto addActivityWindows = [&] {
        if (activities.activities().isEmpty() || host.window(QStringLiteral("ActivityCardWindow"))) return;
        const QVariantMap fed{{QStringLiteral("feed"), QVariant::fromValue(static_cast<QObject*>(&activities))}};
        for (const auto* name : {"ActivityCardWindow", "IslandWindow"})
            if (!host.addWindow(QString::fromUtf8(name), QUrl(QStringLiteral("qrc:/qt/qml/Aerlo/Activities/%1.qml").arg(name)),
                                fed, std::nullopt, WidgetHost::Showing::byContent))
                return;
        // Out of the way of the app's windows and the thermal widget.
        new ActivityWindows(bus, *host.window(QStringLiteral("ActivityCardWindow")),
                            *host.window(QStringLiteral("IslandWindow")), *thermalWindow, &host);
        showScheme();
    };
    QObject::connect(&appearance, &DesktopAppearance::colorSchemeChanged, &host, showScheme);
    QObject::connect(&activities, &ActivityFeed::activitiesChanged, &host, addActivityWindows);
    addActivityWindows();
    return QGuiApplication::exec();
}
