/*
 * Exercises EventLoop's timers, posted work, descriptor watches and signals, on the calling thread
 * through run() and on a thread of its own through start(). In the first two tests the handlers
 * are registered before run(), which blocks until one of them calls stop(); everything they record
 * sits in locals captured by reference and is checked after run() returns. The last test instead
 * hands its result from the loop's thread to the test's through a promise.
 */
#include "Platform/EventLoop.h"

#include "Support/BoundedWaits.h"

#include <algorithm>
#include <csignal>
#include <future>
#include <sys/epoll.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace aerlo {
namespace {

TEST(EventLoop, RunsTimersByDeadlineAndPostedWorkInOrder) {
    EventLoop loop("aerlo.test");
    std::vector<std::string> order;
    loop.after(0.03, [&] { order.push_back("late"); });
    loop.after(0.01, [&] { order.push_back("early"); });
    const auto cancelled = loop.after(0.02, [&] { order.push_back("cancelled"); });
    // Cancelled before the loop runs. Its deadline of 0.02 falls before the 0.03 of "late", which
    // the stop waits for, so a timer that was still armed would have left its entry by then.
    loop.cancel(cancelled);
    // Stopped by what it waits for, not at a set time: a stalled thread skips the ticks it missed.
    int ticks = 0;
    loop.every(0.0, 0.001, [&] {
        if (++ticks == 3) order.push_back("third tick");
        if (ticks >= 3 && std::find(order.begin(), order.end(), "late") != order.end()) loop.stop();
    });
    loop.post([&] { order.push_back("posted 1"); });
    loop.post([&] { order.push_back("posted 2"); });
    loop.run();
    // A missing entry gives end(), which sorts after every entry found; "early" before "late"
    // together with "late" not being end() therefore shows that both ran.
    const auto at = [&](const std::string& entry) { return std::find(order.begin(), order.end(), entry); };
    EXPECT_LT(at("posted 1"), at("posted 2"));
    EXPECT_LT(at("early"), at("late"));
    EXPECT_NE(at("late"), order.end());
    EXPECT_EQ(at("cancelled"), order.end());
    EXPECT_EQ(std::count(order.begin(), order.end(), "third tick"), 1);
}

TEST(EventLoop, WatchesDescriptorsAndSignals) {
    EventLoop loop("aerlo.test");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    FileDescriptor readEnd(fds[0]), writeEnd(fds[1]);
    std::string received;
    loop.watch(readEnd.get(), EPOLLIN, [&](std::uint32_t) {
        char buffer[16];
        const auto got = ::read(readEnd.get(), buffer, sizeof(buffer));
        received.append(buffer, std::size_t(got));
        loop.unwatch(readEnd.get());
        ::raise(SIGUSR1); // blocked on this thread, so it waits for the signalfd
    });
    bool signalled = false;
    // Must be registered before run(): SIGUSR1 ends a process by default, and the pipe's handler
    // raises it from inside the loop.
    loop.onSignal(SIGUSR1, [&] {
        signalled = true;
        loop.stop();
    });
    loop.post([&] { ASSERT_EQ(::write(writeEnd.get(), "ping", 4), 4); });
    loop.run();
    EXPECT_EQ(received, "ping");
    EXPECT_TRUE(signalled);
}

TEST(EventLoop, RunsOnItsOwnThreadAndSurvivesAFailingHandler) {
    // Declared outside the block so that it outlives the loop, whose thread sets it, also when the
    // assertion below returns early.
    std::promise<bool> onLoop;
    {
        EventLoop loop("aerlo.test");
        loop.start();
        loop.post([] { throw std::runtime_error("handler failing on purpose"); });
        loop.post([&] { onLoop.set_value(loop.isCurrent()); });
        EXPECT_FALSE(loop.isCurrent());
        auto ran = onLoop.get_future();
        ASSERT_TRUE(testing::arrives(ran)) << "the loop never ran the handler after the failing one";
        EXPECT_TRUE(ran.get());
    }
}

} // namespace
} // namespace aerlo
