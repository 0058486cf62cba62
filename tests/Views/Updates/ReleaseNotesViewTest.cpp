#include "App/Screenshot.h"
#include "Platform/UserDefaults.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"
#include "Updates/ReleaseNotesStore.h"
#include "Views/Updates/ReleaseNotesPresenter.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>
#include <ctime>

Q_IMPORT_QML_PLUGIN(Aerlo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_UpdatesPlugin)

using namespace aerlo;

namespace {

// Answers every GET with the body it holds now, at once.
struct StaticFetcher : HttpFetcher {
    int status = 200;
    std::string body;
    void get(const std::string&, HttpLimits, std::function<void(HttpFetchResult)> done) override {
        done({HttpFetchResult::Outcome::response, status, body, {}});
    }
};

const char* notes = R"({"releases": [
  {"version": "2.2", "build": 42, "date": "2025-03-05", "title": "<b>Bold</b> claims", "summary": "Two lines of <i>summary</i>.",
   "symbol": "../../etc/passwd",
   "sections": [{"kind": "other", "items": [{"title": "One"}, {"title": "Two", "detail": "<a href='x'>link</a>"}, {"title": "Three"}]},
                {"kind": "fixed", "title": "Empty heading"}]},
  {"version": "2.1", "build": 41, "sections": [{"kind": "other", "items": [{"title": "Only"}]}]},
  {"version": "2.0", "build": 40}
]})";

// Every item on screen, through the visual tree (delegates have no QObject parent to find them by).
void collect(QQuickItem* item, QList<QQuickItem*>& out) {
    if (!item->isVisible()) return;
    out << item;
    for (auto* child : item->childItems()) collect(child, out);
}

QList<QQuickItem*> shownItems(QQuickWindow* window) {
    QList<QQuickItem*> out;
    collect(window->contentItem(), out);
    return out;
}

QStringList texts(QQuickWindow* window) {
    QStringList out;
    for (auto* item : shownItems(window))
        if (item->metaObject()->indexOfProperty("textFormat") >= 0) out << item->property("text").toString();
    return out;
}

} // namespace

class ReleaseNotesViewTest : public QObject {
    Q_OBJECT
    testing::TemporaryDirectory folder;
    UserDefaults defaults{folder.path() / "defaults.json"};
    StaticFetcher http;
    ReleaseNotesStore store{http, "https://example.com/aerlo/release-notes.json"};
    ReleaseNotesPresenter presenter{store, defaults, 41};
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> sheet;

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QDir().mkpath(testing::screenshotFolder() + "/updates");
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Aerlo/Updates/ReleaseNotesSheet.qml")));
        sheet.reset(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({{"notes", QVariant::fromValue(static_cast<QObject*>(&presenter))}})));
        QVERIFY2(sheet, qPrintable(component.errorString()));
    }

    void datesAreTheirDayInEveryTimeZone_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("west, English") << QByteArray("America/Los_Angeles") << QByteArray("en_US.UTF-8") << "March 5, 2025";
        QTest::newRow("east, English") << QByteArray("Pacific/Auckland") << QByteArray("en_US.UTF-8") << "March 5, 2025";
        QTest::newRow("west, German") << QByteArray("America/Los_Angeles") << QByteArray("de_DE.UTF-8") << "5. März 2025";
    }

    void datesAreTheirDayInEveryTimeZone() {
        QFETCH(QByteArray, zone);
        QFETCH(QByteArray, locale);
        QFETCH(QString, text);
        testing::ScopedEnvironment tz("TZ", zone.toStdString());
        testing::ScopedEnvironment time("LC_TIME", locale.toStdString());
        testing::ScopedEnvironment all("LC_ALL", locale.toStdString());
        ::tzset();
        ReleaseNotes::Release release;
        release.date = "2025-03-05";
        QCOMPARE(ReleaseNotesPresenter::dateText(*release.parsedDate()), text);
    }

    void theSheetOpensOnTheInstalledReleaseWithRemoteTextAsText() {
        http.body = notes;
        QMetaObject::invokeMethod(sheet.get(), "present");
        QTRY_COMPARE(presenter.state(), QString("loaded"));
        QCOMPARE(presenter.selected().value("build").toLongLong(), 41);
        QTRY_VERIFY(texts(sheet.get()).contains("1 change"));

        presenter.setSelectedBuild(42);
        QTRY_VERIFY(texts(sheet.get()).contains("3 changes"));
        const QStringList shown = texts(sheet.get());
        // Markup from the server is shown as the characters it is, never rendered.
        QVERIFY(shown.contains("<b>Bold</b> claims"));
        QVERIFY(shown.contains("<a href='x'>link</a>"));
        for (auto* item : shownItems(sheet.get()))
            if (item->property("text").toString() == "<b>Bold</b> claims")
                QCOMPARE(item->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(shown.contains("March 5, 2025"));
        QVERIFY(!shown.contains("Empty heading")); // a section without items shows nothing
        QVERIFY(testing::showsSomething(testing::saveScreenshot(*sheet, "updates/release-notes-light")));

        QQmlComponent switcher(&engine);
        switcher.setData("import QtQuick\nimport Aerlo.Kit\nQtObject { function setDark(on) { Theme.dark = on } }", {});
        std::unique_ptr<QObject> theme(switcher.create());
        QVERIFY2(theme, qPrintable(switcher.errorString()));
        QMetaObject::invokeMethod(theme.get(), "setDark", Q_ARG(QVariant, true));
        QVERIFY(testing::showsSomething(testing::saveScreenshot(*sheet, "updates/release-notes-dark")));
        QMetaObject::invokeMethod(theme.get(), "setDark", Q_ARG(QVariant, false));
    }

    // Versions and builds as given: a "%" in a version stays, and a build past 32 bits picks its own release.
    void versionsAndBuildsShowAsGiven() {
        // 705032704 is 5000000000 cut to 32 bits.
        http.body = R"({"releases": [{"version": "v%2", "build": 5000000001, "title": "%1 of %2"},
            {"version": "5.0", "build": 5000000000}, {"version": "4.0", "build": 705032704}]})";
        presenter.open();
        QTRY_COMPARE(presenter.state(), QString("loaded"));
        QTRY_VERIFY(texts(sheet.get()).contains("v%2 (5000000001)"));
        QObject* row = nullptr;
        for (auto* item : shownItems(sheet.get()))
            if (item->property("versionText").toString() == "5.0 (5000000000)") row = item;
        QVERIFY(row);
        QMetaObject::invokeMethod(row, "clicked");
        QCOMPARE(presenter.selected().value("build").toLongLong(), 5000000000LL);
        QTRY_VERIFY(texts(sheet.get()).contains("Version 5.0 (5000000000)"));
        presenter.select(0);
        QTRY_VERIFY(texts(sheet.get()).contains("Version v%2 (5000000001)"));
        QVERIFY(texts(sheet.get()).contains("%1 of %2"));
        http.body = notes;
    }

    void failuresShowTheirMessageAndTryAgainLoadsAfresh() {
        http.status = 404;
        presenter.retry();
        QCOMPARE(presenter.state(), QString("failed"));
        QTRY_VERIFY(texts(sheet.get()).contains("The release notes couldn't be loaded (the server answered 404)."));
        testing::saveScreenshot(*sheet, "updates/release-notes-failed");
        http.status = 200;
        auto* retry = sheet->findChild<QObject*>("tryAgain");
        QVERIFY(retry);
        QMetaObject::invokeMethod(retry, "clicked");
        QCOMPARE(presenter.state(), QString("loaded"));
        // Closing the sheet leaves the next opening on the installed release.
        presenter.setSelectedBuild(40);
        sheet->close();
        presenter.open();
        QCOMPARE(presenter.selected().value("build").toLongLong(), 41);
    }
};

QTEST_MAIN(ReleaseNotesViewTest)
#include "ReleaseNotesViewTest.moc"
