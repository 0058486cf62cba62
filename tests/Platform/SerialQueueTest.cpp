/*
 * Submits jobs to a SerialQueue and looks at what they left behind, both while the queue lives and
 * after its destructor has run the remaining work. The inner blocks end the queue before the
 * results are read.
 */
#include "Platform/SerialQueue.h"

#include <atomic>
#include <gtest/gtest.h>
#include <vector>

namespace aerlo {
namespace {

TEST(SerialQueue, RunsWorkInOrderOnOneThread) {
    std::vector<int> order;
    std::thread::id worker;
    {
        SerialQueue queue("aerlo.test");
        for (int i = 0; i < 100; ++i)
            queue.submit([&, i] {
                if (i == 0) worker = std::this_thread::get_id();
                EXPECT_EQ(std::this_thread::get_id(), worker);
                EXPECT_TRUE(queue.isCurrent());
                order.push_back(i);
            });
        // The sync job is queued behind the hundred others, so it sees all of them done.
        EXPECT_EQ(queue.sync([&] { return order.size(); }), 100u);
    }
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
}

TEST(SerialQueue, DrainsOnDestructionAndCarriesErrors) {
    std::atomic<int> done = 0;
    std::future<int> failing;
    {
        SerialQueue queue("aerlo.test");
        queue.submit([] { throw std::runtime_error("plain job failing"); });
        for (int i = 0; i < 10; ++i) queue.submit([&] { ++done; });
        failing = queue.async([]() -> int { throw std::runtime_error("boom"); });
        // Work that a job submits, also once the queue is being destroyed, runs too.
        queue.submit([&] { queue.submit([&] { ++done; }); });
    }
    // Ten plain jobs and the nested one make 11, although the first job threw.
    EXPECT_EQ(done, 11);
    EXPECT_THROW(failing.get(), std::runtime_error);
}

} // namespace
} // namespace aerlo
