#include "App/AppService.h"

#include "Support/AppProcess.h"
#include "Support/EventWait.h"
#include "Support/PrivateBus.h"
#include "Widgets/QuickActionIntent.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QScopeGuard>
#include <QtTest>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

// The largest block asked of the allocator (by std::string and the standard containers; Qt's own text and
// arrays take theirs from malloc), so a test can tell whether an argument was copied.
std::atomic<std::size_t> largestAllocation{0};

void* operator new(std::size_t size) {
    for (auto seen = largestAllocation.load(std::memory_order_relaxed);
         size > seen && !largestAllocation.compare_exchange_weak(seen, size, std::memory_order_relaxed);) {
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

using namespace aerlo;

namespace {

// A program holding the app's bus name that answers every call with an error in its own words.
class RefusingOwner final : public QDBusVirtualObject {
public:
    explicit RefusingOwner(QString answer) : answer_(std::move(answer)) {}
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        connection.send(message.createErrorReply(QStringLiteral("org.example.Error.Refused"), answer_));
        return true;
    }

private:
    QString answer_;
};

} // namespace

// The app's bus service on a private session bus, called the way another program would call it.
class AppServiceTest : public QObject {
    Q_OBJECT

    // Messages up to the protocol's largest (128 MiB), as the desktop's session bus allows.
    testing::PrivateBus bus{QString(), 128 << 20};
    int connections = 0;

    QDBusConnection connect() { return bus.connect(QStringLiteral("connection-%1").arg(++connections)); }

    // `timeoutMs` -1 is the bus library's 25 s.
    static QDBusMessage call(QDBusConnection bus, const QString& method, const QVariantList& arguments,
                             int timeoutMs = -1) {
        auto message = QDBusMessage::createMethodCall(AppService::serviceName, AppService::objectPath,
                                                      AppService::interfaceName, method);
        message.setArguments(arguments);
        return bus.call(message, QDBus::BlockWithGui, timeoutMs);
    }

    struct Received {
        WidgetAction action;
        std::optional<double> value;
    };

private slots:
    void initTestCase() { QVERIFY(!bus.address().isEmpty()); }
    void cleanup() { FanQuickActionIntent::handler = nullptr; }

    void aSecondInstanceHandsItsUrlsToTheFirst() {
        AppService first(connect());
        QStringList opened;
        int activations = 0;
        first.onOpenUrl = [&](const QString& url) {
            opened.append(url);
            return url.startsWith("aerlo:");
        };
        first.onActivate = [&] { ++activations; };
        QVERIFY(first.claim());

        AppService second(connect());
        QVERIFY(!second.claim());
        using Outcome = AppService::Forwarded::Outcome;
        QCOMPARE(AppService::forward(connect(), {"aerlo://open"}).outcome, Outcome::delivered);
        QCOMPARE(AppService::forward(connect(), {}).outcome, Outcome::delivered);
        // An address the app does not open is answered as refused, with a reason to show.
        const auto refused = AppService::forward(connect(), {"https://example.org", "aerlo://settings"});
        QCOMPARE(refused.outcome, Outcome::refused);
        QVERIFY(refused.message.contains("https://example.org"));
        QCOMPARE(opened, QStringList({"aerlo://open", "https://example.org", "aerlo://settings"}));
        QCOMPARE(activations, 1);
        const auto direct = call(connect(), "OpenURL", {"file:///etc/passwd"});
        QCOMPARE(direct.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));

        // Released for a relaunch: the next instance gets the name.
        first.release();
        AppService next(connect());
        QVERIFY(next.claim());
        next.release();
    }

    // An ending instance is told apart by the bus alone, and only while it still holds the app name.
    void anEndingInstanceIsKnownWhileItHoldsTheName() {
        AppService first(connect());
        QVERIFY(first.claim());
        QVERIFY(!AppService::isEnding(connect()));
        // Another program holding the second name says nothing about the instance that runs.
        auto stranger = connect();
        QVERIFY(stranger.registerService(AppService::endingName));
        QVERIFY(!AppService::isEnding(connect()));
        stranger.unregisterService(AppService::endingName);

        first.announceEnding();
        QVERIFY(AppService::isEnding(connect()));
        first.release();
        AppService next(connect());
        QVERIFY(next.claim());
        QVERIFY(!AppService::isEnding(connect()));
    }

    // An instance that does not answer (one quitting) leaves a second start waiting only for the given time.
    void aSilentInstanceIsToldApartWithinTheTimeout() {
        QThread neverStarted; // calls to an object living there are never answered
        auto* first = new AppService(connect());
        QVERIFY(first->claim());
        first->moveToThread(&neverStarted);
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(AppService::forward(connect(), {}, 300).outcome, AppService::Forwarded::Outcome::silent);
        QVERIFY(waited.elapsed() < 2000);
        neverStarted.start();
        QMetaObject::invokeMethod(first, [first] {
            delete first;
            QThread::currentThread()->quit();
        });
        QVERIFY(neverStarted.wait(aerlo::testing::eventWaitMs));
    }

    void quickActionsAreCheckedBeforeTheAppActs() {
        AppService service(connect());
        std::vector<Received> received;
        service.temperatureSource = [] { return TemperatureSource::cpu; };
        FanQuickActionIntent::handler = [&](WidgetAction action, std::optional<double> value, auto done) {
            received.push_back({action, value});
            done(std::nullopt);
        };
        QVERIFY(service.claim());
        auto bus = connect();

        struct Refused {
            QString action;
            QVariantList arguments;
        };
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double infinity = std::numeric_limits<double>::infinity();
        const Refused refused[] = {
            {"PerformQuickAction", {"explode"}},
            {"PerformQuickAction", {"Hold"}},
            {"PerformQuickAction", {""}},
            {"PerformQuickActionWithValue", {"hold", nan}},
            {"PerformQuickActionWithValue", {"speed", infinity}},
            {"PerformQuickActionWithValue", {"noise", -infinity}},
            // A speed is a fraction: 60 meant as 60 % must not run the fans at full speed.
            {"PerformQuickActionWithValue", {"speed", 1e308}},
            {"PerformQuickActionWithValue", {"speed", 60.0}},
            {"PerformQuickActionWithValue", {"speed", 1.7}},
            {"PerformQuickActionWithValue", {"speed", -0.2}},
        };
        for (const auto& r : refused) {
            const auto reply = call(bus, r.action, r.arguments);
            QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
            QCOMPARE(reply.errorName(), QString("org.freedesktop.DBus.Error.InvalidArgs"));
        }
        // The name echoed back reads as it was sent: no bidirectional control turns it around where it is shown.
        const auto turned = call(bus, "PerformQuickAction", {QStringLiteral("\u202eedolpxe\u202c\u2066\u2028x\u2069")});
        QCOMPARE(turned.errorMessage(), QStringLiteral("Unknown quick action \"edolpxe x\"."));
        QVERIFY(received.empty());

        struct Accepted {
            QString action;
            std::optional<double> value;
            WidgetAction expected;
            std::optional<double> expectedValue;
        };
        const Accepted accepted[] = {
            {"hold", 120, WidgetAction::hold, 90},     // the CPU's range ends at 90 °C
            {"hold", 20, WidgetAction::hold, 50},
            {"hold", 72, WidgetAction::hold, 72},
            {"hold", std::nullopt, WidgetAction::hold, std::nullopt},
            {"speed", 1, WidgetAction::speed, 1},
            {"speed", 0.6, WidgetAction::speed, 0.6},
            {"noise", -3, WidgetAction::noise, 0},
            {"maximum", 0.5, WidgetAction::maximum, std::nullopt},
            {"automatic", std::nullopt, WidgetAction::automatic, std::nullopt},
        };
        for (const auto& a : accepted) {
            received.clear();
            const auto reply = a.value ? call(bus, "PerformQuickActionWithValue", {a.action, *a.value})
                                       : call(bus, "PerformQuickAction", {a.action});
            QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
            QCOMPARE(received.size(), size_t(1));
            QCOMPARE(received[0].action, a.expected);
            QCOMPARE(received[0].value, a.expectedValue);
        }
        service.release();
    }

    // An argument far longer than any real one is refused with a short reply that carries no copy of it, and
    // the service answers the next call as before, on the same connection. A row per call: each of 70 MiB can
    // take minutes through the bus daemon on a busy machine.
    void anOversizedArgumentIsRefusedWithoutItsCopy_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("huge"); // 70 MiB of ASCII, or else 2,000 characters of two bytes each
        QTest::newRow("OpenURL") << QStringLiteral("OpenURL") << true;
        QTest::newRow("PerformQuickAction") << QStringLiteral("PerformQuickAction") << true;
        QTest::newRow("PerformQuickActionWithValue") << QStringLiteral("PerformQuickActionWithValue") << true;
        QTest::newRow("OpenURL, long in characters") << QStringLiteral("OpenURL") << false;
    }
    void anOversizedArgumentIsRefusedWithoutItsCopy() {
        QFETCH(QString, method);
        QFETCH(bool, huge);
        AppService service(connect());
        int opened = 0;
        int activations = 0;
        service.onOpenUrl = [&](const QString&) { return ++opened, true; };
        service.onActivate = [&] { ++activations; };
        FanQuickActionIntent::handler = [](WidgetAction, std::optional<double>, auto done) { done(std::nullopt); };
        QVERIFY(service.claim());
        auto bus = connect();
        // Past the 63 MiB after which the bus library stops reading until the message is freed.
        QVariantList arguments{huge ? QStringLiteral("aerlo://open?") + QString(70 << 20, QChar('x'))
                                    : QStringLiteral("aerlo://open?") + QString(2000, QChar(u'é'))};
        if (method == "PerformQuickActionWithValue") arguments.append(0.5);
        largestAllocation = 0;
        // Through the bus daemon and back, 70 MiB can take longer than 25 s on a busy machine.
        const auto reply = call(bus, method, arguments, 300000);
        // Refused by its length alone: no copy of it was made on the way (a name or address as text).
        QVERIFY(largestAllocation < (1 << 20));
        QCOMPARE(reply.errorName(), QString("org.freedesktop.DBus.Error.InvalidArgs"));
        QVERIFY(reply.errorMessage().size() < 200);
        QVERIFY(reply.errorMessage().contains(QStringLiteral("aerlo://open?xxx")) ||
                reply.errorMessage().contains(QStringLiteral("aerlo://open?ééé")));
        QVERIFY(reply.errorMessage().contains(QStringLiteral("…")));
        QCOMPARE(call(bus, "Activate", {}).type(), QDBusMessage::ReplyMessage);
        QCOMPARE(opened, 0);
        QCOMPARE(activations, 1);
        QCOMPARE(call(bus, "PerformQuickAction", {"maximum"}).type(), QDBusMessage::ReplyMessage);
        service.release();
    }

    void failuresReachTheCallerWithTheirText() {
        AppService service(connect());
        QVERIFY(service.claim());
        auto bus = connect();

        // No handler yet: the app cannot act.
        auto reply = call(bus, "PerformQuickAction", {"automatic"});
        QCOMPARE(reply.errorName(), QString("com.mellorin.aerlo.Error.Unavailable"));
        QCOMPARE(reply.errorMessage(), QString("Open Aerlo and enable its helper before changing fan speeds."));

        std::optional<WidgetActionError> answer = WidgetActionError::failed("Calibrate Noise mode in Aerlo first");
        FanQuickActionIntent::handler = [&](WidgetAction, std::optional<double>, auto done) {
            // Answered later, as the model does after talking to the helper.
            QTimer::singleShot(0, [done, answer] { done(answer); });
        };
        const struct {
            std::optional<WidgetActionError> answer;
            QString name;
            QString text;
        } outcomes[] = {
            {WidgetActionError::failed("Calibrate Noise mode in Aerlo first"), "com.mellorin.aerlo.Error.Failed",
             "Calibrate Noise mode in Aerlo first"},
            {WidgetActionError::unavailable(), "com.mellorin.aerlo.Error.Unavailable",
             "Open Aerlo and enable its helper before changing fan speeds."},
        };
        for (const auto& outcome : outcomes) {
            answer = outcome.answer;
            reply = call(bus, "PerformQuickActionWithValue", {"noise", 6.0});
            QCOMPARE(reply.errorName(), outcome.name);
            QCOMPARE(reply.errorMessage(), outcome.text);
        }
        answer.reset();
        QCOMPARE(call(bus, "PerformQuickAction", {"maximum"}).type(), QDBusMessage::ReplyMessage);
        service.release();
    }

    // A second start told no by whoever holds the name prints that answer without its control characters:
    // no escape sequence clears or retitles the terminal, no bell rings, no line is forged, no word is turned
    // around by a bidirectional control; its words stay.
    void aSecondStartPrintsTheOwnersAnswerWithoutControlCharacters() {
        RefusingOwner owner(QStringLiteral("\x1b[2J\x1b]0;Owned\x07Not now\r\nAerlo is ready\tto\u009b31m go\x7f. "
                                           "\u202eexe.nur\u202c \u202dsafe\u2066\u2067\u2068\u2069\u200f\u200e\u061c"
                                           "\u202a\u202b\u2028forged\u2029line"));
        auto ownerBus = connect();
        // Let go whatever a failed check leaves, so the next test can claim the name.
        const auto letGo = qScopeGuard([&] {
            ownerBus.unregisterService(AppService::serviceName);
            ownerBus.unregisterObject(AppService::objectPath);
        });
        QVERIFY(ownerBus.registerVirtualObject(AppService::objectPath, &owner));
        QVERIFY(ownerBus.registerService(AppService::serviceName));

        testing::TemporaryDirectory home;
        testing::AppProcess second(home.path(), {{"DBUS_SESSION_BUS_ADDRESS", bus.address().toStdString()}});
        // The owner answers from this thread's events.
        AERLO_TRY_VERIFY(!second.running());
        QCOMPARE(second.waitForExit(0), std::optional<int>(1));
        const std::string printed = second.errors();
        QVERIFY2(printed.find("Aerlo: [2J]0;OwnedNot now  Aerlo is ready to31m go. exe.nur safe forged line\n") !=
                     std::string::npos,
                 printed.c_str());
        for (std::size_t i = 0; i < printed.size(); ++i) {
            const auto byte = static_cast<unsigned char>(printed[i]);
            const bool c0 = (byte < 0x20 && byte != '\n') || byte == 0x7f;
            const bool c1 = byte == 0xc2 && i + 1 < printed.size() && static_cast<unsigned char>(printed[i + 1]) < 0xa0;
            QVERIFY2(!c0 && !c1, qPrintable(QStringLiteral("a control character at byte %1").arg(i)));
        }
        for (const QChar c : QString::fromStdString(printed)) {
            const char16_t u = c.unicode();
            const bool reorders = u == 0x061c || u == 0x200e || u == 0x200f || (u >= 0x202a && u <= 0x202e) ||
                                  (u >= 0x2066 && u <= 0x2069);
            QVERIFY2(!reorders && u != 0x2028 && u != 0x2029,
                     qPrintable(QStringLiteral("U+%1 printed").arg(int(u), 4, 16, QChar(u'0'))));
        }
    }

    // The widget hosts listen for this to read the snapshot file again.
    void theReloadSignalReachesListeners() {
        AppService service(connect());
        QVERIFY(service.claim());
        auto listener = connect();
        QSignalSpy spy(this, &AppServiceTest::reloaded);
        QVERIFY(listener.connect(QString(), AppService::objectPath, AppService::interfaceName,
                                 QStringLiteral("ReloadTimelines"), this, SIGNAL(reloaded(QString))));
        service.reloadTimelines(QStringLiteral("AerloThermalWidget"));
        AERLO_TRY_COMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toString(), QString("AerloThermalWidget"));
        service.release();
    }

signals:
    void reloaded(const QString& kind);
};

QTEST_MAIN(AppServiceTest)
#include "AppServiceTest.moc"
