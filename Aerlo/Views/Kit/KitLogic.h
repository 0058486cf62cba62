#pragma once

#include <QFont>
#include <QJSValue>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QQuickItem>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QWindow>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace aerlo {

// The rules of the building blocks every view shares: where things sit on a capsule slider, how fast the
// spinning fan turns and what the noise-limit picker offers. Values cross from QML as it holds them: a slider
// mark is a map with "kind" and "value", a missing reading is undefined. Nothing here keeps state.
class KitLogic final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The app's window that has the keyboard; none while another program has it.
    Q_PROPERTY(QWindow* focusWindow READ focusWindow NOTIFY focusWindowChanged)

public:
    explicit KitLogic(QObject* parent = nullptr);

    // The slider itself.
    Q_INVOKABLE double fractionOf(double value, double lower, double upper) const;
    Q_INVOKABLE double valueAt(double x, double width, double lower, double upper) const;
    // The signed step of one scroll event, in points; the same physical movement raises the value whichever
    // scrolling direction the desktop uses, and a notched wheel moves eight points a notch.
    Q_INVOKABLE double scrollStep(double deltaX, double deltaY, bool inverted, bool precise) const;
    Q_INVOKABLE double scrolledValue(double value, double step, double width, double lower, double upper) const;
    Q_INVOKABLE bool showsLimit(const QVariant& mark, double lower, double upper) const;
    Q_INVOKABLE bool showsReading(const QVariant& mark, double lower, double upper) const;
    // How the fill or a mark moves to a place `distance` points away: "jump", "ticks" (a glide on the
    // SpinClock's ticks) or "frames" (a glide on every frame).
    Q_INVOKABLE QString glideStyle(double distance) const;

    // The noise-limit picker: [{text, value}] in menu order, "No Limit" first with an undefined value.
    // `calibration` holds a NoiseCalibration (see ViewValues.h); an empty list without one.
    Q_INVOKABLE QVariantList noiseLimitItems(const QVariant& calibration, const QVariant& selection) const;
    Q_INVOKABLE QString noiseLimitText(const QVariant& calibration, double limit) const;

    // The spinning fan: turns a second at `rpm`, still below 1 RPM and under reduced motion.
    Q_INVOKABLE double spinRate(double rpm, bool reduceMotion) const;
    // Whether a new rate is worth disturbing the running rotation for.
    Q_INVOKABLE bool spinRateChanges(double current, double next) const;
    // A menu entry's shortcut as the desktop writes it ("Ctrl+Shift+A", "Ctrl+Q"): from a key sequence text or
    // a standard key; empty for none.
    Q_INVOKABLE QString shortcutText(const QVariant& shortcut) const;

    // A headline's text, broken across lines only between words where Chinese and Japanese write no spaces
    // (lineBreaks::keepingWordsTogether, in the running language).
    Q_INVOKABLE QString keepingWordsTogether(const QString& text) const;
    // The widest piece of `text` that a line may not break inside, in `font`: a box narrower breaks a word.
    Q_INVOKABLE qreal widestWord(const QString& text, const QFont& font) const;

    // The one rule every window, sheet and panel stands by: where a window whose frame (decoration included) is
    // `frame` puts that frame's top-left corner so the frame lies whole in the work `area`, the part of the screen
    // the taskbar and panels leave free. Moved only as far as needed; a frame larger than the area keeps its
    // top-left corner (the title bar) in it.
    static QPoint keptInArea(QRect frame, QRect area);
    // Keeps `window` whole in its screen's work area from now on: once the window manager has placed it after each
    // showing, and each time its size changes (its content grew), by `keptInArea` with the frame the manager put
    // round it. A move by the user stands. Once per window; a second call changes nothing.
    Q_INVOKABLE void keepInWorkArea(QWindow* window) const;
    // Where a dialog window opens: centred over the window it belongs to (else on its screen), and with its frame
    // inside the part of that screen the taskbar and panels leave free.
    Q_INVOKABLE QPoint dialogPlace(QWindow* dialog) const;
    // The same from the dialog's `size`, the `frame` the window manager puts round it, the frame of the window it
    // belongs to (`over`, none without one) and the screen's free `area`. A dialog taller or wider than the area
    // keeps its title bar in it.
    static QPoint dialogPlace(QSize size, QMargins frame, std::optional<QRect> over, QRect area);
    // A sheet's size: the size it asks for (`wanted`, rounded up to whole points), or what the free part of its
    // screen leaves of it once the window manager's frame is put round it. A screen too small for a sheet gets
    // a sheet the size of the screen, never a window it belongs to.
    Q_INVOKABLE QSize sheetSize(QWindow* sheet, QSizeF wanted) const;
    static QSize sheetSize(QSizeF wanted, QMargins frame, QRect area);
    // The window a sheet belongs to: the window of the nearest item, or the window, that holds it; else the
    // window the keyboard is in.
    Q_INVOKABLE QWindow* sheetOwner(QObject* sheet) const;
    // A sheet belongs to its window and never shows in the taskbar or the pager of its own.
    Q_INVOKABLE void keepOutOfTaskbar(QWindow* window) const;

    // Where a popover hangs from the item it points at: {x, y} of its window on the screen, whether it hangs
    // `below` the item, and `arrowX`, where its arrow stands from its left edge.
    Q_INVOKABLE QVariantMap popoverPlace(QQuickItem* target, QSizeF body, qreal arrow, qreal radius) const;
    struct PopoverPlace {
        QPoint corner;
        bool below = true;
        int arrowX = 0;
    };
    // The same from the item's rectangle on the screen (`target`), the popover's `body` (its window is `arrow`
    // taller) and the screen's free `area`: below the item where the area has room, else above it, else on the
    // side with more room, moved into the area so that it stays whole; centred on the item where the area allows,
    // the arrow kept on the item and off the body's corners of `radius`.
    static PopoverPlace popoverPlace(QRect target, QSize body, int arrow, int radius, QRect area);
    // Where the tray panel, `size` large, stands beside the tray icon at `anchor` (the icon's centre, or the
    // click that opened the panel) in the work `area`: centred on the icon, 12 points below one in the upper half
    // of the area and above one in the lower half, kept whole in the area. Placed again from the same anchor as
    // its size changes, the edge next to the tray keeps its place.
    static QPoint trayPanelPlace(QPoint anchor, QSize size, QRect area);
    // The same as the panel's frame on its screen, `size` rounded up to whole points.
    Q_INVOKABLE QRect trayPanelFrame(QWindow* panel, QPointF anchor, QSizeF size) const;
    // Cuts a popover's window to its rounded body and its arrow, so no corner of the window shows round them.
    Q_INVOKABLE void shapePopover(QWindow* window, qreal radius, qreal arrow, qreal arrowX, bool below) const;
    static QRegion popoverShape(QSize window, qreal radius, qreal arrow, qreal arrowX, bool below);

    // Return, Enter and Escape reach the window's shortcuts (a sheet's Done, Start, Close) also while a
    // read-only text that was clicked to select holds the keyboard. Once per window.
    Q_INVOKABLE void passKeysPastReadOnlyText(QWindow* window) const;
    QWindow* focusWindow() const;
    Q_SIGNAL void focusWindowChanged();
    // Whether a click on the window's own area (not its frame) is on its way: the pointer stands there with a
    // button held down. The window manager hands such a window the keyboard before the click reaches it.
    Q_INVOKABLE bool clickOnItsWay(QWindow* window) const;
    // Calls `take` for each click on `window`, also while a sheet blocks it, for as long as `context` lives,
    // with the x and y it fell on in the window; `take` answers whether the click is used up.
    Q_INVOKABLE void onClicks(QWindow* window, QObject* context, const QJSValue& take) const;
};

} // namespace aerlo
