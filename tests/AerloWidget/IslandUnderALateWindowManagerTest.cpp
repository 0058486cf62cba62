// The island's window under a window manager that answers late: on a virtual display of the test's own, a
// stand-in manager (a second connection of this process) carries out one request every 150 ms, as a busy desktop
// does. Opened under the pointer and left, the island shrinks into its closed place: asked for that place in
// pieces, it would stand a moment at its open size beside where it was open, and each late answer would have it
// ask again for sides it had already left, growing back before it closes.
#include "Support/EventWait.h"
#include "Support/ServerWindows.h"
#include "Support/TemporaryDirectory.h"
#include "Support/TiedChild.h"
#include "Views/Activities/ActivityFeed.h"
#include "Widgets/ActivityFiles.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

Q_IMPORT_QML_PLUGIN(Aerlo_ActivitiesPlugin)

using namespace aerlo;
using aerlo::testing::findNamed;
using aerlo::testing::serverGeometry;

namespace {

// A virtual display of its own (Xvfb), with no window manager; DISPLAY names it while it runs.
class OwnDisplay {
public:
    OwnDisplay() {
        int numbers[2];
        if (::pipe(numbers) != 0) return;
        // Ends with this program however it ends (forkTied), and with its last client too.
        const char* arguments[] = {"Xvfb", "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                                   "-terminate", nullptr};
        server_ = aerlo::testing::forkTied();
        if (server_ == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            if (::dup2(numbers[1], 3) < 0 || ::dup2(quiet, 2) < 0) ::_exit(127);
            ::execvp(arguments[0], const_cast<char**>(arguments));
            ::_exit(127);
        }
        const bool started = server_ > 0;
        ::close(numbers[1]);
        std::string display;
        char c = 0;
        while (started && ::read(numbers[0], &c, 1) == 1 && c != '\n') display += c;
        ::close(numbers[0]);
        if (!started) server_ = 0;
        if (display.empty()) return;
        ::setenv("DISPLAY", (":" + display).c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ready_ = true;
    }
    ~OwnDisplay() {
        if (server_ <= 0) return;
        ::kill(server_, SIGTERM);
        ::waitpid(server_, nullptr, 0);
    }
    bool ready() const { return ready_; }

private:
    pid_t server_ = 0;
    bool ready_ = false;
};

// Manages the display's windows, showing each at once but carrying out their requests for a place and size one at
// a time, `lateness` after the one before, in the order asked.
class LateWindowManager {
public:
    explicit LateWindowManager(std::chrono::milliseconds lateness) : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        auto* error = xcb_request_check(connection_,
                                        xcb_change_window_attributes_checked(connection_, root, XCB_CW_EVENT_MASK, &events));
        managing_ = !error;
        std::free(error);
        notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_), QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
        answers_.setInterval(lateness);
        QObject::connect(&answers_, &QTimer::timeout, [this] { answerOne(); });
        answers_.start();
    }
    ~LateWindowManager() { xcb_disconnect(connection_); }

    bool isManaging() const { return managing_; }
    std::size_t answers() const { return carriedOut_.size(); }
    // The geometries given to `window` from the answer numbered `from` on.
    std::vector<QRect> geometriesGiven(xcb_window_t window, std::size_t from) const {
        std::vector<QRect> given;
        for (std::size_t i = from; i < carriedOut_.size(); ++i)
            if (carriedOut_[i].first == window) given.push_back(carriedOut_[i].second);
        return given;
    }
    // Every request has been carried out, and a whole turn of answers has passed since the last one with none
    // asked: an answer's own reply (the window's next request) comes in within that turn. Merely nothing
    // queued is true for a moment between an answer and the request it brings, which the next look no longer
    // sees.
    bool isSettled() {
        readEvents();
        return requests_.empty() && quietTurns_ >= 2;
    }

private:
    struct Request {
        xcb_window_t window;
        std::uint16_t mask;
        std::vector<std::uint32_t> values;
    };

    void readEvents() {
        while (auto* event = xcb_poll_for_event(connection_)) {
            const auto type = event->response_type & 0x7f;
            if (type == XCB_MAP_REQUEST) {
                xcb_map_window(connection_, reinterpret_cast<xcb_map_request_event_t*>(event)->window);
                xcb_flush(connection_);
            } else if (type == XCB_CONFIGURE_REQUEST) {
                const auto* asked = reinterpret_cast<xcb_configure_request_event_t*>(event);
                Request request{asked->window, 0, {}};
                // In the order of the mask's bits, as the protocol lists the values.
                const std::pair<std::uint16_t, std::uint32_t> fields[] = {
                    {XCB_CONFIG_WINDOW_X, std::uint32_t(std::int32_t(asked->x))},
                    {XCB_CONFIG_WINDOW_Y, std::uint32_t(std::int32_t(asked->y))},
                    {XCB_CONFIG_WINDOW_WIDTH, asked->width},
                    {XCB_CONFIG_WINDOW_HEIGHT, asked->height}};
                for (const auto& [bit, value] : fields)
                    if (asked->value_mask & bit) {
                        request.mask |= bit;
                        request.values.push_back(value);
                    }
                if (request.mask) requests_.push_back(std::move(request));
            }
            std::free(event);
        }
    }

    void answerOne() {
        readEvents();
        if (requests_.empty()) {
            ++quietTurns_;
            return;
        }
        quietTurns_ = 0;
        const Request request = requests_.front();
        requests_.pop_front();
        xcb_configure_window(connection_, request.window, request.mask, request.values.data());
        xcb_flush(connection_);
        QRect& geometry = geometries_[request.window];
        auto value = request.values.begin();
        if (request.mask & XCB_CONFIG_WINDOW_X) geometry.moveLeft(std::int32_t(*value++));
        if (request.mask & XCB_CONFIG_WINDOW_Y) geometry.moveTop(std::int32_t(*value++));
        if (request.mask & XCB_CONFIG_WINDOW_WIDTH) geometry.setWidth(int(*value++));
        if (request.mask & XCB_CONFIG_WINDOW_HEIGHT) geometry.setHeight(int(*value++));
        carriedOut_.emplace_back(request.window, geometry);
    }

    xcb_connection_t* connection_;
    bool managing_ = false;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer answers_;
    std::deque<Request> requests_;
    std::map<xcb_window_t, QRect> geometries_;
    std::vector<std::pair<xcb_window_t, QRect>> carriedOut_;
    int quietTurns_ = 0;
};

QString describe(const QRect& r) {
    return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class IslandUnderALateWindowManagerTest : public QObject {
    Q_OBJECT

    testing::TemporaryDirectory directory;
    QQmlEngine engine;

private slots:
    void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

    // Opened under the pointer, then left to the right, several times.
    void theIslandShrinksIntoItsPlaceAsItCloses() {
        LateWindowManager manager(std::chrono::milliseconds(150));
        QVERIFY(manager.isManaging());

        const auto folder = directory.path() / "Late";
        FileActivityBackend backend(folder, {});
        ActivityFeed feed;
        feed.setFolder(QString::fromStdString(folder.string()));
        backend.request({AerloActivityAttributes::Kind::calibration, "Noise Calibration"},
                        {{.headline = "Speed 42% · listening, take 1", .value = "42%", .valueLabel = "fan speed",
                          .compact = "46% done", .progress = 0.46},
                         Date::now().addingSeconds(180), 0});
        feed.reload();
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Aerlo/Activities/IslandWindow.qml")));
        std::unique_ptr<QQuickWindow> island(qobject_cast<QQuickWindow*>(
            component.createWithInitialProperties({{QStringLiteral("feed"), QVariant::fromValue(&feed)}})));
        QVERIFY2(island, qPrintable(component.errorString()));

        // Closed, centred at the top, once the manager has carried out all it was asked.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCursor::setPos(screen.left() + 5, screen.bottom() - 5);
        QQuickItem* main = nullptr;
        AERLO_TRY_VERIFY(island->isVisible() && (main = findNamed(island->contentItem(), "mainIsland")) &&
                         main->width() > 0);
        // Each wait looks once a turn and ends on the first look that sees its state: a second look at once
        // (as QTRY's last check) can land between an answer and the request it brings.
        const auto eventually = [](const std::function<bool()>& state) {
            return QTest::qWaitFor(state, aerlo::testing::eventWaitMs);
        };
        const auto closedAndIdle = [&] {
            const QRect at = serverGeometry(*island);
            return manager.isSettled() && main->width() < 408 &&
                   at.width() == int(std::ceil(main->width())) && at.height() == 37 &&
                   at.top() == screen.top() + 6 && std::abs(at.center().x() - screen.center().x()) <= 1;
        };
        QVERIFY(eventually(closedAndIdle));
        const QRect closed = serverGeometry(*island);

        for (int open = 1; open <= 3; ++open) {
            QCursor::setPos(closed.center());
            QVERIFY(eventually([&] {
                return main->width() >= 408 && manager.isSettled() && serverGeometry(*island).width() >= 408;
            }));
            const QRect opened = serverGeometry(*island);
            QVERIFY2(opened.contains(closed.center()), qPrintable(describe(opened)));
            // Off its right side.
            const std::size_t leaving = manager.answers();
            QCursor::setPos(opened.right() + 40, opened.center().y());
            QVERIFY2(eventually(closedAndIdle),
                     qPrintable(QStringLiteral("left %1: the island at %2, %3 px wide, closed at %4")
                                    .arg(open)
                                    .arg(describe(serverGeometry(*island)))
                                    .arg(main->width())
                                    .arg(describe(closed))));
            // On its way it shrinks into its place: never beyond where it stood open, never growing back.
            QStringList steps;
            QRect last = opened;
            bool shrinks = true;
            for (const QRect& step : manager.geometriesGiven(xcb_window_t(island->winId()), leaving)) {
                shrinks = shrinks && opened.contains(step) && step.width() <= last.width() && step.height() <= last.height();
                steps << describe(step);
                last = step;
            }
            QVERIFY2(shrinks, qPrintable(QStringLiteral("left %1: from %2 the island stood at %3")
                                             .arg(open)
                                             .arg(describe(opened), steps.join(QStringLiteral(", ")))));
            QCOMPARE(serverGeometry(*island), closed);
        }
    }
};

int main(int argc, char** argv) {
    OwnDisplay display;
    if (!display.ready()) {
        std::fprintf(stderr, "no virtual display (Xvfb) could start\n");
        return 1;
    }
    QGuiApplication application(argc, argv);
    IslandUnderALateWindowManagerTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "IslandUnderALateWindowManagerTest.moc"
