// The live activities' card and island beside the app's windows, under openbox without a compositor: the app is
// a second process (this program with "--app-window") that owns the app's bus name and shows one window, moved
// on command. The card keeps clear of that window, the island steps aside while it covers the island's closed
// place and takes that place back as it closes, both stay out of the taskbar, and the card is cut to its rounded
// shape.
#include "ActivityWindows.h"
#include "Platform/Paths.h"
#include "Support/EventWait.h"
#include "Support/PrivateBus.h"
#include "Support/ServerWindows.h"
#include "Support/TemporaryDirectory.h"
#include "Views/Activities/ActivityFeed.h"
#include "Views/Activities/WindowShape.h"
#include "Widgets/ActivityFiles.h"

#include <QCursor>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRasterWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSocketNotifier>
#include <QtGui/qguiapplication_platform.h>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <unistd.h>
#include <xcb/xcb.h>

Q_IMPORT_QML_PLUGIN(Aerlo_ActivitiesPlugin)

using namespace aerlo;
using aerlo::testing::findNamed;
using aerlo::testing::serverGeometry;
using aerlo::testing::windowStates;

namespace {

// The stand-in app: claims the app's name on the bus named by AERLO_TEST_BUS, shows one window at the geometry
// given, and moves it to each "x y w h" line read from standard input, answering "ok" once it is there.
int runAppWindow(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    auto bus = QDBusConnection::connectToBus(qEnvironmentVariable("AERLO_TEST_BUS"), QStringLiteral("app"));
    if (!bus.interface()->registerService(QString::fromUtf8(bundleIdentifier)).isValid()) return 1;
    QRasterWindow window;
    window.setTitle(QStringLiteral("Aerlo Settings"));
    const auto place = [&](const QString& line) {
        const auto numbers = line.split(' ', Qt::SkipEmptyParts);
        if (numbers.size() != 4) return;
        window.setGeometry(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
        if (!window.isVisible()) window.show();
        std::cout << "ok" << std::endl;
    };
    place(QString::fromLocal8Bit(argv[2]));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) QCoreApplication::quit();
        else place(QString::fromStdString(line));
    });
    return application.exec();
}

class RedWindow : public QRasterWindow {
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::red); }
};

QString describe(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

bool contains(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

class ActivityWindowsUnderWindowManagerTest : public QObject {
    Q_OBJECT

    testing::PrivateBus bus;
    testing::TemporaryDirectory directory;
    QQmlEngine engine;
    QProcess app;

    std::unique_ptr<QQuickWindow> window(const QString& name, QObject* feed) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Aerlo/Activities/%1.qml").arg(name)));
        auto* made = qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({{QStringLiteral("feed"), QVariant::fromValue(feed)}}));
        if (!made) qWarning("%s", qPrintable(component.errorString()));
        return std::unique_ptr<QQuickWindow>(made);
    }

    // The app's window at `place` (its inside; openbox adds the frame), once the app says it is there.
    void moveAppWindow(const QRect& place) {
        const auto line = QStringLiteral("%1 %2 %3 %4\n").arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
        if (app.state() == QProcess::NotRunning) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("AERLO_TEST_BUS"), bus.address());
            app.setProcessEnvironment(environment);
            aerlo::testing::tieToThisThread(app);
            app.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--app-window"), line.trimmed()});
        } else {
            app.write(line.toUtf8());
        }
        QVERIFY(app.waitForReadyRead(aerlo::testing::eventWaitMs));
        QCOMPARE(app.readLine().trimmed(), QByteArray("ok"));
    }

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run through tests/Support/with-window-manager");
        QVERIFY(!bus.address().isEmpty());
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    void cleanupTestCase() {
        app.closeWriteChannel();
        if (!app.waitForFinished(aerlo::testing::eventWaitMs)) app.kill();
    }

    void theCardAndIslandKeepClearOfTheAppsWindows() {
        const auto folder = directory.path() / "LiveActivities";
        FileActivityBackend backend(folder, {});
        ActivityFeed feed;
        feed.setFolder(QString::fromStdString(folder.string()));
        AerloActivityAttributes::ContentState running{.headline = "Speed 42% · listening, take 1",
                                                      .value = "42%",
                                                      .valueLabel = "fan speed",
                                                      .compact = "46% done",
                                                      .progress = 0.46};
        backend.request({AerloActivityAttributes::Kind::calibration, "Noise Calibration"},
                        {running, Date::now().addingSeconds(180), 0});
        feed.reload();

        // The thermal widget where it stands by default, at the top right.
        QRasterWindow thermal;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        thermal.setGeometry(screen.right() + 1 - 400, screen.top() + 40, 364, 170);
        thermal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&thermal, aerlo::testing::eventWaitMs));

        // The app's window over the card's usual place, below the thermal widget.
        moveAppWindow(QRect(screen.right() + 1 - 700, 240, 600, 420));
        const auto card = window(QStringLiteral("ActivityCardWindow"), &feed);
        const auto island = window(QStringLiteral("IslandWindow"), &feed);
        QVERIFY(card && island);
        ActivityWindows windows(bus.connect(QStringLiteral("widget")), *card, *island, thermal);

        // Clear of the app's window, its frame included (a title bar under 30 points, borders under 10), and of
        // the thermal widget, on the screen.
        const QRect appWindow = QRect(screen.right() + 1 - 700, 240, 600, 420).adjusted(-10, -30, 10, 10);
        AERLO_TRY_VERIFY2(card->isVisible() && !card->frameGeometry().intersects(appWindow) &&
                              !card->frameGeometry().intersects(thermal.frameGeometry()) &&
                              screen.contains(card->frameGeometry()),
                          qPrintable(QStringLiteral("card at %1,%2").arg(card->x()).arg(card->y())));
        QVERIFY(island->isVisible());

        // The card is the rounded shape it draws: no black corners without a compositor.
        QVERIFY(!card->mask().isEmpty());
        QVERIFY(!card->mask().contains(QPoint(1, 1)));
        QVERIFY(card->mask().contains(QPoint(card->width() / 2, card->height() / 2)));

        // Both stay out of the taskbar and the pager; the card stays above other programs' windows.
        for (QWindow* w : {static_cast<QWindow*>(card.get()), static_cast<QWindow*>(island.get())}) {
            AERLO_TRY_VERIFY(contains(windowStates(*w), "_NET_WM_STATE_SKIP_TASKBAR"));
            QVERIFY(contains(windowStates(*w), "_NET_WM_STATE_SKIP_PAGER"));
            QVERIFY(contains(windowStates(*w), "_NET_WM_STATE_ABOVE"));
        }

        // The app's window over the island's place at the top centre: the island steps aside, and comes back.
        moveAppWindow(QRect(screen.center().x() - 300, screen.top(), 600, 300));
        AERLO_TRY_VERIFY(!island->isVisible());
        moveAppWindow(QRect(screen.left() + 20, screen.center().y(), 500, 300));
        AERLO_TRY_VERIFY(island->isVisible());

        // A window filling the screen leaves the card no place: it steps aside until there is one again.
        moveAppWindow(screen);
        AERLO_TRY_VERIFY(!card->isVisible());
        moveAppWindow(QRect(screen.left() + 20, screen.center().y(), 500, 300));
        AERLO_TRY_VERIFY(card->isVisible());
        // Shown again, it is still out of the taskbar (the window manager dropped the state while it was hidden).
        AERLO_TRY_VERIFY(contains(windowStates(*card), "_NET_WM_STATE_SKIP_TASKBAR"));

        // A second activity adds a card below the first, each cut to its own rounded piece: the gap between them
        // shows the desktop.
        const int oneCard = card->height();
        backend.request({AerloActivityAttributes::Kind::cooling, "Cooling"}, {running, Date::now().addingSeconds(180), 0});
        feed.reload();
        AERLO_TRY_VERIFY(card->height() > 2 * oneCard);
        AERLO_TRY_VERIFY(card->mask().contains(QPoint(card->width() / 2, card->height() - oneCard / 2)));
        QVERIFY(card->mask().contains(QPoint(card->width() / 2, oneCard / 2)));
        QVERIFY(!card->mask().contains(QPoint(card->width() / 2, oneCard + 5)));
        QVERIFY(!card->mask().contains(QPoint(1, oneCard + 12)));

        // A window just below the column's place, left of the thermal widget, pushes the tall column up: it stays
        // off the island at the top centre, as it does off the windows.
        const int column = card->height();
        const QRect below(screen.left() + 20, screen.top() + column + 66, screen.width() - 40, 200);
        moveAppWindow(below);
        AERLO_TRY_VERIFY2(island->isVisible() && card->isVisible() &&
                              !card->frameGeometry().intersects(below.adjusted(-10, -30, 10, 10)) &&
                              !card->frameGeometry().intersects(island->frameGeometry()) &&
                              !card->frameGeometry().intersects(thermal.frameGeometry()),
                          qPrintable(QStringLiteral("card at %1,%2, island at %3,%4 %5x%6")
                                         .arg(card->x())
                                         .arg(card->y())
                                         .arg(island->x())
                                         .arg(island->y())
                                         .arg(island->width())
                                         .arg(island->height())));
    }

    // Opened under the display's pointer and left again, several times: the island's window takes back its closed
    // place and size as it closes, and an app window standing 150 px down the island's column, moved while the
    // island is open or after it closed, leaves it shown. A window over the closed island still has it step aside.
    void theIslandClosesToItsPlaceAndStaysBesideAWindowBelowIt() {
        const auto folder = directory.path() / "Opened";
        FileActivityBackend backend(folder, {});
        ActivityFeed feed;
        feed.setFolder(QString::fromStdString(folder.string()));
        const AerloActivityAttributes::ContentState running{
            .headline = "Velocidad 42 % · escuchando, toma 1", .value = "42 %", .valueLabel = "velocidad",
            .compact = "46 % completado", .progress = 0.46,
            .noise = AerloActivityAttributes::Noise{.levels = {31.0, 33.5, 36.0, std::nullopt}, .current = 2}};
        backend.request({AerloActivityAttributes::Kind::calibration, "Calibración de ruido"},
                        {running, Date::now().addingSeconds(180), 0});
        feed.reload();

        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        moveAppWindow(QRect(screen.left() + 20, screen.center().y(), 300, 200));
        QRasterWindow thermal; // not shown: nothing of it to keep clear
        const auto card = window(QStringLiteral("ActivityCardWindow"), &feed);
        const auto island = window(QStringLiteral("IslandWindow"), &feed);
        QVERIFY(card && island);
        ActivityWindows windows(bus.connect(QStringLiteral("opened")), *card, *island, thermal);
        const QPoint preferred = windows.preferredCardPlace();
        AERLO_TRY_VERIFY(card->isVisible() && card->position() == preferred);

        // The closed island, once the window manager has it centred at the top.
        QQuickItem* main = nullptr;
        AERLO_TRY_VERIFY(island->isVisible() && island->isExposed() &&
                         (main = findNamed(island->contentItem(), "mainIsland")) && main->width() > 0);
        const auto closedAndPlaced = [&] {
            const QRect at = serverGeometry(*island);
            return at.width() == int(std::ceil(main->width())) && at.height() == 37 && at.top() == screen.top() + 6 &&
                   std::abs(at.center().x() - QGuiApplication::primaryScreen()->geometry().center().x()) <= 1;
        };
        AERLO_TRY_VERIFY2(
            closedAndPlaced(),
            qPrintable(QStringLiteral("the island at %1").arg(describe(serverGeometry(*island)))));
        const QRect closed = serverGeometry(*island);

        // Two places of the app's window, both with its top 150 px down the island's column: a narrow one that
        // leaves the card where it prefers to stand, a wide one over it. The card moving between them says the
        // host has arranged for the new place.
        const QRect narrow(closed.center().x() - 150, screen.top() + 150, 300, 200);
        const QRect wide(closed.center().x() - 150, screen.top() + 150, screen.right() - closed.center().x() + 140, 200);
        bool isWide = false;
        const auto movedBelow = [&] {
            isWide = !isWide;
            moveAppWindow(isWide ? wide : narrow);
            return QTest::qWaitFor(
                [&] {
                    return isWide ? !card->isVisible() || card->position() != preferred
                                  : card->isVisible() && card->position() == preferred;
                },
                aerlo::testing::eventWaitMs);
        };

        int moves = 0;
        for (int open = 1; open <= 5; ++open) {
            const auto pointedOpen = [&] {
                if (main->width() < 408) QCursor::setPos(closed.center().x() + ++moves % 2, closed.center().y());
                return main->width() >= 408 && serverGeometry(*island).height() > 37;
            };
            AERLO_TRY_VERIFY2(pointedOpen(), qPrintable(QStringLiteral("open %1: the island at %2")
                                                            .arg(open)
                                                            .arg(describe(serverGeometry(*island)))));
            QVERIFY(movedBelow());
            QVERIFY2(island->isVisible() && main->width() >= 408,
                     qPrintable(QStringLiteral("open %1: beside a window at %2 the island is %3, %4 px wide, at %5")
                                    .arg(open)
                                    .arg(describe(isWide ? wide : narrow),
                                         island->isVisible() ? QStringLiteral("shown") : QStringLiteral("stepped aside"))
                                    .arg(main->width())
                                    .arg(describe(serverGeometry(*island)))));

            QCursor::setPos(screen.left() + 5 + ++moves % 2, screen.bottom() - 5);
            AERLO_TRY_VERIFY2(serverGeometry(*island) == closed,
                              qPrintable(QStringLiteral("closed %1: the island at %2, closed at %3")
                                             .arg(open)
                                             .arg(describe(serverGeometry(*island)), describe(closed))));
            QVERIFY(movedBelow());
            QVERIFY2(island->isVisible() && serverGeometry(*island) == closed,
                     qPrintable(QStringLiteral("closed %1: %2 at %3 beside a window at %4")
                                    .arg(open)
                                    .arg(island->isVisible() ? QStringLiteral("shown") : QStringLiteral("stepped aside"),
                                         describe(serverGeometry(*island)), describe(isWide ? wide : narrow))));
        }

        // A window over the closed island still has it step aside, and it comes back when the window goes.
        moveAppWindow(QRect(closed.center().x() - 300, screen.top(), 600, 300));
        AERLO_TRY_VERIFY(!island->isVisible());
        moveAppWindow(QRect(screen.left() + 20, screen.center().y(), 300, 200));
        // Shown again, the island is mapped and framed by the window manager before it is on screen; until it is
        // exposed the server may give it the frame's passing place.
        AERLO_TRY_VERIFY(island->isExposed() && serverGeometry(*island) == closed);
    }

    // A calibration's card shrinks when it fails and grows again with a new run, again and again: at every size
    // its rounded corners show what lies behind the card, never black squares.
    void theCardStaysCutAsItShrinksAndGrows() {
        const auto folder = directory.path() / "Shrinking";
        FileActivityBackend backend(folder, {});
        ActivityFeed feed;
        feed.setFolder(QString::fromStdString(folder.string()));
        const AerloActivityAttributes::ContentState running{
            .headline = "Speed 42% · listening, take 1", .value = "42%", .valueLabel = "fan speed",
            .compact = "46% done", .progress = 0.46,
            .noise = AerloActivityAttributes::Noise{.levels = {31.0, 33.5, 36.0, std::nullopt}, .current = 2}};
        const AerloActivityAttributes::ContentState failed{
            .phase = AerloActivityAttributes::ContentState::Phase::failed, .headline = "Nicht abgeschlossen",
            .note = "Öffnen Sie Aerlo für Details.", .compact = ""};
        const auto id = backend.request({AerloActivityAttributes::Kind::calibration, "Geräuschkalibrierung"},
                                        {running, Date::now().addingSeconds(180), 0});
        feed.reload();
        const auto card = window(QStringLiteral("ActivityCardWindow"), &feed);
        QVERIFY(card);
        AERLO_TRY_VERIFY(card->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(card.get(), aerlo::testing::eventWaitMs));

        // Red behind the card, so a corner cut away shows red: across the top of the screen, as no host keeps the
        // card in its place here. Taking back a card that stepped aside, a busy window manager reports it for a
        // moment at the screen's top left, and the card's next resize asks for that place. Frameless, so the red
        // reaches that corner; not the whole screen, as a frameless window that size is shown above the card.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        RedWindow behind;
        behind.setFlag(Qt::FramelessWindowHint);
        behind.setGeometry(screen.x(), screen.y(), screen.width(), 600);
        behind.show();
        QVERIFY(QTest::qWaitForWindowExposed(&behind, aerlo::testing::eventWaitMs));
        card->raise();
        const auto cornersAreCut = [&] {
            const QImage shot = QGuiApplication::primaryScreen()
                                    ->grabWindow(0, card->x(), card->y(), card->width(), card->height())
                                    .toImage();
            const int right = shot.width() - 1, bottom = shot.height() - 1;
            for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom),
                                        QPoint(0, bottom - 1), QPoint(1, bottom), QPoint(right - 1, bottom)})
                if (shot.pixelColor(corner) != QColor(Qt::red)) return false;
            return shot.pixelColor(shot.width() / 2, 10) != QColor(Qt::red);
        };
        // Every frame drawn is cut to the cards as that frame shows them, never to where they were a frame before:
        // a cut a frame late shows the corners of a card that just shrank, or cuts away one that just grew.
        QStringList lateCuts;
        QObject::connect(
            card.get(), &QQuickWindow::frameSwapped, card.get(),
            [&] {
                QVariantList pieces;
                QList<QQuickItem*> cards;
                const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
                    if (item->objectName() == QStringLiteral("activityCard") && item->isVisible()) cards.append(item);
                    for (auto* child : item->childItems()) collect(child);
                };
                collect(card->contentItem());
                for (const auto* item : cards) {
                    const QPointF place = item->mapToScene(QPointF(0, 0));
                    pieces.append(QVariantMap{{"x", place.x()}, {"y", place.y()}, {"width", item->width()},
                                              {"height", item->height()}, {"radius", item->property("radius")}});
                }
                const QRegion drawn = WindowShape::region(pieces);
                if (!drawn.isEmpty() && card->mask() != drawn)
                    lateCuts << QStringLiteral("%1 px drawn, cut to %2 px")
                                    .arg(drawn.boundingRect().height())
                                    .arg(card->mask().boundingRect().height());
            },
            Qt::DirectConnection);
        // A frame asked for now is drawn once everything pending is laid out.
        const auto nextFrame = [&] {
            QSignalSpy frames(card.get(), &QQuickWindow::frameSwapped);
            card->update();
            return frames.wait(aerlo::testing::eventWaitMs);
        };

        AERLO_TRY_VERIFY(cornersAreCut());
        const int tall = card->height();
        int shortCard = 0;
        for (const auto* state : {&failed, &running, &failed}) {
            backend.update(id, {*state, Date::now().addingSeconds(180), 0});
            feed.reload();
            AERLO_TRY_VERIFY(state == &running ? card->height() == tall : card->height() < tall);
            if (state != &running) shortCard = card->height();
            AERLO_TRY_VERIFY2(cornersAreCut(), qPrintable(QStringLiteral("at %1 px").arg(card->height())));
            // Still so once everything has settled.
            QVERIFY(nextFrame());
            QVERIFY2(cornersAreCut(), qPrintable(QStringLiteral("at %1 px, later").arg(card->height())));
        }
        qInfo("the card went %d -> %d -> %d -> %d px", tall, shortCard, tall, shortCard);

        // The same while the card steps aside (hidden) as it changes, shown again afterwards: the first frame
        // shown is cut to the card it draws.
        for (int round = 0; round < 4; ++round) {
            const auto* state = round % 2 == 0 ? &running : &failed;
            card->setProperty("stepsAside", true);
            AERLO_TRY_VERIFY(!card->isVisible() && !card->isExposed());
            backend.update(id, {*state, Date::now().addingSeconds(180), 0});
            feed.reload(); // the window lays out nothing while hidden
            const int wanted = state == &running ? tall : shortCard;
            card->setProperty("stepsAside", false);
            AERLO_TRY_VERIFY(card->isVisible() && card->isExposed());
            AERLO_TRY_COMPARE(card->height(), wanted);
            AERLO_TRY_VERIFY2(cornersAreCut(),
                              qPrintable(QStringLiteral("at %1 px, shown again").arg(card->height())));
        }

        // Stepping aside and back at once, as the host does when a window passes over it: the first frames shown
        // are cut to the card they draw.
        for (int round = 0; round < 12; ++round) {
            const auto* state = round % 2 == 0 ? &running : &failed;
            card->setProperty("stepsAside", true);
            backend.update(id, {*state, Date::now().addingSeconds(180), 0});
            feed.reload();
            card->setProperty("stepsAside", false);
            AERLO_TRY_VERIFY(card->isVisible() && card->isExposed());
            AERLO_TRY_COMPARE(card->height(), state == &running ? tall : shortCard);
            QVERIFY(nextFrame());
        }
        QVERIFY2(lateCuts.isEmpty(), qPrintable(lateCuts.join("; ")));

        // As the app runs it: a run that fails ends its activity with the final card (155 to 96 px), a new run starts
        // another above it; the ended cards stay on screen.
        auto current = id;
        for (int run = 0; run < 2; ++run) {
            backend.end(current, ActivityContent{failed, Date::now().addingSeconds(180), 0}, Date::now().addingSeconds(300));
            feed.reload();
            const int ended = (run + 1) * shortCard + run * 10;
            AERLO_TRY_COMPARE(card->height(), ended);
            QVERIFY(nextFrame());
            AERLO_TRY_VERIFY2(cornersAreCut(),
                              qPrintable(QStringLiteral("ended at %1 px").arg(card->height())));
            current = backend.request({AerloActivityAttributes::Kind::calibration, "Geräuschkalibrierung"},
                                      {running, Date::now().addingSeconds(180), 0});
            feed.reload();
            AERLO_TRY_COMPARE(card->height(), tall + 10 + ended);
            QVERIFY(nextFrame());
            AERLO_TRY_VERIFY2(cornersAreCut(),
                              qPrintable(QStringLiteral("restarted at %1 px").arg(card->height())));
        }
        QVERIFY2(lateCuts.isEmpty(), qPrintable(lateCuts.join("; ")));
    }
};

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--app-window") == 0) return runAppWindow(argc, argv);
    QGuiApplication application(argc, argv);
    ActivityWindowsUnderWindowManagerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ActivityWindowsUnderWindowManagerTest.moc"
