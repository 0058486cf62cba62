// Where dialog windows and popovers open.
#include "Views/Kit/KitLogic.h"

#include "Platform/Desktop/X11Windows.h"
#include "Views/Kit/WorkAreaKeeping.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPainterPath>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>

namespace aerlo {
namespace {

// Moves its window back into the work area when `WorkAreaKeeping` says so: once the window manager has placed it
// after a showing, after each change of size the manager applied and at each move not the user's, as the frame
// the manager reports, not what was last asked for.
class WorkAreaKeeper final : public QObject {
public:
    // The window is the parent, so the keeper is destroyed with it. The object name is what
    // keepInWorkArea looks for to avoid a second keeper; the two strings must stay the same.
    explicit WorkAreaKeeper(QWindow& window) : QObject(&window), window_(window) {
        setObjectName(QStringLiteral("workAreaKeeper"));
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        using Event = WorkAreaKeeping::Event;
        const std::optional<Event> seen = event->type() == QEvent::Show     ? std::optional(Event::shown)
                                          : event->type() == QEvent::Expose ? std::optional(Event::exposed)
                                          : event->type() == QEvent::Resize ? std::optional(Event::resized)
                                          : event->type() == QEvent::Move   ? std::optional(moved())
                                                                            : std::nullopt;
        // The result of keep() goes back into keeping_, so the rules know whether this event led
        // to a move.
        if (seen && keeping_.keepsAfter(*seen, window_.isExposed())) keeping_.kept(keep());
        // The events are only observed; returning true would keep them from the window.
        return false;
    }

private:
    // The user moves a window by dragging its title bar; any other move is the manager's or the app's.
    static WorkAreaKeeping::Event moved() {
        return mouseButtonHeld() ? WorkAreaKeeping::Event::dragged : WorkAreaKeeping::Event::moved;
    }
    // Whether the window had to move.
    bool keep() {
        // geometry() leaves out the decoration, so the margins are added before comparing with the
        // work area.
        if (!window_.screen()) return false;
        const QMargins frame = window_.frameMargins();
        const QRect framed = window_.geometry().marginsAdded(frame);
        const QPoint corner = KitLogic::keptInArea(framed, window_.screen()->availableGeometry());
        if (corner == framed.topLeft()) return false;
        // setPosition places the content, not the frame, so the left and top margins are added
        // back to the frame's corner.
        window_.setPosition(corner + QPoint(frame.left(), frame.top()));
        return true;
    }

    QWindow& window_;
    WorkAreaKeeping keeping_;
};

} // namespace

// Works on each axis alone and returns the frame's own corner when it already fits, which keep()
// reads as no move needed. In an area from 0 to 1920, a frame 400 wide at 1700 moves to 1520.
QPoint KitLogic::keptInArea(QRect frame, QRect area) {
    // The far edges first, so a frame larger than the area keeps its near edges (the title bar) in it.
    const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    // QRect's bottom() is the last row inside, so one is added to get the edge.
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {left, top};
}

void KitLogic::keepInWorkArea(QWindow* window) const {
    if (window && !window->findChild<QObject*>(QStringLiteral("workAreaKeeper"), Qt::FindDirectChildrenOnly))
        new WorkAreaKeeper(*window);
}

// Gathers the measurements for the static overload below. The owner's screen is preferred to the
// dialog's, so both open on the same one; without a screen the position stays as it is.
QPoint KitLogic::dialogPlace(QWindow* dialog) const {
    if (!dialog) return {};
    const QWindow* over = dialog->transientParent();
    const QScreen* screen = over ? over->screen() : dialog->screen();
    if (!screen) return dialog->position();
    // Not yet shown, the dialog has no frame of its own to measure: the window it belongs to has the same kind.
    QMargins frame = dialog->frameMargins();
    if (frame.isNull() && over) frame = over->frameMargins();
    return dialogPlace(dialog->size(), frame, over ? std::optional(over->frameGeometry()) : std::nullopt,
                       screen->availableGeometry());
}

// Centres the dialog with its frame, then returns the content's corner. Over a centre of (960,
// 540), a 400 × 300 dialog with a 30-point title bar has its frame at (760, 375) and its content
// at (760, 405).
QPoint KitLogic::dialogPlace(QSize size, QMargins frame, std::optional<QRect> over, QRect area) {
    const QSize outer = size.grownBy(frame);
    const QPoint centre = over ? over->center() : area.center();
    const QPoint centred(centre.x() - outer.width() / 2, centre.y() - outer.height() / 2);
    return keptInArea(QRect(centred, outer), area) + QPoint(frame.left(), frame.top());
}

QSize KitLogic::sheetSize(QWindow* sheet, QSizeF wanted) const {
    const QWindow* over = sheet ? sheet->transientParent() : nullptr;
    const QScreen* screen = over ? over->screen() : sheet ? sheet->screen() : nullptr;
    // Nowhere to measure: the size asked for.
    if (!screen) return sheetSize(wanted, {}, QRect(0, 0, (1 << 24) - 1, (1 << 24) - 1));
    // A screen was found, so the sheet is not null here.
    QMargins frame = sheet->frameMargins();
    if (frame.isNull() && over) frame = over->frameMargins();
    return sheetSize(wanted, frame, screen->availableGeometry());
}

QSize KitLogic::sheetSize(QSizeF wanted, QMargins frame, QRect area) {
    const auto side = [](qreal asked, int room) {
        // A size that is not finite, or is below one, becomes 1 before the conversion to int;
        // 300.2 becomes 301.
        const int whole = int(std::ceil(std::isfinite(asked) ? std::max<qreal>(asked, 1) : 1));
        // The outer maximum keeps the side at least 1 even when the frame leaves no room.
        return std::max(1, std::min(whole, room));
    };
    return {side(wanted.width(), area.width() - frame.left() - frame.right()),
            side(wanted.height(), area.height() - frame.top() - frame.bottom())};
}

// The search starts at the parent, so a sheet that is itself a window is not returned as its own
// owner. An item not yet in a window is passed over and the climb goes on.
QWindow* KitLogic::sheetOwner(QObject* sheet) const {
    for (QObject* up = sheet ? sheet->parent() : nullptr; up; up = up->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(up); item && item->window()) return item->window();
        if (auto* window = qobject_cast<QWindow*>(up)) return window;
    }
    // Made on its own (a loader's sheet may have no parent yet): the window the user is working in.
    return QGuiApplication::focusWindow();
}

void KitLogic::keepOutOfTaskbar(QWindow* window) const {
    // The qualifier is needed: inside the class, the member's name hides the free function.
    if (window) aerlo::keepOutOfTaskbar(*window);
}

QVariantMap KitLogic::popoverPlace(QQuickItem* target, QSizeF body, qreal arrow, qreal radius) const {
    // Rounded up so the content isn't clipped by a fraction of a point.
    const QSize size(int(std::ceil(body.width())), int(std::ceil(body.height())));
    if (!target || !target->window() || !target->window()->screen())
        return {{"x", 0}, {"y", 0}, {"below", true}, {"arrowX", size.width() / 2}};
    const QPointF corner = target->mapToGlobal(QPointF(0, 0));
    const QRect rect(corner.toPoint(), QSize(int(std::round(target->width())), int(std::round(target->height()))));
    const PopoverPlace place = popoverPlace(rect, size, int(std::ceil(arrow)), int(std::ceil(radius)),
                                            target->window()->screen()->availableGeometry());
    return {{"x", place.corner.x()}, {"y", place.corner.y()}, {"below", place.below}, {"arrowX", place.arrowX}};
}

// Chooses the side, hangs the popover there, moves it into the area and only then places the
// arrow, since that move can shift the body away from the item's centre.
KitLogic::PopoverPlace KitLogic::popoverPlace(QRect target, QSize body, int arrow, int radius, QRect area) {
    const int height = body.height() + arrow;
    const int roomBelow = area.bottom() - target.bottom();
    const int roomAbove = target.top() - area.top();
    // With rows 0 to 999 free, an item on rows 900 to 919 and a height of 210, there are 80 rows
    // below and 900 above: the popover goes above, from row 690. If neither side fits, the larger
    // wins, and a tie goes below.
    const bool below = roomBelow >= height || (roomAbove < height && roomBelow >= roomAbove);
    const QPoint hung(target.center().x() + 1 - body.width() / 2, below ? target.bottom() + 1 : target.top() - height);
    const QPoint corner = keptInArea(QRect(hung, QSize(body.width(), height)), area);
    const int x = corner.x();
    // The arrow's base extends `arrow` to each side of its tip, so this distance keeps the base
    // clear of the rounded corner.
    const int reach = radius + arrow;
    // With a body 200 wide and a reach of 18, the tip stays between 18 and 182. A body too narrow
    // for both limits gets its arrow in the middle.
    const int arrowX = std::max(std::min(reach, body.width() / 2),
                                std::min(target.center().x() + 1 - x, body.width() - reach));
    return {corner, below, arrowX};
}

QPoint KitLogic::trayPanelPlace(QPoint anchor, QSize size, QRect area) {
    constexpr int gap = 12;
    // An anchor at y 1060 and a panel 300 high give 748; a work area ending at 1040 then pulls the
    // panel up to 740.
    const int y = anchor.y() < area.center().y() ? anchor.y() + gap : anchor.y() - gap - size.height();
    return keptInArea(QRect(QPoint(anchor.x() - size.width() / 2, y), size), area);
}

QRect KitLogic::trayPanelFrame(QWindow* panel, QPointF anchor, QSizeF size) const {
    const QSize whole(int(std::ceil(size.width())), int(std::ceil(size.height())));
    // Without a screen there is no area to place it in, so the panel keeps its position and takes
    // only the new size.
    if (!panel || !panel->screen()) return {panel ? panel->position() : QPoint(), whole};
    return {trayPanelPlace(anchor.toPoint(), whole, panel->screen()->availableGeometry()), whole};
}

void KitLogic::shapePopover(QWindow* window, qreal radius, qreal arrow, qreal arrowX, bool below) const {
    if (window) window->setMask(popoverShape(window->size(), radius, arrow, arrowX, below));
}

// The body leaves a strip of `arrow` for the tip, at the top when the popover hangs below its
// item. In a window 110 high with an arrow of 10, the body then starts at 10 and the tip touches
// 0; otherwise the body ends at 100 and the tip touches 110.
QRegion KitLogic::popoverShape(QSize window, qreal radius, qreal arrow, qreal arrowX, bool below) {
    const QRectF body(0, below ? arrow : 0, window.width(), window.height() - arrow);
    QPainterPath path;
    path.addRoundedRect(body, radius, radius);
    // The arrow's base reaches a point into the body, so no seam opens between them.
    const qreal base = below ? arrow + 1 : body.bottom() - 1;
    const qreal tip = below ? 0 : window.height();
    QPainterPath point;
    point.moveTo(arrowX - arrow, base);
    point.lineTo(arrowX, tip);
    point.lineTo(arrowX + arrow, base);
    point.closeSubpath();
    // Body and arrow are joined into one outline, then rounded to whole points, as a region holds
    // no fractions.
    return QRegion(path.united(point).toFillPolygon().toPolygon());
}

KitLogic::KitLogic(QObject* parent) : QObject(parent) {
    // Relays the application's signal so the focusWindow property updates in QML; without a
    // QGuiApplication there is nothing to connect to.
    if (qGuiApp) connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KitLogic::focusWindowChanged);
}

QWindow* KitLogic::focusWindow() const { return QGuiApplication::focusWindow(); }

bool KitLogic::clickOnItsWay(QWindow* window) const {
    // geometry() excludes the decoration, so a press on the title bar doesn't count.
    return window && window->isVisible() && window->geometry().contains(QCursor::pos(window->screen())) &&
           mouseButtonHeld();
}

void KitLogic::onClicks(QWindow* window, QObject* context, const QJSValue& take) const {
    if (!window || !context || !take.isCallable()) return;
    // The callback is captured by value, because clicks arrive after this call has returned. One
    // that returns nothing yields undefined, which toBool reads as false: the click is not used
    // up.
    aerlo::onClicks(*window, *context, [take](QPointF at) mutable {
        return take.call({QJSValue(at.x()), QJSValue(at.y())}).toBool();
    });
}

} // namespace aerlo
