/*
 * Tests a focus status that follows the do-not-disturb state of the desktop's notification service
 * over D-Bus. Each test puts its own service on a private bus, or none, and watches the status
 * through a separate connection. Answers arrive asynchronously, so most checks are retried for a
 * while instead of made once. The bus is shared by the tests, so a test that claims the service
 * name has to release it at the end.
 */
#include "Platform/Desktop/DesktopFocusStatus.h"

#include "Support/EventWait.h"
#include "Support/PrivateBus.h"

#include <QDBusMessage>
#include <QTest>

using namespace aerlo;

// A notification service that reports do-not-disturb through its "Inhibited" property.
class InhibitingService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
    Q_PROPERTY(bool Inhibited READ inhibited)
public:
    // Changing this sends nothing by itself; a client learns of it by reading the property or
    // through announce().
    bool value = false;
    bool inhibited() const { return value; }
};

// One that offers notifications but says nothing about do-not-disturb.
class PlainService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public slots:
    uint Notify() { return 1; }
};

class DesktopFocusStatusTest : public QObject {
    Q_OBJECT
    testing::PrivateBus bus;
    // Numbers the connection names, as in "service1" and "app2", so that no two connections share
    // a name.
    int connections = 0;

    QDBusConnection connect(const QString& role) { return bus.connect(role + QString::number(++connections)); }
    static void announce(QDBusConnection& bus, bool value) {
        auto signal = QDBusMessage::createSignal("/org/freedesktop/Notifications", "org.freedesktop.DBus.Properties",
                                                 "PropertiesChanged");
        // PropertiesChanged carries the interface, the changed values and the names of invalidated
        // properties, in this order.
        signal << QString("org.freedesktop.Notifications") << QVariantMap{{"Inhibited", value}} << QStringList();
        bus.send(signal);
    }
    // The object is registered before the name is claimed, so a client that reacts to the name at
    // once already finds something to ask.
    static bool offer(QDBusConnection& bus, QObject* object) {
        return bus.registerObject("/org/freedesktop/Notifications", object, QDBusConnection::ExportAllContents) &&
               bus.registerService("org.freedesktop.Notifications");
    }

private slots:
    // A failure here makes Qt Test skip the test functions, which could not work without a bus.
    void initTestCase() { QVERIFY(!bus.address().isEmpty()); }

    void followsTheInhibitedPropertyOfTheNotificationService() {
        auto serviceBus = connect("service");
        InhibitingService service;
        service.value = true;
        QVERIFY(offer(serviceBus, &service));

        DesktopFocusStatus status(connect("app"));
        // Compared without waiting: the constructor must return before the service has answered,
        // and until then the status is undetermined.
        QCOMPARE(status.authorizationStatus(), FocusAuthorization::notDetermined);
        AERLO_TRY_COMPARE(status.authorizationStatus(), FocusAuthorization::authorized);
        QVERIFY(status.isFocused());

        service.value = false;
        announce(serviceBus, false);
        AERLO_TRY_VERIFY(!status.isFocused());
        // The property itself still reads false here, so a focus can only be seen if the value is
        // taken from the signal.
        announce(serviceBus, true);
        AERLO_TRY_VERIFY(status.isFocused());
        serviceBus.unregisterService("org.freedesktop.Notifications");
    }

    // Without a service that reports do-not-disturb the app is not authorised, and a Focus is never seen.
    void noServiceOrOneWithoutThePropertyIsNotAuthorised() {
        {
            // Nothing owns the service name yet, so this covers a desktop with no notification
            // service at all.
            DesktopFocusStatus status(connect("app"));
            AERLO_TRY_COMPARE(status.authorizationStatus(), FocusAuthorization::denied);
            QVERIFY(!status.isFocused());
        }
        auto serviceBus = connect("service");
        PlainService service;
        QVERIFY(offer(serviceBus, &service));
        DesktopFocusStatus status(connect("app"));
        AERLO_TRY_COMPARE(status.authorizationStatus(), FocusAuthorization::denied);
        serviceBus.unregisterService("org.freedesktop.Notifications");
    }

    // A request answers with what the service says then; a service that appears later is asked at once.
    void aRequestAndALateServiceAreAnswered() {
        DesktopFocusStatus status(connect("app"));
        // Waiting for the refusal first proves that the later change comes from the service's
        // arrival and not from the initial query.
        AERLO_TRY_COMPARE(status.authorizationStatus(), FocusAuthorization::denied);

        auto serviceBus = connect("service");
        InhibitingService service;
        service.value = true;
        QVERIFY(offer(serviceBus, &service));
        AERLO_TRY_COMPARE(status.authorizationStatus(), FocusAuthorization::authorized);
        QVERIFY(status.isFocused());

        std::optional<FocusAuthorization> answer;
        // The callback writes to a local variable, so the test waits for the answer before it goes
        // on; the empty optional shows that no call has come yet.
        status.requestAuthorization([&](FocusAuthorization a) { answer = a; });
        AERLO_TRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, FocusAuthorization::authorized);

        serviceBus.unregisterService("org.freedesktop.Notifications");
        // The service still holds true when its name goes, so the status has to clear the focus
        // itself.
        AERLO_TRY_COMPARE(status.authorizationStatus(), FocusAuthorization::denied);
        QVERIFY(!status.isFocused());
    }
};

// Runs the tests with a QCoreApplication, which gives D-Bus its event loop without needing a
// display.
QTEST_GUILESS_MAIN(DesktopFocusStatusTest)
#include "DesktopFocusStatusTest.moc"
