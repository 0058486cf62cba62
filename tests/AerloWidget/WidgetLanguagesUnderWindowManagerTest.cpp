// The widget process in German, Japanese and Simplified Chinese on a virtual display under openbox, each language
// chosen in the app's settings and loaded as the widget loads it at start: the thermal widget in every family,
// with data and without, goes to <build>/screenshots/languages/<code>/. No text is cut short or runs out of its
// box.
#include "App/Screenshot.h"
#include "HoldingSnapshot.h"
#include "Platform/AppLanguage.h"
#include "Platform/Desktop/DesktopAppearance.h"
#include "Platform/Desktop/InterfaceCatalogue.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"
#include "Support/CutTexts.h"
#include "Support/TemporaryDirectory.h"
#include "ThermalWidgetPresenter.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSGRendererInterface>
#include <QTranslator>
#include <QtQml/QQmlExtensionPlugin>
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
        QCOMPARE(installInterfaceCatalogue(*qApp, appLanguage::storedChoice(Paths::defaultsFile())), language);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        const struct {
            const char* name;
            WidgetSnapshot snapshot;
        } data[] = {{"data", holdingSnapshot()}, {"fallback", WidgetSnapshot{}}};
        for (const auto& d : data) {
            for (const char* family : {"small", "medium", "large"}) {
                ThermalWidgetPresenter presenter({.read = [&] { return d.snapshot; }});
                presenter.setFamily(QString::fromUtf8(family));
                QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Aerlo/Widget/ThermalWidgetWindow.qml")));
                std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
                    {{QStringLiteral("presenter"), QVariant::fromValue(static_cast<QObject*>(&presenter))}})));
                QVERIFY2(window, qPrintable(component.errorString()));
                window->show();
                QVERIFY(QTest::qWaitForWindowExposed(window.get()));
                QTest::qWait(200);
                const QString name = QStringLiteral("languages/%1/widget-%2-%3").arg(language, family, d.name);
                QDir().mkpath(screenshotFolder() + "/languages/" + language);
                QVERIFY(showsSomething(saveScreenshot(*window, name)));
                QStringList found;
                collectCut(window->contentItem(), found);
                for (const auto& text : found)
                    cut << name + ": " + text;
                // The view's own words and the presenter's come from the catalogue.
                if (std::string_view(d.name) == "data")
                    QVERIFY2(presenter.content()["updatedLabel"].toString() != "Updated", family);
                else
                    QVERIFY(window->title() != "Aerlo Widget");
            }
        }
        for (auto* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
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

    void noTextIsCut() { QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join('\n'))); }
};

QTEST_MAIN(WidgetLanguagesUnderWindowManagerTest)
#include "WidgetLanguagesUnderWindowManagerTest.moc"
