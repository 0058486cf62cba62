// The widget process in German, Japanese and Simplified Chinese on a virtual display under openbox, each language
// chosen in the app's settings and loaded as the widget loads it at start: the thermal widget in every family,
// with data, without, and without a helper, goes to <build>/screenshots/languages/<code>/. No text is cut short
// or runs out of its box, and the helper note stays inside the window. A new choice reaches a running widget
// when the app starts again.
#include "App/Screenshot.h"
#include "AppLanguageWatch.h"
#include "Platform/AppLanguage.h"
#include "Platform/Desktop/DesktopAppearance.h"
#include "Platform/Desktop/InterfaceCatalogue.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"
#include "Support/CutTexts.h"
#include "Support/EventWait.h"
#include "Support/PrivateBus.h"
#include "Support/ServerWindows.h"
#include "Support/TemporaryDirectory.h"
#include "ThermalWidgetPresenter.h"
#include "WidgetFixture.h"

#include <QDBusConnectionInterface>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSGRendererInterface>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(Aerlo_WidgetPlugin)

using namespace aerlo;
using namespace aerlo::testing;

class WidgetLanguagesUnderWindowManagerTest : public QObject {
    Q_OBJECT

    DesktopAppearance appearance{QDBusConnection(QStringLiteral("no portal"))};
    QStringList cut;

    void walk(const QString& language) {
        TemporaryHome home;
        {
            UserDefaults app(Paths::defaultsFile());
            appLanguage::apply(*appLanguage::fromRawValue(language.toStdString()), app);
        }
        // As the widget process starts: its numbers written in the language too.
        QCOMPARE(installAppLanguage(*qApp, appLanguage::storedChoice(Paths::defaultsFile())), language);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        auto shown = testing::dataAndFallback();
        shown.push_back({"no-helper", withoutHelperSnapshot()});
        for (const auto& d : shown) {
            for (const char* family : {"small", "medium", "large"}) {
                ThermalWidgetPresenter presenter({.read = [&] { return d.snapshot; }});
                presenter.setFamily(QString::fromUtf8(family));
                auto window = openThermalWidget(engine, presenter);
                QVERIFY(window);
                window->show();
                QVERIFY(QTest::qWaitForWindowExposed(window.get(), aerlo::testing::eventWaitMs));
                QVERIFY(QQuickTest::qWaitForPolish(window.get(), aerlo::testing::eventWaitMs));
                const QString name = QStringLiteral("languages/%1/widget-%2-%3").arg(language, family, d.name);
                QDir().mkpath(screenshotFolder() + "/languages/" + language);
                QVERIFY(showsSomething(saveScreenshot(*window, name)));
                QStringList found;
                collectCut(window->contentItem(), found);
                for (const auto& text : found)
                    cut << name + ": " + text;
                if (std::string_view(d.name) == "no-helper" && std::string_view(family) != "small")
                    QVERIFY2(helperNoteFits(*window), qPrintable(name + ": the helper note falls out of the window"));
                // The view's own words and the presenter's come from the catalogue.
                if (std::string_view(d.name) == "data")
                    QVERIFY2(presenter.content()["updatedLabel"].toString() != "Updated", family);
                else
                    QVERIFY(window->title() != "Aerlo Widget");
                titleIsInOneLanguage(*window);
            }
        }
        installAppLanguage(*qApp, AppLanguage::englishUS); // back to the source texts
    }

    // Qt writes the process's display name after a window's title unless the title ends with it: the widget is
    // named in its language, so the taskbar reads its title alone, not "Aerloウィジェット — Aerlo Widget".
    static void titleIsInOneLanguage(QWindow& window) {
        QCOMPARE(QGuiApplication::applicationDisplayName(), window.title());
        AERLO_TRY_COMPARE(serverTitle(window), window.title());
    }

  private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run through tests/Support/with-window-manager");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        qmlRegisterSingletonInstance("Aerlo.Widget", 1, 0, "Appearance", &appearance);
    }

    void german() { walk("de"); }
    void japanese() { walk("ja"); }
    void simplifiedChinese() { walk("zh-Hans"); }

    // The app relaunches into a new language; the widget, left running, follows when the app's name comes back.
    void aRunningWidgetFollowsTheAppsNewLanguage() {
        TemporaryHome home;
        UserDefaults app(Paths::defaultsFile());
        appLanguage::apply(AppLanguage::german, app);
        const QString started = installInterfaceCatalogue(*qApp, appLanguage::storedChoice(Paths::defaultsFile()));
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        ThermalWidgetPresenter presenter({.read = holdingSnapshot});
        presenter.setFamily(QStringLiteral("medium"));
        auto window = openThermalWidget(engine, presenter);
        QVERIFY(window);
        const QString germanTitle = window->title();

        testing::PrivateBus bus;
        int retranslations = 0;
        AppLanguageWatch watch(bus.connect(QStringLiteral("widget")), started, [&] {
            ++retranslations;
            engine.retranslate();
            presenter.reload();
        });
        const auto appStarts = [&](const QString& connection) {
            auto appBus = bus.connect(connection);
            QVERIFY(appBus.interface()->registerService(QString::fromUtf8(bundleIdentifier)).isValid());
            QTest::qWait(300);
            QDBusConnection::disconnectFromBus(connection);
        };
        // Started again in the same language: nothing to do.
        appStarts(QStringLiteral("first run"));
        QCOMPARE(retranslations, 0);
        appLanguage::apply(AppLanguage::japanese, app);
        QCOMPARE(presenter.content()["updatedLabel"].toString(), QString::fromUtf8("Aktualisiert"));
        appStarts(QStringLiteral("relaunch"));
        AERLO_TRY_COMPARE(retranslations, 1);
        QCOMPARE(watch.language(), QString("ja"));
        QCOMPARE(presenter.content()["updatedLabel"].toString(), QString::fromUtf8("更新"));
        QVERIFY(window->title() != germanTitle);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), aerlo::testing::eventWaitMs));
        titleIsInOneLanguage(*window);
        QVERIFY(showsSomething(saveScreenshot(*window, "languages/ja/widget-medium-followed")));
        installInterfaceCatalogue(*qApp, AppLanguage::englishUS);
    }

    void noTextIsCut() { QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join('\n'))); }
};

QTEST_MAIN(WidgetLanguagesUnderWindowManagerTest)
#include "WidgetLanguagesUnderWindowManagerTest.moc"
