// The Kit's sheets and popover as the X server shows them, on a virtual display under openbox
// (tests/Support/with-window-manager): each one's content is on the screen once its window shows, opened first and
// again, at sizes that lie wholly over the window it belongs to. The pixels are the server's own, read from the
// root window; the toolkit's grab would draw a window afresh and so could not see one left unpainted.

#include "Support/EventWait.h"
#include "Support/ServerPixels.h"
#include "Support/ServerWindows.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/QQmlExtensionPlugin>
#include <QtTest>
#include <memory>

Q_IMPORT_QML_PLUGIN(Aerlo_KitPlugin)

using namespace aerlo::testing;

namespace {

const char* ownerQml = R"(
import QtQuick
import QtQuick.Controls
import Aerlo.Kit
Window {
    width: 900; height: 640; title: "Owner"
    color: "#3050a0"
    readonly property color sheetBackground: Theme.popoverBackground
    Item { id: button; x: 410; y: 120; width: 80; height: 24 }
    Sheet { objectName: "sheet"; windowTitle: "Sheet"; sheetSize: Qt.size(640, 480) }
    Sheet { objectName: "shorterSheet"; windowTitle: "Sheet"; sheetSize: Qt.size(500, 470) }
    DetailSheet {
        objectName: "detailSheet"
        title: "Detected Sensors"
        subtitle: "Every sensor the machine reports."
        sheetSize: Qt.size(640, 480)
        Repeater { model: 40; PanelText { required property int index; text: "Sensor " + index } }
    }
    Popover {
        objectName: "popover"
        target: button
        width: 280
        padding: 14
        contentItem: Item { implicitHeight: 169 - 7 - 28 }
    }
}
)";

// At least this share of a painted window's pixels are its background colour; one that never drew has none.
constexpr double paintedShare = 0.1;

} // namespace

class SheetPixelsUnderWindowManagerTest : public QObject {
    Q_OBJECT

    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> owner;

    // The colour of a sheet's and a popover's background.
    QColor background() const { return owner->property("sheetBackground").value<QColor>(); }

    // The share of the window's area on the screen that shows `color`.
    static double shownShare(QWindow& window, QColor color) {
        return shareOf(serverPixels(serverGeometry(window)), color.rgb());
    }

    // What the window showed when its wait ended, for a failure's message.
    QString stateText(QQuickWindow& window) {
        const auto text = [](QRect r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
        return QStringLiteral("exposed %1, at %2 over its owner at %3, %4 of it in its background colour")
            .arg(window.isExposed())
            .arg(text(serverGeometry(window)), text(serverGeometry(*owner)))
            .arg(shownShare(window, background()));
    }

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "run through tests/Support/with-window-manager");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData(ownerQml, {});
        owner.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(owner, qPrintable(component.errorString()));
        owner->show();
        AERLO_TRY_VERIFY(owner->isExposed());
    }

    void cleanupTestCase() { owner.reset(); }

    // The reader sees an unpainted window as the server has it: a window that the toolkit never draws shows none of
    // a sheet's background. First, before any sheet has left its pixels on the screen.
    void aWindowThatNeverDrewReadsUnpainted() {
        QWindow bare;
        bare.setFlags(Qt::Dialog);
        bare.setTransientParent(owner.get());
        bare.resize(640, 480);
        bare.show();
        AERLO_TRY_VERIFY(bare.isExposed());
        QCOMPARE(shownShare(bare, background()), 0.0);
    }

    void eachShowsItsContentOnTheScreen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::newRow("sheet 640 x 480") << "sheet" << "sheetWindow" << QSize(640, 480);
        QTest::newRow("sheet 500 x 470") << "shorterSheet" << "sheetWindow" << QSize(500, 470);
        QTest::newRow("detail sheet 640 x 480") << "detailSheet" << "sheetWindow" << QSize(640, 480);
        QTest::newRow("popover 280 x 169") << "popover" << "popoverWindow" << QSize(280, 169);
    }

    void eachShowsItsContentOnTheScreen() {
        QFETCH(QString, name);
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QObject* popup = owner->findChild<QObject*>(name);
        QVERIFY(popup);
        auto* shown = popup->property(qPrintable(window)).value<QQuickWindow*>();
        QVERIFY(shown);
        for (const char* opening : {"first", "again"}) {
            QMetaObject::invokeMethod(popup, "open");
            // One look sees it shown at its size over its owner, its content on the screen: a second look at once
            // could land while the window manager moves it.
            const bool painted = QTest::qWaitFor(
                [&] {
                    return shown->isExposed() && shown->size() == size &&
                           serverGeometry(*owner).contains(serverGeometry(*shown)) &&
                           shownShare(*shown, background()) >= paintedShare;
                },
                eventWaitMs);
            QVERIFY2(painted, qPrintable(QStringLiteral("%1 opening: %2").arg(opening, stateText(*shown))));
            QMetaObject::invokeMethod(popup, "close");
            AERLO_TRY_VERIFY(!shown->isVisible());
        }
    }
};

QTEST_MAIN(SheetPixelsUnderWindowManagerTest)
#include "SheetPixelsUnderWindowManagerTest.moc"
