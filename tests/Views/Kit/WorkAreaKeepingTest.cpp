#include "Views/Kit/WorkAreaKeeping.h"

#include <gtest/gtest.h>

#include <vector>

namespace aerlo {
namespace {

using Event = WorkAreaKeeping::Event;

// One event of a window as it reaches the keeper: whether the window is exposed with it, whether a keep is due
// after it, and, where one is, whether that keep has to move the frame (it stands outside the work area).
struct Step {
    Event event;
    bool exposed;
    bool keeps;
    bool moves = false;
};

// The orders a window's events come in on a busy desktop: each keeps the frame when it may lie outside the work
// area, and never after a move of the user's (a drag).
TEST(WorkAreaKeepingTest, KeepsTheFrameInsideInEveryOrder) {
    const struct {
        const char* what;
        std::vector<Step> steps;
    } orders[] = {
        {"placed by the manager after a showing",
         {{Event::shown, false, false}, {Event::exposed, true, true, true}, {Event::moved, true, true, false},
          {Event::moved, true, true, false}}},
        {"grown before the manager's first placement, kept at the exposure",
         {{Event::shown, false, false}, {Event::resized, false, false}, {Event::moved, false, false},
          {Event::exposed, true, true, true}, {Event::moved, true, true, false}}},
        {"grown while not exposed, kept as it shows again",
         {{Event::shown, false, false}, {Event::exposed, true, true, false}, {Event::exposed, false, false},
          {Event::resized, false, false}, {Event::exposed, true, true, true}, {Event::moved, true, true, false},
          {Event::moved, true, true, false}}},
        {"put back at the foot by the manager's answer to an earlier request, after a keep moved it up",
         {{Event::shown, false, false}, {Event::exposed, true, true, false}, {Event::resized, true, true, true},
          {Event::moved, true, true, true}, {Event::moved, true, true, false}, {Event::moved, true, true, false}}},
        {"grown twice before the manager reports the first keep's move",
         {{Event::shown, false, false}, {Event::exposed, true, true, false}, {Event::resized, true, true, true},
          {Event::resized, true, true, true}, {Event::moved, true, true, false}}},
        {"grown at the foot, reported at an interim place inside, then moved back to the foot by the manager",
         {{Event::shown, false, false}, {Event::exposed, true, true, false}, {Event::resized, true, true, false},
          {Event::moved, true, true, false}, {Event::moved, true, true, true}, {Event::moved, true, true, false}}},
        {"moved by the user, inside or not, and the reports that come after the drag",
         {{Event::shown, false, false}, {Event::exposed, true, true, false}, {Event::dragged, true, false},
          {Event::dragged, true, false}, {Event::moved, true, false}, {Event::resized, true, true, false},
          {Event::dragged, true, false}, {Event::moved, true, false}}},
        {"dragged by the user while the keep owed for a growth waits for the exposure",
         {{Event::shown, false, false}, {Event::exposed, true, true, false}, {Event::resized, false, false},
          {Event::dragged, false, false}, {Event::exposed, true, false}}},
        {"shown again while the toolkit still counts it exposed: kept once the manager has placed it",
         {{Event::shown, false, false}, {Event::exposed, true, true, false}, {Event::shown, true, false},
          {Event::moved, true, true, false}}},
    };
    for (const auto& order : orders) {
        WorkAreaKeeping keeping;
        for (std::size_t i = 0; i < order.steps.size(); ++i) {
            const Step& step = order.steps[i];
            const bool keeps = keeping.keepsAfter(step.event, step.exposed);
            EXPECT_EQ(keeps, step.keeps) << order.what << ", event " << i;
            if (keeps) keeping.kept(step.moves);
        }
    }
}

} // namespace
} // namespace aerlo
