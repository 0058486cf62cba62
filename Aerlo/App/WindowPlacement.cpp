#include "App/WindowPlacement.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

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

void WindowPlacement::whenOnScreen(QWindow* window, const QJSValue& then) const {
    if (!window) return;
    if (window->isExposed())
        ExposureWatch::callSoon(window, then);
    else
        new ExposureWatch(*window, then);
}

} // namespace aerlo
