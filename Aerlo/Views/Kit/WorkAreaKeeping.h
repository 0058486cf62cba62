#pragma once

namespace aerlo {

// When a window's frame is brought back whole into the work area, from the window's events in whatever order they
// come. A showing and each change of size owe a keep. It is paid once a keep, made while the window is on screen
// (exposed), finds nothing to move; until then each event tries again. So a resize that comes before the window
// manager's first placement, or while the window is not exposed, is kept at its exposure, and a frame the manager
// puts back outside after a keep moved it (answering a request sent before the keep, with the place that request
// held) is moved again at that report. A move is kept too, paid or not: the manager reports a growth at an interim
// place and only then moves the window to where it puts it. Only the user's move stands (`dragged`, made holding
// a mouse button), with every move after it, until the window is shown or resized again.
class WorkAreaKeeping {
public:
    enum class Event { shown, exposed, resized, moved, dragged };

    // Whether to keep the window now, after `event`, as the window is `exposed` or not.
    bool keepsAfter(Event event, bool exposed) {
        if (event == Event::shown || event == Event::resized) {
            owed_ = true;
            placedByUser_ = false;
        }
        if (event == Event::dragged) {
            owed_ = false;
            placedByUser_ = true;
        }
        // Shown, the window is not yet where the manager will put it.
        if (!exposed || event == Event::shown || placedByUser_) return false;
        return owed_ || event == Event::moved;
    }
    // What the keep did: one that moved nothing pays what was owed.
    void kept(bool moved) {
        if (!moved) owed_ = false;
    }

private:
    bool owed_ = false;
    bool placedByUser_ = false;
};

} // namespace aerlo
