/*
 * Drives the release notes sheet as a user would, with real QML in a real window, while canned
 * HTTP answers stand in for the notes and local servers for the translator. Notes flow from the
 * fetcher through a store into a presenter, which picks a release, asks for translations in
 * batches and feeds the sheet; the tests look at both the presenter's state and the texts on
 * screen. One fetcher, one settings file and one QML engine are shared by all tests, and the main
 * sheet stays open between the early ones, so their order matters. A test that changes the
 * fetcher's answer puts the usual one back at its end.
 */
#include "App/Screenshot.h"
#include "Platform/OpenAICompatibleModel.h"
#include "Platform/Translator.h"
#include "Platform/UserDefaults.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SheetTexts.h"
#include "Support/SilentHttpServer.h"
#include "Support/TemporaryDirectory.h"
#include "Support/TranslatingServer.h"
#include "Updates/ReleaseNotesStore.h"
#include "Views/Updates/ReleaseNotesPresenter.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>
#include <ctime>
#include <future>

// The QML modules are linked in statically. Without a reference to their plugin classes the linker
// could drop them, and the sheet's imports would fail at run time.
Q_IMPORT_QML_PLUGIN(Aerlo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_UpdatesPlugin)

using namespace aerlo;
using testing::FakeHttpServer;
using testing::shownItems;
using testing::shownTexts;

namespace {

// Answers every GET with the body it holds now, at once.
struct StaticFetcher : HttpFetcher {
    int status = 200;
    std::string body;
    // Calls back before it returns, so loading finishes inside the call that started it. That is
    // why several tests can compare the state right after opening or retrying, without waiting.
    void get(const std::string&, HttpLimits, std::function<void(HttpFetchResult)> done) override {
        done({HttpFetchResult::Outcome::response, status, body, {}});
    }
};

// Build 42 has three items and build 41 has one, which gives the distinct counts "3 changes" and
// "1 change". The markup, the path given as a symbol and the section without items are there to be
// shown literally or left out. Build 40 has neither title nor sections.
const char* notes = R"({"releases": [
  {"version": "2.2", "build": 42, "date": "2025-03-05", "title": "<b>Bold</b> claims", "summary": "Two lines of <i>summary</i>.",
   "symbol": "../../etc/passwd",
   "sections": [{"kind": "other", "items": [{"title": "One"}, {"title": "Two", "detail": "<a href='x'>link</a>"}, {"title": "Three"}]},
                {"kind": "fixed", "title": "Empty heading"}]},
  {"version": "2.1", "build": 41, "sections": [{"kind": "other", "items": [{"title": "Only"}]}]},
  {"version": "2.0", "build": 40}
]})";

// Installed build 41, which shares a title with an item of 42 and repeats one of its own items.
const char* translatedNotes = R"({"releases": [
  {"version": "2.2", "build": 42, "title": "Quieter nights", "summary": "Fans rest while the Mac sleeps.",
   "sections": [{"kind": "new", "items": [{"title": "Night mode", "detail": "Fans stay off at night."},
                                          {"title": "Quieter fans"}]}]},
  {"version": "2.1", "build": 41, "title": "Quieter fans", "summary": "Less noise under load.",
   "sections": [{"kind": "improved", "title": "Calmer", "items": [{"title": "Softer ramps", "detail": "Speeds change gently."}]},
                {"kind": "fixed", "items": [{"title": "Softer ramps"}]}]},
  {"version": "2.0", "build": 40}
]})";

// A template because it serves both the answering and the silent server; all it needs is a url().
// The endpoint is dereferenced unchecked, so the server's address has to be one that the model
// accepts.
template <class Server> std::shared_ptr<Translator> translatorAt(const Server& server) {
    return std::make_shared<LanguageModelTranslator>(std::make_shared<OpenAICompatibleModel>(
        *OpenAICompatibleModel::endpoint(server.url()), "", OpenAICompatibleModel::Limits{10, 1 << 20}));
}

// `count` releases, newest first, each with a title; the installed one (41) with a summary and a section of
// changes too.
std::string manyReleases(int count) {
    // Building from the highest number down gives the newest-first order. With fewer than 41
    // releases none would get the summary and section, so callers need a count of at least 41 for
    // those texts.
    json::Json releases = json::Json::array();
    for (int build = count; build >= 1; --build) {
        json::Json release = {{"version", "1." + std::to_string(build)}, {"build", build},
                              {"title", "Title of " + std::to_string(build)}};
        if (build == 41) {
            release["summary"] = "Summary of 41";
            release["sections"] = {{{"kind", "new"}, {"title", "Section of 41"},
                                    {"items", {{{"title", "Item a"}, {"detail", "Detail a"}}, {{"title", "Item b"}}}}}};
        }
        releases.push_back(release);
    }
    return json::Json{{"releases", releases}}.dump();
}

using Sheet = std::unique_ptr<QObject>;

// The window the sheet shows in.
QQuickWindow* windowOf(const Sheet& sheet) { return sheet->property("sheetWindow").value<QQuickWindow*>(); }
// Searches the whole tree below the sheet by object name and returns null when nothing matches or
// the match is not an item, so callers verify the result before relying on it.
QQuickItem* itemNamed(const Sheet& sheet, const char* name) { return sheet->findChild<QQuickItem*>(name); }

// The notes as a German user gets them, translated by `translator`, with build 41 installed.
struct GermanNotes {
    // Has to stay above the presenter: members are built in the order they are declared, and the
    // presenter is handed this store. Destruction runs the other way, so the presenter goes first.
    ReleaseNotesStore store;
    ReleaseNotesPresenter presenter;
    GermanNotes(HttpFetcher& http, UserDefaults& defaults, std::shared_ptr<Translator> translator)
        : store{http, "https://example.com/aerlo/release-notes.json"},
          presenter{store, defaults, 41, std::move(translator), "de"} {}
};

// Answers each request once the test lets it, so the sheet can be seen translating.
struct Gate {
    // Can be fulfilled once; a second set_value would throw. It must be declared before the future
    // below, which is taken from it during construction.
    std::promise<void> opened;
    std::shared_future<void> open = opened.get_future().share();
    FakeHttpServer::Responder holding(FakeHttpServer::Responder responder) {
        // The future is captured by value, so each held request waits on its own copy and one
        // opening releases them all. Requests that arrive after the opening are answered without a
        // pause.
        return [open = open, responder](const FakeHttpServer::Request& request) {
            // The wait is bounded, so a test that fails before opening the gate does not leave the
            // server's handler blocked for good.
            open.wait_for(aerlo::testing::eventWait);
            return responder(request);
        };
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first. The
// members are built once for the whole run, not once per test.
class ReleaseNotesViewTest : public QObject {
    Q_OBJECT
    testing::TemporaryDirectory folder;
    // Settings live in a temporary folder, so the run neither reads nor changes the user's own.
    // The folder is declared first and therefore outlives them.
    UserDefaults defaults{folder.path() / "defaults.json"};
    StaticFetcher http;
    ReleaseNotesStore store{http, "https://example.com/aerlo/release-notes.json"};
    ReleaseNotesPresenter presenter{store, defaults, 41};
    QQmlEngine engine;
    // The window the sheets belong to.
    QQuickWindow owner;
    // Declared last so that it is destroyed first. The sheet is parented to the owner's content
    // item, and if the owner went first, Qt would delete the sheet and this pointer would delete
    // it again.
    Sheet sheet;

private slots:
    void initTestCase() {
        // The software renderer draws without a GPU, so the windows and screenshots also work on
        // machines that have none.
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QDir().mkpath(testing::screenshotFolder() + "/updates");
        // The modules are compiled into the program as resources, and the engine has to be told to
        // look for imports there.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        owner.show();
        sheet = sheetOver(presenter);
        QVERIFY(sheet);
    }

    // Sits among the test slots but is not run as one, because Qt Test calls only slots that take
    // no arguments and return nothing. The sheet comes back closed, which lets a test look up its
    // items before opening it; presented() also opens it.
    Sheet sheetOver(ReleaseNotesPresenter& notes) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Aerlo/Updates/ReleaseNotesSheet.qml")));
        // The notes are set as part of creation, so the sheet's bindings have a presenter from
        // their first evaluation.
        Sheet made(
            component.createWithInitialProperties({{"notes", QVariant::fromValue(static_cast<QObject*>(&notes))}}));
        // On a QML error the reason is logged and null is returned; callers check for that before
        // using the sheet.
        if (made) made->setParent(owner.contentItem());
        else qWarning("%s", qPrintable(component.errorString()));
        return made;
    }

    Sheet presented(ReleaseNotesPresenter& notes) {
        auto made = sheetOver(notes);
        if (made) QMetaObject::invokeMethod(made.get(), "open");
        return made;
    }

    // Supplies the rows for the test of the same name. Midnight UTC on March 5 is still March 4 in
    // Los Angeles, so a date handled as a moment in time would show the day before there. Auckland
    // covers the zones ahead of UTC.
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
        // The zone is changed for the running process, so tzset has to follow before a date is
        // formatted; it makes the C library read TZ again.
        testing::ScopedEnvironment tz("TZ", zone.toStdString());
        testing::ScopedEnvironment time("LC_TIME", locale.toStdString());
        // LC_ALL outranks LC_TIME, so setting LC_TIME alone would have no effect on a machine that
        // defines LC_ALL.
        testing::ScopedEnvironment all("LC_ALL", locale.toStdString());
        ::tzset();
        ReleaseNotes::Release release;
        release.date = "2025-03-05";
        QCOMPARE(ReleaseNotesPresenter::dateText(*release.parsedDate()), text);
    }

    void theSheetOpensOnTheInstalledReleaseWithRemoteTextAsText() {
        http.body = notes;
        QMetaObject::invokeMethod(sheet.get(), "open");
        AERLO_TRY_COMPARE(presenter.state(), QString("loaded"));
        // The installed build is selected although 42 is newer and stands first in the list.
        QCOMPARE(presenter.selected().value("build").toLongLong(), 41);
        AERLO_TRY_VERIFY(shownTexts(windowOf(sheet)).contains("1 change"));

        // Switching to 42 brings the hostile texts on screen. Waiting for its count of changes
        // makes sure that the texts collected next belong to this release.
        presenter.setSelectedBuild(42);
        AERLO_TRY_VERIFY(shownTexts(windowOf(sheet)).contains("3 changes"));
        const QStringList shown = shownTexts(windowOf(sheet));
        // Markup from the server is shown as the characters it is, never rendered.
        QVERIFY(shown.contains("<b>Bold</b> claims"));
        QVERIFY(shown.contains("<a href='x'>link</a>"));
        // Seeing the raw characters is not enough, since the item's format decides how markup is
        // treated; each item showing this title must be set to plain text.
        for (auto* item : shownItems(windowOf(sheet)))
            if (item->property("text").toString() == "<b>Bold</b> claims")
                QCOMPARE(item->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(shown.contains("March 5, 2025"));
        QVERIFY(!shown.contains("Empty heading")); // a section without items shows nothing
        QVERIFY(testing::showsSomething(testing::saveScreenshot(*windowOf(sheet), "updates/release-notes-light")));

        // The theme is a QML object with no handle in C++, so a tiny QML object is created to
        // reach in and switch it.
        QQmlComponent switcher(&engine);
        switcher.setData("import QtQuick\nimport Aerlo.Kit\nQtObject { function setDark(on) { Theme.dark = on } }", {});
        std::unique_ptr<QObject> theme(switcher.create());
        QVERIFY2(theme, qPrintable(switcher.errorString()));
        QMetaObject::invokeMethod(theme.get(), "setDark", Q_ARG(QVariant, true));
        QVERIFY(testing::showsSomething(testing::saveScreenshot(*windowOf(sheet), "updates/release-notes-dark")));
        // The theme is shared through the engine, so light has to be restored or the later
        // screenshots would come out dark.
        QMetaObject::invokeMethod(theme.get(), "setDark", Q_ARG(QVariant, false));
    }

    // Versions and builds as given: a "%" in a version stays, and a build past 32 bits picks its own release.
    void versionsAndBuildsShowAsGiven() {
        // 705032704 is 5000000000 cut to 32 bits.
        http.body = R"({"releases": [{"version": "v%2", "build": 5000000001, "title": "%1 of %2"},
            {"version": "5.0", "build": 5000000000}, {"version": "4.0", "build": 705032704}]})";
        // The sheet is still open from the test before, so loading through the presenter is enough
        // to bring the new notes on screen.
        presenter.open();
        AERLO_TRY_COMPARE(presenter.state(), QString("loaded"));
        AERLO_TRY_VERIFY(shownTexts(windowOf(sheet)).contains("v%2 (5000000001)"));
        QObject* row = nullptr;
        // Finds the row by the version text it displays and clicks it, so the build number travels
        // through QML and back as it does for a user.
        for (auto* item : shownItems(windowOf(sheet)))
            if (item->property("versionText").toString() == "5.0 (5000000000)") row = item;
        QVERIFY(row);
        QMetaObject::invokeMethod(row, "clicked");
        // Cut to 32 bits, this build would be 705032704 and version 4.0 would be selected instead.
        QCOMPARE(presenter.selected().value("build").toLongLong(), 5000000000LL);
        AERLO_TRY_VERIFY(shownTexts(windowOf(sheet)).contains("Version 5.0 (5000000000)"));
        // Takes a position in the list, whereas setSelectedBuild takes a build number; position 0
        // is the newest release.
        presenter.select(0);
        AERLO_TRY_VERIFY(shownTexts(windowOf(sheet)).contains("Version v%2 (5000000001)"));
        // A title with placeholders must come through whole. Text pasted in before a later
        // substitution would have its "%1" replaced.
        QVERIFY(shownTexts(windowOf(sheet)).contains("%1 of %2"));
        // The fetcher is shared, so the usual notes go back for the tests that follow.
        http.body = notes;
    }

    void failuresShowTheirMessageAndTryAgainLoadsAfresh() {
        http.status = 404;
        // Loads again with the failing status; the fetcher answers at once, so the state can be
        // compared on the next line.
        presenter.retry();
        QCOMPARE(presenter.state(), QString("failed"));
        AERLO_TRY_VERIFY(shownTexts(windowOf(sheet)).contains("The release notes couldn't be loaded (the server answered 404)."));
        testing::saveScreenshot(*windowOf(sheet), "updates/release-notes-failed");
        // The server has to recover before the button is clicked, since the click loads
        // immediately.
        http.status = 200;
        auto* retry = sheet->findChild<QObject*>("tryAgain");
        QVERIFY(retry);
        QMetaObject::invokeMethod(retry, "clicked");
        QCOMPARE(presenter.state(), QString("loaded"));
        // Closing the sheet leaves the next opening on the installed release.
        presenter.setSelectedBuild(40);
        QMetaObject::invokeMethod(sheet.get(), "close");
        // Build 40 was selected before closing. Coming back to 41 shows that a selection lasts no
        // longer than one presentation.
        presenter.open();
        QCOMPARE(presenter.selected().value("build").toLongLong(), 41);
    }

    // In German the notes go out in the sheet's order, one batch per start, and come back as the texts shown;
    // the button says what it will show.
    void germanNotesAreTranslatedAndTheOriginalIsAButtonAway() {
        http.body = translatedNotes;
        Gate gate;
        // The translator marks each text with "[de] ", so a translated text is told from its
        // source by the prefix. The gate keeps the answer back for as long as the translating
        // state is examined.
        FakeHttpServer server({}, gate.holding(testing::markingTranslator("[de] ")));
        // A store and presenter of its own, so the language and translations of this test do not
        // reach the shared sheet.
        ReleaseNotesStore germanStore{http, "https://example.com/aerlo/release-notes.json"};
        ReleaseNotesPresenter german{germanStore, defaults, 41, translatorAt(server), "de"};
        auto notesSheet = sheetOver(german);
        QVERIFY(notesSheet);
        auto* button = qobject_cast<QQuickItem*>(notesSheet->findChild<QObject*>("translationButton"));
        QVERIFY(button);

        QMetaObject::invokeMethod(notesSheet.get(), "open");
        // The request has arrived but its answer is held, so what follows sees the sheet in the
        // middle of a translation: the button is visible but disabled, and the source text is
        // already readable.
        AERLO_TRY_COMPARE(server.requests().size(), std::size_t(1));
        QVERIFY(german.isTranslating());
        AERLO_TRY_VERIFY(button->isVisible());
        QVERIFY(!button->isEnabled());
        QVERIFY(shownTexts(windowOf(notesSheet)).contains("Translating"));
        AERLO_TRY_VERIFY(shownTexts(windowOf(notesSheet)).contains("Quieter fans"));
        testing::saveScreenshot(*windowOf(notesSheet), "updates/release-notes-translating");
        using Asked = std::vector<testing::AskedText>;
        // The open release's texts come first, in reading order, followed by the title of the
        // other release. "Softer ramps" occurs twice in build 41 but is asked for once, and build
        // 40 has no title to send, which leaves six texts.
        QCOMPARE(testing::askedTexts(server.requests()[0]),
                 (Asked{{"0", "Quieter fans"}, {"1", "Less noise under load."}, {"2", "Calmer"},
                        {"3", "Softer ramps"}, {"4", "Speeds change gently."}, {"5", "Quieter nights"}}));

        // Lets the held answer go; everything after this line sees the finished translation.
        gate.opened.set_value();
        AERLO_TRY_VERIFY(shownTexts(windowOf(notesSheet)).contains("Show Original"));
        QVERIFY(button->isEnabled());
        AERLO_TRY_VERIFY(shownTexts(windowOf(notesSheet)).contains("[de] Speeds change gently."));
        auto shown = shownTexts(windowOf(notesSheet));
        // Mixes translated notes with the sheet's own words: the version line, "Fixed" and "1
        // improved" are not part of the batch and carry no prefix.
        for (const char* text : {"[de] Quieter nights", "[de] Quieter fans", "[de] Less noise under load.", "[de] Calmer",
                                 "[de] Softer ramps", "Version 2.1 (41)", "Fixed", "1 improved"})
            QVERIFY2(shown.contains(text), text);
        for (const char* text : {"Quieter nights", "Softer ramps", "Translating"}) QVERIFY2(!shown.contains(text), text);
        // The switch crossfades: the headline fades out and back in with the other words.
        auto* headline = itemNamed(notesSheet, "headline");
        QVERIFY(headline);
        // The fade must be over before the click. Otherwise the check for a lower opacity below
        // could be met by this earlier fade instead of the one the click starts.
        AERLO_TRY_COMPARE(headline->opacity(), 1.0); // the translation's own fade has settled
        testing::saveScreenshot(*windowOf(notesSheet), "updates/release-notes-translated");

        QMetaObject::invokeMethod(button, "clicked");
        // Catches the fade on its way down; the new words and full opacity are awaited after it,
        // in that order.
        AERLO_TRY_VERIFY(headline->opacity() < 0.9);
        AERLO_TRY_COMPARE(headline->property("text").toString(), QString("Quieter fans"));
        AERLO_TRY_COMPARE(headline->opacity(), 1.0);
        AERLO_TRY_VERIFY(shownTexts(windowOf(notesSheet)).contains("Show Translation"));
        shown = shownTexts(windowOf(notesSheet));
        for (const char* text : {"Quieter nights", "Quieter fans", "Less noise under load.", "Calmer", "Softer ramps"})
            QVERIFY2(shown.contains(text), text);
        QVERIFY(!shown.join('|').contains("[de]"));
        // Goes back to the translation from what is already held. The request count of 2 after the
        // next selection shows that neither switch asked the server again.
        QMetaObject::invokeMethod(button, "clicked");
        AERLO_TRY_VERIFY(shownTexts(windowOf(notesSheet)).contains("[de] Softer ramps"));

        // Another version: only its texts not translated yet, numbered afresh.
        german.select(0);
        AERLO_TRY_COMPARE(server.requests().size(), std::size_t(2));
        // Build 42 holds five texts, but its title and "Quieter fans" were translated in the first
        // batch, so three remain and their numbers start at 0 again.
        QCOMPARE(testing::askedTexts(server.requests()[1]),
                 (Asked{{"0", "Fans rest while the Mac sleeps."}, {"1", "Night mode"}, {"2", "Fans stay off at night."}}));
        AERLO_TRY_VERIFY(shownTexts(windowOf(notesSheet)).contains("[de] Fans stay off at night."));
        QVERIFY(shownTexts(windowOf(notesSheet)).contains("[de] Quieter fans")); // the item that repeats 41's title
        QMetaObject::invokeMethod(notesSheet.get(), "close");
        http.body = notes;
    }

    void englishAsksForNothingAndShowsNoButton() {
        http.body = translatedNotes;
        // Would mark anything it was asked to translate, so a stray request would show on screen
        // as well as in the request list.
        FakeHttpServer server({}, testing::markingTranslator("[en] "));
        ReleaseNotesStore englishStore{http, "https://example.com/aerlo/release-notes.json"};
        // A regional form of English counts as English; the tag does not have to be plain "en".
        ReleaseNotesPresenter english{englishStore, defaults, 41, translatorAt(server), "en-GB"};
        auto notesSheet = sheetOver(english);
        QVERIFY(notesSheet);
        QMetaObject::invokeMethod(notesSheet.get(), "open");
        QCOMPARE(english.state(), QString("loaded"));
        QVERIFY(!english.isTranslating()); // so no batch was started
        english.select(0);
        QVERIFY(!english.isTranslating());
        AERLO_TRY_VERIFY(shownTexts(windowOf(notesSheet)).contains("Fans rest while the Mac sleeps."));
        QVERIFY(!notesSheet->findChild<QQuickItem*>("translationButton")->isVisible());
        testing::saveScreenshot(*windowOf(notesSheet), "updates/release-notes-english");
        // Checked last, after two releases have been shown, so that a request started by either of
        // them would have been seen.
        QVERIFY(server.requests().empty());
        QMetaObject::invokeMethod(notesSheet.get(), "close");
        http.body = notes;
    }

    // Whatever goes wrong, the notes stay in their source text, without a button, and nothing else changes.
    void aFailedTranslationLeavesTheSourceText_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("no server") << QString();
        QTest::newRow("refusal") << QString::fromStdString(FakeHttpServer::json(503, R"({"error":"busy"})"));
        QTest::newRow("not JSON") << QString::fromStdString(testing::chatAnswer("Leisere Nächte"));
        // Six texts are sent, numbered 0 to 5, so "6" is the first number past the end. " 1" and
        // "1.0" come close to a valid number but must not be read as one, and the long number does
        // not fit an integer.
        QTest::newRow("identifiers out of range or not numbers")
            << QString::fromStdString(testing::chatAnswer(
                   R"({"translations":[{"id":"6","text":"a"},{"id":"-1","text":"b"},{"id":"x","text":"c"},)"
                   R"({"id":" 1","text":"d"},{"id":"1.0","text":"e"},{"id":"99999999999999999999999","text":"f"}]})"));
    }

    void aFailedTranslationLeavesTheSourceText() {
        QFETCH(QString, answer);
        http.body = translatedNotes;
        // Overrides whatever the machine running the tests has set for this variable, so the row
        // without a server gives the same result everywhere.
        testing::ScopedEnvironment url("AERLO_LANGUAGE_MODEL_URL", "");
        FakeHttpServer server({answer.toStdString()});
        ReleaseNotesStore germanStore{http, "https://example.com/aerlo/release-notes.json"};
        ReleaseNotesPresenter german{germanStore, defaults, 41,
                                     answer.isEmpty() ? Translator::system(defaults) : translatorAt(server), "de"};
        auto notesSheet = sheetOver(german);
        QVERIFY(notesSheet);
        QMetaObject::invokeMethod(notesSheet.get(), "open");
        QCOMPARE(german.state(), QString("loaded"));
        // The row without a server has no request to wait for, so waiting there would time out.
        if (!answer.isEmpty()) AERLO_TRY_COMPARE(server.requests().size(), std::size_t(1));
        AERLO_TRY_VERIFY(!german.isTranslating());
        // A rejected answer leaves nothing behind, not even part of it; with no translations there
        // is also nothing for the button to offer.
        QVERIFY(german.translations().empty());
        QVERIFY(!german.offersTranslation());
        AERLO_TRY_VERIFY(shownTexts(windowOf(notesSheet)).contains("Speeds change gently."));
        const auto shown = shownTexts(windowOf(notesSheet));
        for (const char* text : {"Quieter nights", "Quieter fans", "Less noise under load.", "Calmer", "Softer ramps"})
            QVERIFY2(shown.contains(text), text);
        QVERIFY(!notesSheet->findChild<QQuickItem*>("translationButton")->isVisible());
        QCOMPARE(german.selected().value("build").toLongLong(), 41);
        if (answer.isEmpty()) testing::saveScreenshot(*windowOf(notesSheet), "updates/release-notes-no-translator");
        QMetaObject::invokeMethod(notesSheet.get(), "close");
        http.body = notes;
    }

    // With more texts than one batch takes, batches follow one another until every text is translated; the
    // first holds the open release's texts.
    void everyTextIsTranslatedBatchAfterBatchTheOpenReleaseFirst() {
        http.body = manyReleases(230);
        FakeHttpServer server({}, testing::markingTranslator("[de] "));
        GermanNotes inGerman{http, defaults, translatorAt(server)};
        auto& german = inGerman.presenter;
        auto notesSheet = presented(german);
        QVERIFY(notesSheet);
        // 230 titles and the open release's summary, section title, two item titles and one detail.
        AERLO_TRY_COMPARE(german.translations().size(), std::size_t(235));
        AERLO_TRY_VERIFY(!german.isTranslating());
        const auto requests = server.requests();
        QCOMPARE(requests.size(), std::size_t(2));
        const auto first = testing::askedTexts(requests[0]);
        // The two batches add up: 235 texts in all with 35 in the second leaves 200 for the first,
        // which is the full batch size.
        QCOMPARE(first.size(), ReleaseNotesPresenter::batchTexts);
        using Asked = std::vector<testing::AskedText>;
        // The six texts of the open release lead although it is far down the list. After them the
        // titles follow from the newest, 230.
        QCOMPARE(Asked(first.begin(), first.begin() + 7),
                 (Asked{{"0", "Title of 41"}, {"1", "Summary of 41"}, {"2", "Section of 41"}, {"3", "Item a"},
                        {"4", "Detail a"}, {"5", "Item b"}, {"6", "Title of 230"}}));
        QCOMPARE(testing::askedTexts(requests[1]).size(), std::size_t(35));
        // Checks the whole map, so a text paired with another one's translation across the two
        // batches would be found.
        for (const auto& [source, translated] : german.translations()) QCOMPARE(translated, "[de] " + source);
        AERLO_TRY_VERIFY(shownTexts(windowOf(notesSheet)).contains("[de] Detail a"));
        for (const char* text : {"[de] Title of 41", "[de] Summary of 41", "[de] Section of 41", "[de] Item b",
                                 "[de] Title of 230", "Show Original"})
            QVERIFY2(shownTexts(windowOf(notesSheet)).contains(text), text);
        // Waiting for full opacity keeps the screenshot from catching the headline half faded.
        AERLO_TRY_COMPARE(itemNamed(notesSheet, "headline")->opacity(), 1.0); // the last words have faded in
        testing::saveScreenshot(*windowOf(notesSheet), "updates/release-notes-230-translated");
        QMetaObject::invokeMethod(notesSheet.get(), "close");
        http.body = notes;
    }

    // Against a server that never answers, quick version changes stop each batch they replace: one exchange is
    // open at any moment, and after the last change it asks for the chosen release. Closing ends it.
    void versionChangesLeaveOneExchangeOpen() {
        http.body = translatedNotes;
        testing::SilentHttpServer server;
        GermanNotes inGerman{http, defaults, translatorAt(server)};
        auto& german = inGerman.presenter;
        // No sheet is created here: the presenter is driven directly, and the number of
        // connections is what counts.
        german.open();
        AERLO_TRY_COMPARE(server.accepted(), std::size_t(1));
        // The last round has i = 99, and 99 % 3 = 0, so the run ends on the newest release, build
        // 42.
        for (int i = 0; i < 100; ++i) {
            german.select(i % 3);
            // Gives the event loop a turn after each change, so that stopping the old exchange and
            // starting the new one can take effect in between.
            QCoreApplication::processEvents();
        }
        QCOMPARE(german.selected().value("build").toLongLong(), 42);
        // Both conditions are awaited together, because a single open exchange could still be one
        // for an earlier choice. The summary searched for belongs to build 42 alone.
        AERLO_TRY_VERIFY(server.open() == 1 &&
                    server.newestRequest().find("Fans rest while the Mac sleeps.") != std::string::npos);
        QVERIFY(german.isTranslating());
        QCOMPARE(server.mostOpen(), std::size_t(1));
        // At most one exchange for opening and one for each of the 100 changes.
        QVERIFY(server.accepted() <= 101);
        german.close();
        // Closing has to hang up on the server, not just stop listening; the silent server would
        // otherwise keep its connection open.
        AERLO_TRY_COMPARE(server.open(), std::size_t(0));
        QVERIFY(!german.isTranslating());
        http.body = notes;
    }

    // A translation is shown without the controls a server slipped in: a right-to-left override would show it
    // backwards, a bell or an escape as boxes.
    void hiddenControlsInATranslationAreDropped() {
        http.body = translatedNotes;
        FakeHttpServer server({}, [](const FakeHttpServer::Request& request) {
            return testing::translationAnswer(testing::askedTexts(request), [](const std::string& text) {
                // Wraps the answer in a right-to-left override and its closing mark, then adds a
                // bell and an escape, so controls stand at both the start and the end.
                return "\u202E[de] " + text + "\u202C\a\x1b";
            });
        });
        GermanNotes inGerman{http, defaults, translatorAt(server)};
        auto& german = inGerman.presenter;
        auto notesSheet = presented(german);
        QVERIFY(notesSheet);
        AERLO_TRY_COMPARE(german.translations().size(), std::size_t(6));
        // Comparing for equality shows that the controls are gone and also that nothing else was
        // lost with them.
        for (const auto& [source, translated] : german.translations()) QCOMPARE(translated, "[de] " + source);
        AERLO_TRY_COMPARE(itemNamed(notesSheet, "headline")->property("text").toString(), QString("[de] Quieter fans"));
        QMetaObject::invokeMethod(notesSheet.get(), "close");
        http.body = notes;
    }

    // A translation is plain text as long as the field it translates may be; closing the sheet ends a batch
    // under way, and the next presentation starts afresh.
    void translationsAreBoundedAndClosingTheSheetEndsTheBatch() {
        http.body = translatedNotes;
        Gate gate;
        // 1007 characters with its tags, so it has to be shortened for the title and the summary
        // alike.
        const std::string huge = "<b>" + std::string(1000, 'x') + "</b>";
        // Captures the long text by reference, so that text must be declared before the server and
        // outlive it.
        FakeHttpServer server({}, gate.holding([&](const FakeHttpServer::Request& request) {
            return testing::translationAnswer(testing::askedTexts(request), [&](const std::string&) { return huge; });
        }));
        ReleaseNotesStore germanStore{http, "https://example.com/aerlo/release-notes.json"};
        ReleaseNotesPresenter german{germanStore, defaults, 41, translatorAt(server), "de"};
        auto notesSheet = sheetOver(german);
        QVERIFY(notesSheet);
        QMetaObject::invokeMethod(notesSheet.get(), "open");
        AERLO_TRY_COMPARE(server.requests().size(), std::size_t(1));
        // Closes while the first answer is still held, so the batch is ended under way and not
        // after the fact.
        QMetaObject::invokeMethod(notesSheet.get(), "close");
        AERLO_TRY_VERIFY(!german.isTranslating());
        QVERIFY(!german.offersTranslation());

        QMetaObject::invokeMethod(notesSheet.get(), "open");
        // Opening again has to start a new batch, since the one that was stopped left no
        // translations.
        QVERIFY(german.isTranslating());
        // Releases the held requests of both batches; the counts below must come out right even
        // though the first batch had been ended.
        gate.opened.set_value();
        AERLO_TRY_COMPARE(server.requests().size(), std::size_t(2));
        AERLO_TRY_VERIFY(!german.isTranslating());
        const auto& translations = german.translations();
        QCOMPARE(translations.size(), std::size_t(6));
        // Counts whole characters. Bytes would be wrong because the closing "…" takes three of
        // them in UTF-8, and UTF-16 units would count some characters twice.
        const auto characters = [](const std::string& text) { return QString::fromStdString(text).toUcs4().size(); };
        QCOMPARE(characters(translations.at("Quieter fans")), qsizetype(ReleaseNotesLimits::title));
        QCOMPARE(characters(translations.at("Less noise under load.")), qsizetype(ReleaseNotesLimits::summary));
        // The ellipsis is part of the allowed length: the text above measures exactly the limit
        // with it included.
        QVERIFY(translations.at("Quieter fans").ends_with("…"));
        AERLO_TRY_VERIFY(!shownItems(windowOf(notesSheet)).isEmpty());
        // The shortened title still begins with a tag, and the items showing such text must treat
        // it as plain text, just like the notes themselves.
        for (auto* item : shownItems(windowOf(notesSheet)))
            if (item->property("text").toString().startsWith("<b>"))
                QCOMPARE(item->property("textFormat").toInt(), int(Qt::PlainText));
        QMetaObject::invokeMethod(notesSheet.get(), "close");
        http.body = notes;
    }
};

// Supplies main with the Qt application object that the windows need. The moc file is included
// after it because the test class, with its Q_OBJECT, is defined in a source file and not in a
// header.
QTEST_MAIN(ReleaseNotesViewTest)
#include "ReleaseNotesViewTest.moc"
