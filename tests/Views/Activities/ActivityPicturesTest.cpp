// Every kind of live activity in every phase, as the card, the compact and minimal island and the expanded island,
// light and dark, drawn without a warning from golden content states: series the app wrote during a real
// calibration, Thermal Benchmark and cooling on the simulated Mac, and in states.json what those runs did not
// reach (a health check, the failures). The pictures go to <build>/screenshots/activities. A few pixels say what the eye would: the stale card is grey, the keyline takes
// the activity's tint.
#include "Support/EventWait.h"
#include "Support/TemporaryDirectory.h"
#include "Views/Activities/ActivityFeed.h"
#include "Widgets/ActivityFiles.h"

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

Q_IMPORT_QML_PLUGIN(Aerlo_ActivitiesPlugin)

using namespace aerlo;

namespace {

QStringList warnings;

void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings.append(message);
}

QJsonArray read(const QString& name) {
    QFile file(QStringLiteral(STATES_FOLDER "/") + name);
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).array();
}

QJsonArray states() {
    QJsonArray all;
    for (const char* name : {"calibration-series.json", "benchmark-series.json", "cooling-series.json", "states.json"})
        for (const auto& value : read(QString::fromUtf8(name))) all.append(value);
    return all;
}

// A running benchmark of the real series with its trace.
QJsonObject runningBenchmark() {
    for (const auto& value : read(QStringLiteral("benchmark-series.json"))) {
        const auto state = value.toObject()["state"].toObject();
        if (state["phase"] == "running" && state["benchmark"].toObject()["trace"].toArray().size() > 10)
            return value.toObject();
    }
    return {};
}

QString screenshotFolder() {
    const char* bin = std::getenv("AERLO_BIN_DIR");
    const QString folder = QDir::cleanPath(QString::fromLocal8Bit(bin ? bin : ".") + "/../screenshots/activities");
    QDir().mkpath(folder);
    return folder;
}

// The item named `name` in `item`'s tree.
QQuickItem* findNamed(QQuickItem* item, const char* name) {
    if (item->objectName() == QLatin1String(name)) return item;
    for (auto* child : item->childItems())
        if (auto* found = findNamed(child, name)) return found;
    return nullptr;
}

// The other text in `text`'s row.
const QQuickItem* textBeside(const QQuickItem* text) {
    for (const auto* item : text->parentItem()->childItems())
        if (item != text && item->inherits("QQuickText")) return item;
    return nullptr;
}

// The lines `text` takes, wrapped between words, in `width` at `font`.
int linesAt(const QFont& font, qreal width, const char* text) {
    QTextLayout layout(QString::fromUtf8(text), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines)
        line.setLineWidth(width);
    layout.endLayout();
    return lines;
}

// The width of `text`'s longest word at `pixelSize` of `font`: one word to a line where the text's script
// allows a break.
qreal longestWord(int pixelSize, QFont font, const char* text) {
    font.setPixelSize(pixelSize);
    QTextLayout layout(QString::fromUtf8(text), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(1);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

} // namespace

class ActivityPicturesTest : public QObject {
    Q_OBJECT

    QQmlEngine engine;

    // The form drawn in a window of its own, then grabbed.
    QImage render(const QString& form, const QJsonObject& activity, bool dark) {
        engine.setProperty("dark", dark);
        QQmlComponent look(&engine);
        look.setData("import QtQml\nimport Aerlo.Activities\nQtObject { Component.onCompleted: ActivityLook.dark = " +
                         QByteArray(dark ? "true" : "false") + " }",
                     QUrl());
        std::unique_ptr<QObject> setLook(look.create());

        QQmlComponent component(&engine);
        const QByteArray type = form == "card"       ? "ActivityCard { isStale: stale }"
                                : form == "expanded" ? "ActivityIsland { expanded: true; isStale: stale }"
                                : form == "minimal"  ? "ActivityIsland { minimal: true; isStale: stale }"
                                                     : "ActivityIsland { isStale: stale }";
        component.setData("import QtQuick\nimport Aerlo.Activities\nItem { property var attributes; property var state\n"
                          "property bool stale\nwidth: child.implicitWidth; height: child.implicitHeight\n"
                          "Rectangle { anchors.fill: parent; color: ActivityLook.dark ? '#000000' : '#e8e8ec' }\n" +
                              type.left(type.indexOf('{') + 1) +
                              " id: child; anchors.fill: parent; attributes: parent.attributes; state: parent.state; " +
                              type.mid(type.indexOf('{') + 1) + "\n}",
                          QUrl());
        const QVariantMap properties{{"attributes", activity["attributes"].toObject().toVariantMap()},
                                     {"state", activity["state"].toObject().toVariantMap()},
                                     {"stale", activity["stale"].toBool()}};
        // Creating from a component that did not load crashes, so its errors are reported first.
        std::unique_ptr<QObject> object(component.isError() ? nullptr : component.createWithInitialProperties(properties));
        if (!object) {
            for (const auto& error : component.errors()) warnings.append(error.toString());
            return {};
        }
        auto* item = qobject_cast<QQuickItem*>(object.get());
        QQuickWindow window;
        item->setParentItem(window.contentItem());
        window.show();
        // Wrapped texts know their height only once laid out, the canvases and the stale layer draw a frame or
        // two later, and a window manager agrees to a new size when it gets to it: the picture is taken once
        // the window holds the item's size and two grabs in a row agree.
        QImage picture;
        QImage previous;
        const bool settled = QTest::qWaitFor(
            [&] {
                const QSize wanted(int(std::ceil(item->width())), int(std::ceil(item->height())));
                if (window.size() != wanted) window.resize(wanted);
                previous = std::exchange(picture, window.grabWindow());
                return picture.size() == wanted && picture == previous;
            },
            aerlo::testing::eventWaitMs);
        if (!settled) warnings.append(QStringLiteral("the picture did not settle at the card's size"));
        return picture;
    }

private slots:
    void initTestCase() {
        qInstallMessageHandler(collect);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    // A row per activity, so each stays well within the time a test function is given on a busy machine.
    void everyKindPhaseAndFormDrawsWithoutAWarning_data() {
        QTest::addColumn<QJsonObject>("activity");
        QJsonArray all = states();
        QJsonObject stale = runningBenchmark();
        stale["name"] = "benchmark-stale";
        stale["stale"] = true;
        all.append(stale);
        for (const auto& value : all) {
            const auto activity = value.toObject();
            QTest::newRow(qPrintable(activity["name"].toString())) << activity;
        }
    }
    void everyKindPhaseAndFormDrawsWithoutAWarning() {
        QFETCH(QJsonObject, activity);
        const QString folder = screenshotFolder();
        const QString name = activity["name"].toString();
        for (const QString form : {"card", "compact", "minimal", "expanded"})
            for (const bool dark : {false, true}) {
                warnings.clear();
                const QImage picture = render(form, activity, dark);
                const QString label = name + "-" + form + (dark ? "-dark" : "-light");
                QVERIFY2(warnings.isEmpty(), qPrintable(label + ": " + warnings.join(" | ")));
                QVERIFY2(!picture.isNull() && picture.width() > 20 && picture.height() > 20, qPrintable(label));
                picture.save(folder + "/" + label + ".png");
            }
    }

    // The island as the widget shows it (its window fed from the activity files, hovered open, in this run's
    // renderer), read once it has drawn the title, never while it lays out. Each title is read twice: as the island
    // opens onto it, and as it arrives while the island is open; both read the same. The title takes two lines at
    // most, keeps its 17 px while two lines hold it and shrinks, to no less than 0.7 of it, before a line is cut;
    // it stays on one line where that leaves the figure room at half its size, and no word of it is broken while
    // the figure can still shrink; its row holds its lines. The figure stays on one line, its caption on the
    // value's baseline, beside the title; it shrinks as a whole, to no less than 0.5, before its caption is cut,
    // and keeps its full size while the row holds both at theirs. The app's own headlines and titles (German,
    // French, Spanish, Portuguese) fit both uncut.
    void theExpandedIslandsTitleAndFigureKeepTheirRules() {
        testing::TemporaryDirectory directory;
        const auto folder = directory.path() / "LiveActivities";
        FileActivityBackend backend(folder, {});
        ActivityFeed feed;
        feed.setFolder(QString::fromStdString(folder.string()));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Aerlo/Activities/IslandWindow.qml")));
        std::unique_ptr<QQuickWindow> island(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
            {{QStringLiteral("feed"), QVariant::fromValue(static_cast<QObject*>(&feed))}})));
        QVERIFY2(island, qPrintable(component.errorString()));
        const int smallest = int(std::ceil(0.7 * 17));
        const qreal row = 408 - 2 * 26;
        const struct {
            const char* title; // the running headline or, when `finished`, the activity's title
            const char* value;
            const char* valueLabel;
            bool whole = false; // the app's own title and caption, which fit uncut
            bool finished = false;
        } cases[] = {
            {"Drehzahl 80 % · Warten, bis die Lüfter sich einpendeln", "80 %", "Lüfterdrehzahl"},
            {"回転数 42%・ファンの安定を待機中", "42%", "ファン回転数"},
            {"Vitesse 42 % · en attente de la stabilisation des ventilateurs", "42 %", "vitesse des ventilateurs"},
            {"Speed 42% · listening, take 1", "42%", "fan speed"},
            {"Warten, bis die Lüfter sich einpendeln", "80 %", "Lüfterdrehzahl", true},
            {"En attente de l’arrêt des ventilateurs", "0 %", "vitesse des ventilateurs", true},
            // Long captions beside long headlines: the figure shrinks rather than taking the title's room.
            {"En attente de la stabilisation des ventilateurs", "42 %", "vitesse des ventilateurs", true},
            {"Esperando a que se estabilicen los ventiladores", "42 %", "velocidad del ventilador", true},
            {"Aguardando as ventoinhas se estabilizarem", "42%", "velocidade da ventoinha", true},
            // Short titles that hold on one line beside the figure: one long word, the listening headlines.
            {"Geräuschkalibrierung", "+37 dB", "am lautesten", true, true},
            {"Écoute, prise 1", "25 %", "vitesse des ventilateurs", true},
            {"Escuchando, toma 2", "25 %", "velocidad del ventilador", true},
            {"Warten, bis die Lüfter stehen", "0 %", "Lüfterdrehzahl", true},
            // A word longer than 0.6 of the row leaves it: the figure shrinks before the word is broken.
            {"Lüfterdrehzahlkalibrierung läuft gerade noch", "80 %", "Lüfterdrehzahl"},
            // Too long for two lines at 0.7: cut at 0.7.
            {"Vitesse 42 % · en attente de la stabilisation des ventilateurs avant la prochaine mesure", "42 %",
             "vitesse des ventilateurs"},
            // Too long even at half its size: cut, at half its size.
            {"Esperando a que se estabilicen los ventiladores", "+12 dB", "desde la primera comprobación"},
            // Room for both at their full sizes.
            {"Getting ready", "42%", "fan speed", true},
        };
        const auto advance = [](const QQuickItem* text, const char* string) {
            return QFontMetricsF(text->property("font").value<QFont>()).horizontalAdvance(QString::fromUtf8(string));
        };
        for (const auto& c : cases) {
            using Phase = AerloActivityAttributes::ContentState::Phase;
            const AerloActivityAttributes::ContentState shown{
                .phase = c.finished ? Phase::finished : Phase::running,
                .headline = c.finished ? "Geräuschkurve bereit" : c.title, .value = c.value,
                .valueLabel = c.valueLabel, .compact = "46%", .progress = 0.46};
            AerloActivityAttributes::ContentState before = shown;
            before.phase = Phase::running;
            before.headline = "Messung 3";
            // Published while the island is closed, then opened under the pointer (the display's own, so the
            // island stays open as its window grows and moves). The window manager places the window a moment
            // after it is sized, and its height may lag behind, so the pointer goes to the island's middle once
            // the window stands centred at the island's width, following it until it opens: a pointer that
            // does not move brings no hover.
            const auto id = backend.request({AerloActivityAttributes::Kind::calibration,
                                             c.finished ? c.title : "Geräuschkalibrierung"},
                                            {shown, Date::now().addingSeconds(180), 0});
            feed.reload();
            QQuickItem* main = nullptr;
            const auto placed = [&] {
                return std::abs(island->width() - main->width()) < 1 &&
                       std::abs(island->x() + island->width() / 2 - island->screen()->geometry().center().x()) <= 1;
            };
            AERLO_TRY_VERIFY(island->isVisible() && island->isExposed() &&
                             (main = findNamed(island->contentItem(), "mainIsland")) && main->width() > 0);
            int moves = 0;
            const auto pointedOpen = [&] {
                if (main->width() < 408 && placed()) // the compact island is 37 px high
                    QCursor::setPos(main->mapToGlobal(QPointF(main->width() / 2 + ++moves % 2, 37 / 2)).toPoint());
                return main->width() >= 408 && placed();
            };
            AERLO_TRY_VERIFY2(
                pointedOpen(),
                qPrintable(QStringLiteral("the window at %1,%2, %3 px wide, the pointer at %4,%5")
                               .arg(island->x())
                               .arg(island->y())
                               .arg(island->width())
                               .arg(QCursor::pos().x())
                               .arg(QCursor::pos().y())));

            struct Drawn {
                QQuickItem* title = nullptr;
                QQuickItem* label = nullptr;
                QString seen;
            };
            // The island once it has drawn `title` and the caption.
            const auto drawn = [&](const char* title) {
                Drawn d;
                if (!QTest::qWaitFor(
                        [&] {
                            // Read without the word joiners that keep its words whole.
                            return (d.title = findNamed(island->contentItem(), "islandTitleText")) &&
                                   d.title->property("text").toString().remove(QChar(0x2060)) ==
                                       QString::fromUtf8(title) &&
                                   (d.label = findNamed(island->contentItem(), "islandFigureLabel")) &&
                                   d.label->property("text").toString() == QString::fromUtf8(c.valueLabel);
                        },
                        aerlo::testing::eventWaitMs))
                    return Drawn{};
                // A frame asked for now is drawn after every pending layout.
                QSignalSpy frames(island.get(), &QQuickWindow::frameSwapped);
                island->update();
                if (!frames.wait(aerlo::testing::eventWaitMs)) return Drawn{};
                const QRectF labelBox = d.label->mapRectToScene(QRectF(0, 0, d.label->width(), d.label->height()));
                d.seen = QStringLiteral("%1 lines at %2 px%3 in %4 px beside a figure at %5")
                             .arg(d.title->property("lineCount").toInt())
                             .arg(d.title->property("fontInfo").value<QJSValue>().property("pixelSize").toInt())
                             .arg(d.title->property("truncated").toBool() ? ", cut" : "")
                             .arg(d.title->width())
                             .arg(labelBox.height() / d.label->height());
                return d;
            };
            const Drawn opened = drawn(c.title);
            QVERIFY2(opened.title, c.title);
            // The same title arriving while the island is open.
            backend.update(id, {before, Date::now().addingSeconds(180), 0});
            feed.reload();
            QVERIFY(drawn("Messung 3").title);
            backend.update(id, {shown, Date::now().addingSeconds(180), 0});
            feed.reload();
            const Drawn arrived = drawn(c.title);
            QVERIFY2(arrived.title, c.title);
            QVERIFY2(opened.seen == arrived.seen,
                     qPrintable(QStringLiteral("%1: opened onto it, %2; arriving while open, %3")
                                    .arg(QString::fromUtf8(c.title), opened.seen, arrived.seen)));

            QQuickItem* title = opened.title;
            QQuickItem* label = opened.label;
            const int size = title->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
            const bool cut = title->property("truncated").toBool();
            const int lines = title->property("lineCount").toInt();
            const QString seen = QString::fromUtf8(c.title) + ": " + opened.seen;
            QVERIFY2(lines <= 2 && size >= smallest && size <= 17, qPrintable(seen));
            QVERIFY2(!cut || size == smallest, qPrintable(seen + ", cut before it shrank"));
            QVERIFY2(!c.whole || !cut, qPrintable(seen));
            // The title's box holds two lines at the full size: shrunk only when they do not hold it.
            const QFont font = title->property("font").value<QFont>();
            const int fullLines = linesAt(font, title->width(), c.title);
            QVERIFY2(fullLines > 2 || size == 17,
                     qPrintable(seen + QStringLiteral(", though %1 lines hold it at 17 px").arg(fullLines)));
            // The row holds the title's lines as they are drawn, two of them included.
            const QQuickItem* titleRow = findNamed(island->contentItem(), "islandTitleRow");
            QVERIFY(titleRow);
            const QRectF rowBox = titleRow->mapRectToScene(QRectF(0, 0, titleRow->width(), titleRow->height()));
            const qreal middle = title->mapToScene(QPointF(0, title->height() / 2)).y();
            const qreal linesHeight = title->property("contentHeight").toReal();
            QVERIFY2(rowBox.height() >= 42 && middle - linesHeight / 2 >= rowBox.top() - 0.5 &&
                         middle + linesHeight / 2 <= rowBox.bottom() + 0.5,
                     qPrintable(seen + QStringLiteral(", its lines %1 px high in a row of %2 px")
                                           .arg(linesHeight)
                                           .arg(rowBox.height())));

            // The figure as drawn, at the scale its caption is drawn at.
            const QRectF labelBox = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
            const qreal scale = labelBox.height() / label->height();
            const bool labelCut = label->property("truncated").toBool();
            const QString figure = QStringLiteral("%1 %2: %3 lines at %4%5, %6 px drawn in %7 px")
                                       .arg(QString::fromUtf8(c.value), QString::fromUtf8(c.valueLabel))
                                       .arg(label->property("lineCount").toInt())
                                       .arg(scale)
                                       .arg(labelCut ? ", cut" : "")
                                       .arg(label->property("contentWidth").toReal())
                                       .arg(label->width());
            QVERIFY2(label->property("lineCount").toInt() == 1 && scale >= 0.5 - 1e-9 && scale <= 1 + 1e-9,
                     qPrintable(figure));
            QVERIFY2(!labelCut || std::abs(scale - 0.5) < 1e-9, qPrintable(figure + ", cut before it shrank"));
            QVERIFY2(!c.whole || !labelCut, qPrintable(figure));
            const QQuickItem* value = textBeside(label);
            QVERIFY(value);
            const qreal labelBaseline = label->mapToScene(QPointF(0, label->baselineOffset())).y();
            const qreal valueBaseline = value->mapToScene(QPointF(0, value->baselineOffset())).y();
            QVERIFY2(std::abs(labelBaseline - valueBaseline) < 0.5,
                     qPrintable(figure + QStringLiteral(", its baseline at %1, the value's at %2")
                                             .arg(labelBaseline)
                                             .arg(valueBaseline)));
            // Beside the title, the caption after the value, inside the island's margin.
            const QRectF valueBox = value->mapRectToScene(QRectF(0, 0, value->width(), value->height()));
            const QRectF titleBox = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
            QVERIFY2(valueBox.left() >= titleBox.right() && labelBox.left() >= valueBox.right() &&
                         labelBox.right() <= island->width() - 26 + 0.5,
                     qPrintable(figure + QStringLiteral(", from %1 to %2 beside a title to %3")
                                             .arg(valueBox.left())
                                             .arg(labelBox.right())
                                             .arg(titleBox.right())));
            // Full sizes while the row holds the title on one line and the whole figure at theirs; the title on
            // one line while the row holds it beside the figure at half its size.
            const qreal oneLine = 28 + advance(title, c.title) + 5;
            const qreal figureWidth = advance(value, c.value) + 5 + advance(label, c.valueLabel);
            if (oneLine + figureWidth <= row)
                QVERIFY2(std::abs(scale - 1) < 1e-9 && size == 17,
                         qPrintable(figure + QStringLiteral(", the title at %1 px").arg(size)));
            if (oneLine + 0.5 * figureWidth <= row)
                QVERIFY2(lines == 1, qPrintable(seen + QStringLiteral(", though one line of %1 px fits beside %2")
                                                             .arg(oneLine - 28 - 5)
                                                             .arg(0.5 * figureWidth)));
            // No word broken while the figure can shrink.
            const qreal word = longestWord(size, font, c.title);
            QVERIFY2(word <= title->width() + 0.5 || std::abs(scale - 0.5) < 1e-9,
                     qPrintable(seen + QStringLiteral(", its longest word %1 px wide").arg(word)));

            // Closed by the pointer leaving, then gone with its activity.
            QCursor::setPos(20, 700);
            AERLO_TRY_VERIFY(main->width() < 408);
            backend.end(id, std::nullopt, std::nullopt);
            feed.reload();
            AERLO_TRY_VERIFY(!island->isVisible());
        }
    }

    void aStaleCardIsGreyAndTheKeylineTakesTheTint() {
        const QJsonObject running = runningBenchmark();
        QVERIFY(!running.isEmpty());
        // The badge and the trace of a running benchmark are coloured; the stale one's content has no colour
        // but is still there, though the wash behind it keeps its tint.
        const auto count = [](const QImage& image, QRect area, auto&& test) {
            int found = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) found += test(QColor(image.pixel(x, y))) ? 1 : 0;
            return found;
        };
        const auto saturated = [](const QColor& c) { return c.hsvSaturationF() > 0.5 && c.valueF() > 0.5; };
        const auto lightGrey = [](const QColor& c) { return c.hsvSaturationF() < 0.15 && c.valueF() > 0.5; };
        const QImage fresh = render("card", running, true);
        QJsonObject greyed = running;
        greyed["stale"] = true;
        const QImage old = render("card", greyed, true);
        const QRect content(20, 20, fresh.width() - 40, fresh.height() - 40);
        QVERIFY(count(fresh, content, saturated) > 50);
        QCOMPARE(count(old, content, saturated), 0);
        QVERIFY(count(old, content, lightGrey) > 100);

        // The island's keyline takes the benchmark's orange.
        const QImage island = render("compact", running, false);
        const QColor edge = island.pixelColor(island.width() / 2, 0);
        QVERIFY2(edge.redF() > 0.8 && edge.greenF() < 0.6 && edge.blueF() < 0.4, qPrintable(edge.name()));
    }

    // The host's windows follow the files: the newest activity's card and the island appear with the first file,
    // the island opens under the pointer, and both go with the last file.
    void theWindowsFollowTheActivityFiles() {
        testing::TemporaryDirectory directory;
        const auto folder = directory.path() / "LiveActivities";
        FileActivityBackend backend(folder, {});
        ActivityFeed feed;
        feed.setFolder(QString::fromStdString(folder.string()));
        const auto window = [&](const char* name) {
            QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Aerlo/Activities/%1.qml").arg(name)));
            auto* made = qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
                {{QStringLiteral("feed"), QVariant::fromValue(static_cast<QObject*>(&feed))}}));
            if (!made) qWarning("%s", qPrintable(component.errorString()));
            return std::unique_ptr<QQuickWindow>(made);
        };
        const auto card = window("ActivityCardWindow");
        const auto island = window("IslandWindow");
        QVERIFY(card && island);
        QVERIFY(!card->isVisible() && !island->isVisible());

        const auto running = json::decode<AerloActivityAttributes::ContentState>(
            QJsonDocument(read(QStringLiteral("calibration-series.json"))[1].toObject()["state"].toObject())
                .toJson()
                .toStdString());
        const auto id = backend.request({AerloActivityAttributes::Kind::calibration, "Noise Calibration"},
                                        {running, Date::now().addingSeconds(180), 0});
        feed.reload(); // what the app's "Changed" brings
        AERLO_TRY_VERIFY(card->isVisible() && island->isVisible());
        QCOMPARE(card->title(), QStringLiteral("Noise Calibration"));
        // The window manager's answer sizes the window a moment after it shows (later with the software
        // renderer): point at it once it has its compact size.
        AERLO_TRY_VERIFY(island->width() > 0 && island->height() > 0);
        const int compactWidth = island->width();
        // With the display's pointer, as a user would: a pointer event of the display (one moved by an earlier
        // test) would take a made-up hover back. Pointed again while the window manager may still be placing it.
        const auto pointedOpen = [&] {
            if (island->width() == compactWidth)
                QCursor::setPos(island->mapToGlobal(QPoint(island->width() / 2, island->height() / 2)));
            return island->width() > compactWidth;
        };
        AERLO_TRY_VERIFY(pointedOpen());
        island->grabWindow().save(screenshotFolder() + "/windows-island-hovered.png");

        // Finished, the calibration's card stays for a while; a cooling activity started meanwhile shows above it.
        const auto stateOf = [](const char* file, int index) {
            return json::decode<AerloActivityAttributes::ContentState>(
                QJsonDocument(read(QString::fromUtf8(file))[index].toObject()["state"].toObject()).toJson().toStdString());
        };
        const int oneCard = card->height();
        backend.end(id, ActivityContent{stateOf("calibration-series.json", 7), std::nullopt, 0}, Date::now().addingSeconds(300));
        const auto cooling = backend.request({AerloActivityAttributes::Kind::cooling, "Cooling"},
                                             {stateOf("cooling-series.json", 1), Date::now().addingSeconds(180), 0});
        feed.reload();
        AERLO_TRY_VERIFY(card->height() > oneCard + 100);
        QCOMPARE(card->title(), QStringLiteral("Cooling"));
        QList<QQuickItem*> cards;
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (item->objectName() == QStringLiteral("activityCard")) cards.append(item);
            for (auto* child : item->childItems()) collect(child);
        };
        collect(card->contentItem());
        QCOMPARE(cards.size(), 2);
        std::sort(cards.begin(), cards.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
        QCOMPARE(cards[0]->property("attributes").toMap()["kind"].toString(), QStringLiteral("cooling"));
        QCOMPARE(cards[1]->property("attributes").toMap()["kind"].toString(), QStringLiteral("calibration"));
        card->grabWindow().save(screenshotFolder() + "/windows-card-finished-and-cooling.png");

        backend.end(cooling, std::nullopt, std::nullopt);
        backend.end(id, std::nullopt, std::nullopt);
        feed.reload();
        AERLO_TRY_VERIFY(!card->isVisible() && !island->isVisible());
    }
};

QTEST_MAIN(ActivityPicturesTest)
#include "ActivityPicturesTest.moc"
