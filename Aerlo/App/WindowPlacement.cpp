#include "App/WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace aerlo {
namespace {

// Calls a script function after the watched window's first exposure, then goes.
class ExposureWatch final : public QObject {
public:
    ExposureWatch(QWindow& window, QJSValue then) : QObject(&window), window_(window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

    // Later, not inside the window's event: the callback may show and raise other windows.
    static void callSoon(QObject* context, QJSValue then) {
        QTimer::singleShot(0, context, [then]() mutable {
            if (then.isCallable()) then.call();
        });
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Expose && window_.isExposed()) {
            window_.removeEventFilter(this);
            callSoon(&window_, then_);
            deleteLater();
        }
        return false;
    }

    QWindow& window_;
    QJSValue then_;
};

} // namespace

QPoint positionKeepingFrameOn(const QRect& available, const QPoint& position, const QSize& size, const QMargins& frame) {
    const QRect framed = QRect(position, size).marginsAdded(frame);
    const int left = std::max(available.left(), std::min(framed.left(), available.right() + 1 - framed.width()));
    const int top = std::max(available.top(), std::min(framed.top(), available.bottom() + 1 - framed.height()));
    return position + QPoint(left - framed.left(), top - framed.top());
}

void WindowPlacement::keepOnScreen(QWindow* window, const QSize& size) const {
    if (!window || !window->screen()) return;
    // The margins are those of the frame the window manager put around the window; none before it has.
    const QPoint placed = positionKeepingFrameOn(window->screen()->availableGeometry(), window->position(), size,
                                                 window->frameMargins());
    if (placed != window->position()) window->setPosition(placed);
}

void WindowPlacement::whenOnScreen(QWindow* window, const QJSValue& then) const {
    if (!window) return;
    if (window->isExposed())
        ExposureWatch::callSoon(window, then);
    else
        new ExposureWatch(*window, then);
}

} // namespace aerlo
