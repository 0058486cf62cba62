#pragma once

#include <QObject>
#include <QPointF>
#include <QRect>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

class QSocketNotifier;
class QWindow;
struct xcb_connection_t;

namespace aerlo {

// Whether the window has an entry in the taskbar and the pager. Out of them, the window says so before each
// showing, since a window manager drops the state of a window it no longer shows, and asks again once it shows;
// a window shown already is switched at once. A window never kept out is in them. Nothing off X11.
void showInTaskbar(QWindow& window, bool shows);
// A window that is never in the taskbar or the pager. Best called before the window first shows.
void keepOutOfTaskbar(QWindow& window);
// Hears each click (a press of the left, middle or right button) that the X server brings to `window`, also
// while a modal window blocks it and the toolkit drops the click: `take`, given where the click fell in the
// window's own coordinates, answers whether the click is used up, kept from the toolkit. Ends with `context`.
// Nothing off X11.
void onClicks(QWindow& window, QObject& context, std::function<bool(QPointF)> take);
// Whether the left, middle or right mouse button is held down, as the X server has it now. False off X11.
bool mouseButtonHeld();
// Whether a compositing manager runs on the window's screen, so a transparent window shows what lies behind
// it. True off X11, where the desktop always composes.
bool compositorRunning();

// Where the windows of another process stand on an X11 desktop: the frames (decoration included) of its
// shown, not minimised top-level windows, followed as they come, move and go. The frames are read again a
// moment after the window manager reports a change, so a drag costs one reading once it rests. None off X11
// or while no process is followed.
class X11ProcessWindows final : public QObject {
    Q_OBJECT

public:
    explicit X11ProcessWindows(QObject* parent = nullptr);
    ~X11ProcessWindows() override;
    X11ProcessWindows(const X11ProcessWindows&) = delete;
    X11ProcessWindows& operator=(const X11ProcessWindows&) = delete;

    // The process whose windows to follow; 0 for none.
    void follow(std::int64_t pid);
    const std::vector<QRect>& frames() const { return frames_; }

    Q_SIGNAL void framesChanged();

private:
    bool connect();
    void readEvents();
    void readFrames();
    std::vector<std::uint32_t> processWindows();
    std::uint32_t atom(const char* name);

    xcb_connection_t* connection_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    std::uint32_t root_ = 0;
    std::int64_t pid_ = 0;
    std::vector<QRect> frames_;
    std::vector<std::uint32_t> watched_;
    QTimer settle_;
};

} // namespace aerlo
