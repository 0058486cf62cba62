/*
 * Drives the activity center with states, finishes and ends, and compares the calls that reach a
 * fake backend as lines of text. The fake numbers its activities A1, A2 and so on in the order
 * they start, and each take() returns the calls since the one before. Clock, foreground flag and
 * log belong to the harness, so spacing rules are checked by moving time. Steps given to the chain
 * run inline unless a test holds them, which shows what is sent at once and what is queued. The
 * last test swaps in a backend whose end blocks, to check that quitting is bounded.
 */
#include "Widgets/LiveActivityCenter.h"

#include "Support/BoundedWaits.h"
#include "Support/EventWait.h"
#include "Support/FakeActivityBackend.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::FakeActivityBackend;
using Kind = AerloActivityAttributes::Kind;
using State = AerloActivityAttributes::ContentState;
using Calls = std::vector<std::string>;

// Two calls with the same arguments give equal states, which is what the tests of unchanged states
// build on.
State running(const std::string& headline, double progress = 0) {
    return State{.headline = headline, .compact = "", .progress = progress};
}

State finished(const std::string& headline) { return State{.phase = State::Phase::finished, .headline = headline}; }

// A centre on a fake backend and a clock the test moves; the chain runs each step at once unless held.
struct Harness {
    // Shared with the center, so a test can go on scripting failures and states and reading calls
    // after the center is built.
    std::shared_ptr<FakeActivityBackend> backend = std::make_shared<FakeActivityBackend>();
    Date now{800000000};
    bool active = true;
    bool supported = true;
    bool holdChain = false;
    // Steps wait here in the order they were issued; a test that holds the chain has to run them
    // itself.
    std::vector<std::function<void()>> held;
    std::vector<std::string> logged;
    std::unique_ptr<LiveActivityCenter> center;

    Harness() {
        // The fake and the center read the same clock, so both agree on the time whenever a test
        // moves it.
        backend->clock = [this] { return now; };
    }
    // The center is built on first use, so a test can still change the supported flag before then.
    // That flag is copied at this point and later changes to it do nothing, while the time, the
    // foreground flag and the chain switch are read afresh through this. For the same reason the
    // harness must not be moved.
    LiveActivityCenter& c() {
        if (!center)
            center = std::make_unique<LiveActivityCenter>(LiveActivityCenter::Services{
                .backend = backend,
                .supported = supported,
                .now = [this] { return now; },
                .isApplicationActive = [this] { return active; },
                .log = [this](const std::string& line) { logged.push_back(line); },
                .chain =
                    [this](std::function<void()> step) {
                        if (holdChain) held.push_back(std::move(step));
                        else step();
                    },
            });
        return *center;
    }
    void after(double seconds) {
        now = now.addingSeconds(seconds);
    }
    // The title is the same for every kind, which is why the expected calls read "request cooling
    // Noise Calibration".
    void show(const std::string& id, const State& state, Kind kind = Kind::calibration) {
        c().update(id, kind, "Noise Calibration", state, now);
    }
};

TEST(LiveActivityCenter, SendsAChangeAfterFiveSecondsAPhaseAtOnceAndTheSameStateEveryMinute) {
    const struct {
        const char* name;
        State next;
        double delay;
        bool sent;
    } cases[] = {
        {"same state at 59 s", running("Listening", 0.2), 59, false},
        {"same state at 60 s", running("Listening", 0.2), 60, true},
        {"new percentage at 2 s", running("Listening", 0.25), 2, false},
        {"new percentage at 4.9 s", running("Listening", 0.25), 4.9, false},
        {"new percentage at 5 s", running("Listening", 0.25), 5, true},
        {"finished at 1 s", finished("Noise curve ready"), 1, true},
    };
    for (const auto& c : cases) {
        Harness h;
        h.show("calibration-1.0", running("Listening", 0.2));
        // Taking the request here empties the record, so the count below covers the second call
        // alone.
        EXPECT_EQ(h.backend->take(), Calls{"request calibration Noise Calibration"}) << c.name;
        h.after(c.delay);
        h.show("calibration-1.0", c.next);
        EXPECT_EQ(h.backend->take().size(), c.sent ? 1u : 0u) << c.name;
        if (c.sent) {
            // The stale date runs from the moment of the update, not from the start: each update
            // sent gives the card another 180 seconds.
            EXPECT_EQ(h.backend->contents["A1"].staleDate, h.now.addingSeconds(180)) << c.name;
        }
    }
}

TEST(LiveActivityCenter, AnUnchangedStateCalledEveryPassGoesOutOnlyOnceAMinute) {
    Harness h;
    std::vector<double> sentAt;
    for (int pass = 0; pass <= 100; ++pass) {
        h.show("cooling-X", running("On target"), Kind::cooling);
        for (const auto& call : h.backend->take())
            if (call.starts_with("update")) sentAt.push_back(h.now.secondsSince(Date{800000000}));
        h.after(1.5);
    }
    // Passes come every 1.5 seconds from 0 to 150. The request goes out at 0, pass 40 falls on 60
    // and pass 80 on 120; the next would be due at 180, after the loop. Multiples of 1.5 are exact
    // in a double, so the times can be compared directly.
    EXPECT_EQ(sentAt, (std::vector<double>{60, 120}));
}

TEST(LiveActivityCenter, StartsAreSpacedBySecondsInFrontAndQuarterMinutesBehind) {
    // Both sides of each limit: 1 second between attempts in front, 15 behind. The 1.5 second case
    // would pass in front and must not behind.
    const struct {
        bool active;
        double retry;
        bool attempted;
    } cases[] = {{true, 0.9, false}, {true, 1, true}, {false, 1.5, false}, {false, 14.9, false}, {false, 15, true}};
    for (const auto& c : cases) {
        Harness h;
        h.active = c.active;
        // Only the first request fails. The count is then 1 for that attempt alone, or 2 if the
        // retry was let through.
        h.backend->failures = {"busy"};
        h.show("benchmark-2.0", running("Short burst"));
        h.after(c.retry);
        h.show("benchmark-2.0", running("Short burst"));
        EXPECT_EQ(h.backend->take().size(), c.attempted ? 2u : 1u) << c.active << " " << c.retry;
    }
    // With activities switched off no request is made and nothing is logged, since this is not a
    // failed start. Once they are on, the next call after the wait starts the activity.
    Harness off;
    off.backend->enabled = false;
    off.show("benchmark-2.0", running("Short burst"));
    off.after(15);
    off.backend->enabled = true;
    off.show("benchmark-2.0", running("Short burst"));
    EXPECT_EQ(off.backend->take(), Calls{"request calibration Noise Calibration"});
    EXPECT_TRUE(off.logged.empty());
}

TEST(LiveActivityCenter, LogsEachDistinctFailureOnceUntilAStartSucceeds) {
    Harness h;
    // The entries are used up in order, one for each request, and the clock moves a second after
    // each so that no attempt is held back. Four failures thus give two lines, one for "denied"
    // and one for "limit".
    h.backend->failures = {"denied", "denied", "limit", "limit"};
    for (int attempt = 0; attempt < 5; ++attempt) { // the fifth succeeds
        h.show("calibration-1.0", running("Listening"));
        h.after(1);
    }
    h.c().end();
    // The same text as the last line logged, but a start has succeeded since, so it has to be
    // logged again.
    h.backend->failures = {"limit"};
    h.show("calibration-1.0", running("Listening"));
    EXPECT_EQ(h.logged, (std::vector<std::string>{"Couldn't start the calibration activity: denied",
                                                 "Couldn't start the calibration activity: limit",
                                                 "Couldn't start the calibration activity: limit"}));
}

TEST(LiveActivityCenter, ANewIdEndsTheOldActivityFirstAndIsNotHeldBackByAnEarlierAttempt) {
    Harness h;
    // Behind, a retry would have to wait 15 seconds. The clock does not move between the two
    // calls, so the second request shows that the wait belongs to the id and not to the center.
    h.active = false;
    h.show("cooling-A", running("Holding 70°"), Kind::cooling);
    h.show("calibration-1.0", running("Getting ready"));
    EXPECT_EQ(h.backend->take(),
              (Calls{"request cooling Noise Calibration", "end A1 now", "request calibration Noise Calibration"}));
    EXPECT_EQ(h.c().currentID(), "calibration-1.0");
}

TEST(LiveActivityCenter, FinishedCardsStayFiveMinutesUntilTheNextFinishOrANonCoolingStart) {
    Harness h;
    h.show("calibration-1.0", running("Listening"));
    h.c().finish(finished("Noise curve ready"));
    // The card is still on display, but the center has no current activity any more and is free
    // for the next one.
    EXPECT_EQ(h.c().currentID(), std::nullopt);
    // A cooling start leaves the finished card alone: no "end A1 now" comes before its request.
    h.show("cooling-A", running("Cooling"), Kind::cooling);
    EXPECT_EQ(h.backend->take(), (Calls{"request calibration Noise Calibration",
                                        "end A1 final finished Noise curve ready after 300",
                                        "request cooling Noise Calibration"}));
    h.c().finish(finished("Done cooling"));
    // Only one finished card is kept, so the older one goes before the new one gets its 300
    // seconds.
    EXPECT_EQ(h.backend->take(), (Calls{"end A1 now", "end A2 final finished Done cooling after 300"}));
    h.show("benchmark-2.0", running("Short burst"), Kind::benchmark);
    // The new activity is requested first and the finished card is taken away after it.
    EXPECT_EQ(h.backend->take(), (Calls{"request benchmark Noise Calibration", "end A2 now"}));

    // A finish without a current activity shows nothing, though it still takes the earlier card away.
    h.c().finish(finished("nothing"));
    // The finish before this one still had A3 to close; this one has no activity left and only
    // removes A3's card.
    h.c().finish(finished("still nothing"));
    EXPECT_EQ(h.backend->take(), (Calls{"end A3 final finished nothing after 300", "end A3 now"}));
    h.c().endFinished();
    EXPECT_TRUE(h.backend->take().empty());
}

TEST(LiveActivityCenter, AnEndedActivityIsRequestedAgainAndADismissedOneIsLeftAlone) {
    Harness h;
    h.show("cooling-A", running("Cooling"), Kind::cooling);
    // An activity that ended without the center asking is requested anew under the same id. The
    // second passed just before satisfies the spacing between starts, and A1 gets no end call.
    h.backend->states["A1"] = ActivityState::ended;
    h.after(1);
    h.show("cooling-A", running("Cooling"), Kind::cooling);
    // From here the state counts as dismissed. Sixty passes over 90 seconds, nearly all with a new
    // progress value, would otherwise bring several updates; none may go out, nor a new request.
    h.backend->states["A2"] = ActivityState::other;
    for (int pass = 0; pass < 60; ++pass) {
        h.after(1.5);
        h.show("cooling-A", running("Cooling", pass), Kind::cooling);
    }
    // A new id lifts the silence. The dismissed A2 is still ended before the next request.
    h.show("cooling-B", running("Cooling"), Kind::cooling);
    EXPECT_EQ(h.backend->take(), (Calls{"request cooling Noise Calibration", "request cooling Noise Calibration",
                                        "end A2 now", "request cooling Noise Calibration"}));
}

TEST(LiveActivityCenter, ChangesReachTheBackendInIssueOrderWhenTheChainRuns) {
    Harness h;
    h.holdChain = true;
    h.show("calibration-1.0", running("One"));
    // Five seconds make the change to "Two" due; sooner it would not have been issued at all.
    h.after(5);
    h.show("calibration-1.0", running("Two"));
    h.c().finish(finished("Three"));
    // The request does not go through the chain, since the later steps need the id it returns. The
    // update and the end are both waiting in held.
    EXPECT_EQ(h.backend->take(), Calls{"request calibration Noise Calibration"});
    for (auto& step : h.held) step();
    EXPECT_EQ(h.backend->take(), (Calls{"update A1 Two", "end A1 final finished Three after 300"}));
}

TEST(LiveActivityCenter, LeftoversEndAtStartAndEverythingBelowTheVersionDoesNothing) {
    Harness h;
    h.backend->existing = {"X", "Y"};
    h.c().endLeftoverActivities();
    EXPECT_EQ(h.backend->take(), (Calls{"end X now", "end Y now"}));

    // Below the supported version even the current id stays empty, so callers see no activity
    // rather than one that was never started.
    Harness old;
    old.supported = false;
    old.backend->existing = {"X"};
    old.c().endLeftoverActivities();
    old.show("calibration-1.0", running("Listening"));
    old.c().finish(finished("Done"));
    old.c().endAllBeforeQuit();
    EXPECT_TRUE(old.backend->take().empty());
    EXPECT_EQ(old.c().currentID(), std::nullopt);
}

// Ends that never come back on their own: the quit must still go on.
class StuckBackend final : public ActivityBackend {
public:
    std::shared_future<void> release;
    // Set by the first end and by that one alone: a promise takes its value once, and a second end
    // call would throw.
    std::promise<void> reached;
    bool areActivitiesEnabled() override { return true; }
    std::string request(const AerloActivityAttributes&, const ActivityContent&) override { return "S"; }
    ActivityState state(const std::string&) override { return ActivityState::active; }
    void update(const std::string&, const ActivityContent&) override {}
    void end(const std::string&, const std::optional<ActivityContent>&, std::optional<Date>) override {
        reached.set_value();
        release.wait_for(testing::eventWait); // stuck until the test lets go, never past the bound
        finished = true;
    }
    // Set only after the wait, so it tells whether the ending was over. It is atomic because the
    // test reads it from another thread.
    std::atomic<bool> finished = false;
    // The test starts no activity itself, so this list is what gives the quit something to end.
    std::vector<std::string> activities() override { return {"S"}; }
};

TEST(LiveActivityCenter, TheQuitWaitsForTheEndingsOnlyABoundedTime) {
    std::promise<void> release;
    auto backend = std::make_shared<StuckBackend>();
    backend->release = release.get_future().share();
    auto reached = backend->reached.get_future();
    // The chain is left at its default here; the harness's inline one would run the stuck ending
    // on the calling thread.
    LiveActivityCenter center({.backend = backend, .supported = true});
    // Runs on its own thread so the wait below can give up on it. Being declared after the center,
    // the future is destroyed first and blocks until the call has returned, so the center outlives
    // the call.
    auto quit = std::async(std::launch::async, [&] { center.endAllBeforeQuit(); });
    // It returns while the ending is still stuck; only a quit that waits for the ending reaches the bound.
    const bool returned = quit.wait_for(testing::eventWait) == std::future_status::ready;
    // Must be read before the release below, which would let the ending complete and make the flag
    // true in either case.
    const bool endedFirst = backend->finished;
    const bool endingReached = testing::arrives(reached);
    // Comes before the checks and after everything they look at has been recorded, so the ending
    // gets free whether or not they pass.
    release.set_value();
    EXPECT_TRUE(returned) << "the quit waits for the ending";
    EXPECT_FALSE(endedFirst);
    EXPECT_TRUE(endingReached) << "the quit never asked the backend to end the activity";
}

} // namespace
} // namespace aerlo
