// The calibration sheet over a real model and presenter, its calibrator set to each state a run passes through:
// what shows, which keys close it, and a picture of every state in light and dark under
// <build>/screenshots/noise.
#include "MeasuredCalibration.h"
#include "Model/ModelFixture.h"
#include "Support/EventWait.h"
#include "Support/ScopedEnvironment.h"
#include "Views/Noise/CalibrationPresenter.h"

#include <QApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Each macro refers to a statically linked plugin class by name. Without that reference the linker
// may drop the plugin, and the matching import in windowQml would fail when the engine loads it.
Q_IMPORT_QML_PLUGIN(Aerlo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_NoisePlugin)

using namespace aerlo;
using aerlo::testing::ModelFixture;

namespace {

// calibrationPresenter is looked up as a context property, so it must be set on the engine before
// this text is loaded. setDark writes to the shared Theme, so one call recolours this window and
// the sheet alike, though the sheet draws in a window of its own.
const char* windowQml = R"(
import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Noise
ApplicationWindow {
    width: 560; height: 660; visible: true
    color: Theme.windowBackground
    function setDark(dark) { Theme.dark = dark }
    CalibrationSheet { objectName: "sheet"; presenter: calibrationPresenter }
}
)";

} // namespace

// Qt Test runs init and cleanup around every test slot, so each starts with a reset model, a new
// presenter and a new engine. Members are destroyed in reverse order, so the engine goes before
// the presenter and the presenter before the fixture whose model it was built on.
class CalibrationSheetTest : public QObject {
    Q_OBJECT

    aerlo::testing::ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
    ModelFixture fixture;
    std::unique_ptr<CalibrationPresenter> presenter;
    std::unique_ptr<QQmlApplicationEngine> engine;
    // Owned by the engine: the pointer is stale once cleanup has run and until init sets it again.
    QQuickWindow* window = nullptr;
    QString folder;

    QObject* sheet() { return window->findChild<QObject*>("sheet"); }
    // The sheet's own window, which keys reach once it has the keyboard.
    QQuickWindow* sheetWindow() { return sheet()->property("sheetWindow").value<QQuickWindow*>(); }
    bool shown() { return sheet()->property("visible").toBool(); }
    // Gives null while no item of that name exists. Pages that appear with a new phase are
    // therefore waited for before their items are read.
    QQuickItem* item(const char* name) { return window->findChild<QQuickItem*>(name); }
    // Scene coordinates make items with different parents comparable, as the layout checks need.
    static QRectF box(QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); }

    // Takes light first and dark second, so the theme is still dark when this returns and stays so
    // until the next call. A failed check leaves only this helper; the calling test goes on.
    void shoot(const QString& name) {
        for (const bool dark : {false, true}) {
            // An untyped QML parameter is a QVariant to the meta-object system, so a plain bool
            // argument would not match the function.
            QMetaObject::invokeMethod(window, "setDark", Q_ARG(QVariant, dark));
            // The event loop runs during the wait, which lets the new colours be drawn before the
            // grab.
            QTest::qWait(350);
            const QImage image = sheetWindow()->grabWindow();
            // A grab is measured in device pixels, so a 500 by 600 sheet gives this size only at a
            // scale factor of 1.
            QCOMPARE(image.size(), QSize(500, 600));
            QVERIFY(image.save(folder + "/sheet-" + name + (dark ? "-dark" : "-light") + ".png"));
        }
    }
    // Waits until the sheet's window has the focus, since a key sent earlier might not reach the
    // item that handles it. The cast gives both sides of the comparison the same pointer type.
    void press(Qt::Key key) {
        AERLO_TRY_COMPARE(QGuiApplication::focusWindow(), static_cast<QWindow*>(sheetWindow()));
        QTest::keyClick(sheetWindow(), key);
    }

    // Header, page and footer one under the other inside the sheet, the page scrolling between the two.
    void checkLayout() {
        // Lets events queued by the last state change be handled before any position is read.
        QCoreApplication::processEvents();
        auto* header = item("sheetHeader");
        auto* page = item("sheetPage");
        auto* footer = item("sheetFooter");
        QVERIFY(header && page && footer);
        // The half pixel allows for edges at fractional positions.
        QVERIFY(box(header).bottom() <= box(page).top() + 0.5);
        QVERIFY(box(page).bottom() <= box(footer).top() + 0.5);
        // A page squeezed to nothing would still pass the two order checks above.
        QVERIFY(box(page).height() > 100);
        // With the order already checked, the box around header and footer also spans the page's
        // height, so one test covers all three vertically.
        QVERIFY(QRectF(QPointF(0, 0), sheetWindow()->size()).contains(box(header).united(box(footer))));

        // The footer is as tall as what it shows plus 14 above and below.
        auto* row = item("footerRow");
        QVERIFY(row);
        // Starts as a null rectangle, which united ignores, so the first visible child sets the
        // box. Children without height are skipped because they could stretch it without showing
        // anything.
        QRectF shown;
        for (QQuickItem* child : row->childItems())
            if (child->isVisible() && child->height() > 0) shown = shown.united(box(child));
        QVERIFY(!shown.isEmpty());
        QCOMPARE(qRound(shown.top() - box(footer).top()), 14);
        QCOMPARE(qRound(box(footer).bottom() - shown.bottom()), 14);
    }

private slots:
    // The order matters: the model is reset before a presenter is built on it, and the presenter
    // is handed to the engine before the QML that names it is loaded. The engine does not take
    // ownership of the presenter.
    void init() {
        fixture.reset();
        presenter = std::make_unique<CalibrationPresenter>(fixture.model());
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty("calibrationPresenter", presenter.get());
        engine->loadData(windowQml);
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        QVERIFY(QTest::qWaitForWindowExposed(window, aerlo::testing::eventWaitMs));
        // With AERLO_BIN_DIR at /work/build/bin, the cleaned path is
        // /work/build/screenshots/noise. Without the variable it starts from the working
        // directory.
        const char* bin = std::getenv("AERLO_BIN_DIR");
        folder = QDir::cleanPath(QString::fromLocal8Bit(bin ? bin : ".") + "/../screenshots/noise");
        QDir().mkpath(folder);
    }
    void cleanup() {
        // The engine goes first, because its QML objects have bindings that read the presenter.
        engine.reset();
        presenter.reset();
    }

    // No measurement runs here: the calibrator's setters put it into each state directly. The
    // steps build on one another, so their order matters.
    void everyStateAndItsKeys() {
        FanModel& model = fixture.model();
        NoiseCalibrator& calibrator = model.calibrator();
        // One fan, matching measuredCalibration, whose speeds run from 1200 to 1200 + 4000 = 5200.
        model.setFans({Fan{0, 3290, 1200, 5200, 0, false}});
        QVERIFY(!shown());
        presenter->open("calibration");
        AERLO_TRY_VERIFY(shown());
        QCOMPARE(item("sheetTitle")->property("text").toString(), QString("Calibrate Noise Mode"));
        QCOMPARE(item("helperHint")->property("text").toString(), QString("Install the helper in Fan Control first."));
        QVERIFY(!item("startButton")->property("enabled").toBool());
        QCOMPARE(item("microphoneRow")->property("subtitle").toString(), QString("No input device"));
        QVERIFY(!item("sinceCalibratingRow")->isVisible());
        checkLayout();
        shoot("ready");

        calibrator.setPhase({CalibrationPhase::failed, "The room is too loud to measure the fans. Try somewhere quieter."});
        // The null check comes first because the label may not exist until the failed phase is
        // shown.
        AERLO_TRY_VERIFY(item("failureLabel") && item("failureLabel")->isVisible());
        QCOMPARE(item("startButton")->property("text").toString(), QString("Try Again"));
        checkLayout();
        shoot("failed");

        // The values set here make up the texts checked below: stage sweep with pass 1 gives "Pass
        // 1 of 2", and fraction 0.5 with listening and number 2 gives "Speed 50% · listening, take
        // 2".
        calibrator.setPhase({CalibrationPhase::running, {}});
        calibrator.setStage({CalibrationStage::sweep, false, 1});
        calibrator.setActivity({CalibrationActivity::listening, 2});
        calibrator.setCurrentFraction(0.5);
        calibrator.setTakes({-43.2, -43.6});
        calibrator.setLiveLevel(-41.6);
        calibrator.setProgress(0.42);
        calibrator.setLivePoints({{"1", 1200, -58.2, LivePoint::up}, {"2", 1700, -55.9, LivePoint::up},
                                  {"3", 2200, -52.4, LivePoint::up}, {"4", 2700, -49.5, LivePoint::up},
                                  {"5", 3300, -45.1, LivePoint::up}});
        AERLO_TRY_VERIFY(item("stageTitle"));
        QCOMPARE(item("stageTitle")->property("text").toString(), QString("Pass 1 of 2 · slowest to fastest"));
        QCOMPARE(item("activityRow")->property("title").toString(), QString("Speed 50% · listening, take 2"));
        QVERIFY(item("stopButton")->isVisible());
        checkLayout();
        {
            // The sentence stands beside Stop, the two centred on one line.
            const QRectF note = box(item("measuringNote"));
            const QRectF stop = box(item("stopButton"));
            QVERIFY(item("measuringNote")->isVisible());
            QVERIFY(note.right() <= stop.left());
            QCOMPARE(qRound(note.center().y()), qRound(stop.center().y()));
        }
        shoot("measuring");
        // While the fans are held no key closes the sheet.
        press(Qt::Key_Escape);
        press(Qt::Key_Return);
        QVERIFY(shown());
        QCOMPARE(presenter->state(), QString("measuring"));

        // Result and note are in place before the phase turns to finished, so the result page has
        // them as soon as it shows.
        calibrator.setResult(testing::measuredCalibration());
        calibrator.setNote(std::string("The microphone read 1.2 dB louder at the end than at the start."));
        calibrator.setPhase({CalibrationPhase::finished, {}});
        AERLO_TRY_VERIFY(item("resultChart"));
        QVERIFY(item("saveButton")->isVisible());
        checkLayout();
        shoot("result");
        // A result not yet saved is not thrown away by Escape either.
        press(Qt::Key_Escape);
        QVERIFY(shown());

        // Delete asks first; Cancel keeps the result.
        QMetaObject::invokeMethod(item("deleteButton"), "clicked");
        AERLO_TRY_VERIFY(item("deleteAlert")->isVisible());
        shoot("delete-alert");
        QMetaObject::invokeMethod(item("alertCancelButton"), "clicked");
        QVERIFY(!item("deleteAlert")->isVisible());
        QCOMPARE(presenter->state(), QString("result"));

        // Return saves.
        press(Qt::Key_Return);
        AERLO_TRY_VERIFY(!shown());
        // Saving does two things: it adds one record to the history and puts a calibration in use.
        QCOMPARE(int(model.calibrationRecords().size()), 1);
        QVERIFY(model.noiseCalibration().has_value());
    }

    // Before a run there is nothing to lose, so Escape closes the sheet, and no record may be left
    // behind.
    void escapeCancelsBeforeARun() {
        presenter->open("improvement");
        AERLO_TRY_VERIFY(shown());
        QCOMPARE(item("sheetTitle")->property("text").toString(), QString("Improve Calibration"));
        press(Qt::Key_Escape);
        AERLO_TRY_VERIFY(!shown());
        QVERIFY(fixture.model().calibrationRecords().empty());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Created after the application and so destroyed before it, along with the model and any
    // windows it still holds.
    CalibrationSheetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CalibrationSheetTest.moc"
