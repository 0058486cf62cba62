// A widget button end to end: another program calls the running app's quick action on the session bus, the
// app drives the real helper daemon (this program, run with "--daemon") and the simulated Mac's fans follow;
// the widget's file and its reload signal follow the fans. Then the widget's own presenter, wired as its process
// wires it, presses Max on the fans and shows a slot edited in Settings. Last, with the app closed, a press has
// the session bus start the built app in the background through its activation file.

#include "App/AerloApp.h"
#include "App/AppService.h"
#include "App/Uninstaller.h"
#include "Helper/HelperProtocol.h"
#include "Helper/HelperService.h"
#include "Model/ControlLog.h"
#include "Platform/Paths.h"
#include "Platform/ServiceManager.h"
#include "Platform/Subprocess.h"
#include "Platform/UserDefaults.h"
#include "QuickActionCall.h"
#include "SnapshotWatch.h"
#include "Support/EventWait.h"
#include "Support/HelperEnds.h"
#include "Support/MemoryLoginItem.h"
#include "Support/PrivateBus.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SimulatedMac.h"
#include "Support/SlowSmc.h"
#include "ThermalWidgetPresenter.h"
#include "Views/Settings/WidgetSettings.h"

#include <QApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>

using namespace aerlo;
using Status = FanModel::HelperStatus;

namespace {

struct FanLine {
    int target = 0;
    int maximum = 0;
    bool manual = false;
};

// The fans as `aerlo-smc info` prints them: "  fan 1: 2300 rpm (target 2300, range 1200-6000), manual".
std::vector<FanLine> smcFans() {
    QProcess smc;
    smc.start(QString::fromStdString((testing::SimulatedMac::binDirectory() / "aerlo-smc").string()), {"info"});
    smc.waitForFinished(testing::eventWaitMs);
    std::vector<FanLine> fans;
    static const QRegularExpression line(R"(fan \d+: \S+ rpm \(target (\d+), range \d+-(\d+)\), (\w+))");
    auto matches = line.globalMatch(QString::fromUtf8(smc.readAllStandardOutput()));
    while (matches.hasNext()) {
        const auto match = matches.next();
        fans.push_back({match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3) == "manual"});
    }
    return fans;
}

bool allAtMaximum() {
    const auto fans = smcFans();
    return fans.size() == 2 && std::all_of(fans.begin(), fans.end(), [](auto& f) { return f.manual && f.target == f.maximum; });
}

bool allAutomatic() {
    const auto fans = smcFans();
    return fans.size() == 2 && std::none_of(fans.begin(), fans.end(), [](auto& f) { return f.manual; });
}

std::string publishedMode() { return WidgetSnapshot::read(*WidgetSnapshot::fileURL()).mode; }

} // namespace

class QuickActionEndToEndTest : public QObject {
    Q_OBJECT

    // What it needs, whoever runs it: nothing of the caller's helper, machine or servers, its own home and a
    // helper started on demand in the session.
    testing::ScopedEnvironment noHelperSocket = testing::ScopedEnvironment::unset("AERLO_HELPER_SOCKET");
    testing::ScopedEnvironment noControlSocket = testing::ScopedEnvironment::unset("AERLO_SIMMAC_CONTROL_SOCKET");
    testing::ScopedEnvironment noMachine = testing::ScopedEnvironment::unset("AERLO_MACHINE");
    testing::ScopedEnvironment noOnboarding = testing::ScopedEnvironment::unset("AERLO_SHOW_ONBOARDING");
    testing::ScopedEnvironment noLanguageModel = testing::ScopedEnvironment::unset("AERLO_LANGUAGE_MODEL_URL");
    testing::ScopedEnvironment noReports = testing::ScopedEnvironment::unset("AERLO_REPORT_URL");
    testing::ScopedEnvironment noUpdates = testing::ScopedEnvironment::unset("AERLO_UPDATE_FEED");
    testing::TemporaryHome home;
    testing::ScopedEnvironment sessionMode{"AERLO_SERVICE_MODE", "session"};
    testing::PrivateBus bus;

    static QDBusMessage call(QDBusConnection connection, const QString& method, const QVariantList& arguments) {
        auto message = QDBusMessage::createMethodCall(AppService::serviceName, AppService::objectPath,
                                                      AppService::interfaceName, method);
        message.setArguments(arguments);
        return connection.call(message, QDBus::BlockWithGui, testing::eventWaitMs);
    }

    // The app as its own start makes it, with nothing opened outside it, no tray and no restart.
    static AerloApp::Services appServices(UserDefaults& defaults, testing::MemoryLoginItem& loginItem,
                                          AppService& service, const std::filesystem::path& home) {
        return {
            .model = {.defaults = defaults, .loginItem = loginItem},
            .service = &service,
            .program = home / "bin/Aerlo",
            .quit = [] {},
            .exitAtOnce = [] {},
            .moveToTrash = [](const std::filesystem::path&) { return false; },
            .openExternalUrl = [](const QString&, std::function<void(bool)>) {},
            .startNewInstance = [] {},
            .trayAvailable = [] { return false; },
        };
    }

    // Made after the simulated Mac, so it goes first, and before the app, so it goes after it: the helper the app
    // started (in this test's home) sees its last client go and hands the fans back while the Mac is still there,
    // and has ended before the test does. Without its SMC it would keep trying for minutes, past the test.
    static auto helperEndsBeforeTheMac() {
        return qScopeGuard([socket = Paths::helperSocket()] { QVERIFY(testing::helperEnds(socket)); });
    }

signals:
    void reloaded(const QString& kind);

private slots:
    void widgetButtonsDriveTheFans() {
        testing::SimulatedMac mac;
        const auto helperEnded = helperEndsBeforeTheMac();
        // A settings file that does not read: set aside as the app starts, which the panel says, and nothing failed.
        std::ofstream(home.path() / "defaults.json") << R"({"helperRegistration": )";
        UserDefaults defaults(home.path() / "defaults.json");
        QVERIFY(defaults.setAsidePath());
        testing::MemoryLoginItem loginItem;
        AppService service(bus.connect("app"));
        QVERIFY(service.claim());
        AerloApp app(appServices(defaults, loginItem, service, home.path()));
        auto widget = bus.connect("widget");
        QSignalSpy reloads(this, &QuickActionEndToEndTest::reloaded);
        QVERIFY(widget.connect(QString(), AppService::objectPath, AppService::interfaceName,
                               QStringLiteral("ReloadTimelines"), this, SIGNAL(reloaded(QString))));

        // Before the helper is there the app cannot act, and says so.
        auto reply = call(widget, "PerformQuickAction", {"maximum"});
        QCOMPARE(reply.errorName(), QString("com.mellorin.aerlo.Error.Unavailable"));
        auto& model = app.model();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::notInstalled);
        // The settings set aside are said in the panel; the widget, its first file written, shows no failure.
        QVERIFY(QString::fromStdString(model.settingsNotice().value_or(""))
                    .contains(QString::fromStdString(defaults.setAsidePath()->string())));
        {
            AERLO_TRY_VERIFY(model.hasLoaded());
            model.publishWidgetSnapshot(true);
            ThermalWidgetPresenter atStart({.perform = [](auto, auto, auto) {}, .openApp = [] {}});
            atStart.setFamily("large");
            QVERIFY(atStart.content()["hasData"].toBool());
            QVERIFY(!atStart.content()["showsWarning"].toBool());
        }
        model.installHelper();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::ready);
        QVERIFY(allAutomatic());
        reply = call(widget, "PerformQuickAction", {"maximum"});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QVERIFY(allAtMaximum());
        QCOMPARE(publishedMode(), std::string("Max"));
        AERLO_TRY_VERIFY(!reloads.isEmpty());
        QCOMPARE(reloads.last()[0].toString(), QString("AerloThermalWidget"));

        // Refused before anything moves.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const QVariantList refused[] = {{"speed", 1e308}, {"hold", nan}, {"explode", 0.5}};
        for (const auto& arguments : refused) {
            reply = call(widget, "PerformQuickActionWithValue", arguments);
            QCOMPARE(reply.errorName(), QString("org.freedesktop.DBus.Error.InvalidArgs"));
        }
        QCOMPARE(call(widget, "PerformQuickAction", {"turbo"}).errorName(),
                 QString("org.freedesktop.DBus.Error.InvalidArgs"));
        QVERIFY(allAtMaximum());

        reply = call(widget, "PerformQuickAction", {"automatic"});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QVERIFY(allAutomatic());
        QCOMPARE(publishedMode(), std::string("Auto"));

        // Without a noise calibration the noise button fails with its reason.
        reply = call(widget, "PerformQuickActionWithValue", {"noise", 3.0});
        QCOMPARE(reply.errorName(), QString("com.mellorin.aerlo.Error.Failed"));
        QCOMPARE(reply.errorMessage(), QString("Calibrate Noise mode in Aerlo first"));

        // The widget: its Max button goes through the bus to the fans.
        const QuickActionCall calls(bus.connect("widgetProcess"));
        ThermalWidgetPresenter thermal({
            .perform = [&calls](WidgetAction action, std::optional<double> value, QuickActionCall::Done done) {
                calls.perform(action, value, std::move(done));
            },
            .openApp = [] {},
        });
        SnapshotWatch watch(WidgetSnapshot::fileURL(), [&] { thermal.reloadRewritten(); });
        thermal.setFamily("large");
        const auto titlesOf = [](const ThermalWidgetPresenter& widget) {
            QStringList titles;
            for (const auto& button : widget.buttons())
                titles << button.toMap()["title"].toString();
            return titles;
        };
        const auto buttonTitles = [&] { return titlesOf(thermal); };
        QVERIFY(thermal.content()["controlsReady"].toBool());
        thermal.press(int(buttonTitles().indexOf("Max")));
        AERLO_TRY_VERIFY(allAtMaximum());
        AERLO_TRY_COMPARE(thermal.content()["stateText"].toString(), QString("Max"));
        QVERIFY(thermal.pressMessage().isEmpty());

        // An edit in Settings is in the widget's file as it is made, not with a later pass, and the running
        // widget reads it from there.
        WidgetSettings settings(model);
        settings.choose("large", 0, "speed");
        {
            ThermalWidgetPresenter fresh({.perform = [](auto, auto, auto) {}, .openApp = [] {}});
            fresh.setFamily("large");
            QCOMPARE(titlesOf(fresh).value(0), QString("60%"));
        }
        AERLO_TRY_COMPARE(buttonTitles().value(0), QString("60%"));
        thermal.press(0);
        // Leaving Max passes through the fans' own control for a moment, so wait for the held speed itself.
        const auto heldBelowMaximum = [&] {
            const auto fans = smcFans();
            return !fans.empty()
                && std::all_of(fans.begin(), fans.end(), [](auto& f) { return f.manual && f.target < f.maximum; });
        };
        AERLO_TRY_VERIFY(heldBelowMaximum());
        service.release();
    }

    // Max while the helper's SMC answers late (the app's own readings come in time), each reply by 1.25 s (the helper
    // takes the change after the press's bound) or by 2.5 s (past every exchange's wait, so the writes land while
    // the helper takes them as failed): the press is answered as failed, so whatever of it reaches the fans is
    // withdrawn as soon as the helper lets it; then, with the SMC quick again, they stay automatic, and the press
    // is neither logged nor saved.
    void aPressAnsweredAsFailedNeverTakesEffect_data() {
        QTest::addColumn<double>("lateness");
        QTest::newRow("replies 1.25 s late") << 1.25;
        QTest::newRow("replies 2.5 s late") << 2.5;
    }
    void aPressAnsweredAsFailedNeverTakesEffect() {
        QFETCH(double, lateness);
        testing::TemporaryHome ownHome;
        testing::SimulatedMac mac;
        testing::SlowSmc slow(mac, testing::SlowSmc::Whose::otherProcesses); // the helper's answers come late
        const auto helperEnded = helperEndsBeforeTheMac();
        UserDefaults defaults(ownHome.path() / "defaults.json");
        testing::MemoryLoginItem loginItem;
        AppService service(bus.connect("slowApp"));
        QVERIFY(service.claim());
        const auto releaseName = qScopeGuard([&] { service.release(); });
        AerloApp app(appServices(defaults, loginItem, service, ownHome.path()));
        auto& model = app.model();
        model.start();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::notInstalled);
        model.installHelper();
        AERLO_TRY_COMPARE(model.helperStatus(), Status::ready);
        AERLO_TRY_VERIFY(model.hasLoaded() && !model.fans().empty());
        QVERIFY(allAutomatic());

        slow.setLateness(lateness);
        const auto reply = call(bus.connect("slowWidget"), "PerformQuickAction", {"maximum"});
        QCOMPARE(reply.errorName(), QString("com.mellorin.aerlo.Error.Failed"));
        slow.setLateness(0);

        // Looked at twice a second for 20 s: manual at most until the helper has let go of the press's call and
        // taken the withdrawal, automatic from then on.
        constexpr double watched = 20, settled = FanModel::widgetActionBound + 2;
        double lastManual = -1;
        for (QElapsedTimer since; !since.isValid() || since.elapsed() < watched * 1000; QTest::qWait(500)) {
            if (!since.isValid()) since.start();
            if (!allAutomatic()) lastManual = since.elapsed() / 1000.0;
        }
        qInfo("last seen manual %.1f s after the failure answer", lastManual);
        QVERIFY2(lastManual < settled, qPrintable(QString("manual %1 s after the failure").arg(lastManual)));
        QVERIFY(allAutomatic());
        for (const auto& entry : ControlLog::load(defaults)) QVERIFY2(entry.change != "maximum", entry.change.c_str());
        QVERIFY(model.saved.manualSpeeds.empty());
    }

    // The built app, started by a bus that knows only the build's activation file: first without a helper (the
    // refusal), then, closed again, with one: Max reaches the fans, and a second press meanwhile changes nothing
    // and shows nothing.
    void aPressWithTheAppClosedStartsItInTheBackground() {
        testing::TemporaryHome ownHome;
        testing::SimulatedMac mac;
        const QString services =
            QString::fromStdString((testing::SimulatedMac::binDirectory() / "../share/dbus-1/services").string());
        QVERIFY(QFile::exists(services + "/com.mellorin.aerlo.service"));
        // The app the bus starts inherits the bus's environment: this home and this simulated Mac.
        testing::PrivateBus activating(services);
        QVERIFY(!activating.address().isEmpty());
        auto watcher = activating.connect("activationWatcher");
        const auto appPid = [&] {
            const QDBusReply<uint> pid = watcher.interface()->servicePid(AppService::serviceName);
            return pid.isValid() ? int(pid.value()) : 0;
        };
        int startedApp = 0; // the app the bus started last
        // Quitting, it writes its files after it has given up its name.
        const auto closeApp = [&] {
            startedApp = appPid();
            QVERIFY(startedApp > 0);
            ::kill(startedApp, SIGTERM);
            AERLO_TRY_VERIFY(!watcher.interface()->isServiceRegistered(AppService::serviceName).value());
            AERLO_TRY_VERIFY(!Subprocess::isRunning(startedApp));
        };
        // The started app is the bus's child, not this program's: a check that fails midway must not leave it
        // (or the helper it started) running after the test, nor either writing into this test's home once
        // that is removed. The helper holds the lock beside its socket until it has handed the fans back.
        std::optional<ServiceManager> helper;
        const auto leaveNothingRunning = qScopeGuard([&] {
            if (const int pid = appPid(); pid > 0) ::kill(startedApp = pid, SIGKILL);
            if (startedApp > 0) AERLO_TRY_VERIFY(!Subprocess::isRunning(startedApp));
            if (!helper) return;
            helper->unregisterService();
            AERLO_TRY_VERIFY(Uninstaller::helperHasEnded(helper->setup()));
        });
        const QuickActionCall calls(activating.connect("activationWidget"));
        // Shared with the calls: an answer that comes after a failed check has somewhere to go.
        const auto outcomes = std::make_shared<std::vector<std::optional<QString>>>();
        const auto press = [&](WidgetAction action) {
            calls.perform(action, std::nullopt, [outcomes](std::optional<QString> failure) { outcomes->push_back(failure); });
        };

        QVERIFY(!watcher.interface()->isServiceRegistered(AppService::serviceName).value());
        press(WidgetAction::maximum);
        AERLO_TRY_COMPARE(outcomes->size(), std::size_t(1));
        QCOMPARE(outcomes->at(0).value_or(QString()), QString("Open Aerlo and enable its helper before changing fan speeds."));
        QVERIFY(allAutomatic());
        closeApp();

        auto setup = ServiceManager::installedSetup(helperPlistName());
        setup.program = testing::SimulatedMac::binDirectory() / "Aerlo";
        helper.emplace(setup);
        helper->registerService();
        UserDefaults(Paths::defaultsFile()).set("helperRegistration", 2); // as the app's installation records it
        outcomes->clear();
        press(WidgetAction::maximum);
        press(WidgetAction::automatic);
        AERLO_TRY_COMPARE(outcomes->size(), std::size_t(2));
        QVERIFY2(!outcomes->at(0) && !outcomes->at(1), "neither press shows a refusal");
        AERLO_TRY_VERIFY(allAtMaximum());
        QCOMPARE(publishedMode(), std::string("Max"));
        closeApp();
    }
};

int main(int argc, char** argv) {
    // The daemon the app installs is this program.
    if (argc >= 2 && std::strcmp(argv[1], "--daemon") == 0) return runHelperDaemon();
    QApplication application(argc, argv);
    QuickActionEndToEndTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "QuickActionEndToEndTest.moc"
