/*
 * Checks that work runs on several threads at once, reports back in the next frame and is waited
 * for at the end of a run.
 */
#include "engine/services/WorkerPool.h"

#include "support/EngineTest.h"

#include <latch>
#include <thread>

using WorkerPoolTest = EngineTest;

TEST_F(WorkerPoolTest, WorkRunsSideBySideAndReportsToLivingOwnersInTheNextFrame) {
    // The latch opens when eight jobs wait at it together, so a pool that ran fewer at a time
    // would hang here.
    std::latch together(8);
    int done = 0;
    const Callback<> count(this, [&] { ++done; });
    for (int i = 0; i < 8; ++i) WorkerPool::Run([&] { together.arrive_and_wait(); }, count);
    WorkerPool::Run([] { Fail("broken work"); }, count);
    {
        const Tracked leaving;
        WorkerPool::Run([] {}, {&leaving, [&] { ++done; }});
    }

    ExpectError("broken work");
    EXPECT_EQ(done, 0);
    Step();
    // Eight and not ten: the failed job and the one whose owner has gone do not report.
    EXPECT_EQ(done, 8);
}

TEST_F(WorkerPoolTest, TheEndOfARunWaitsForWorkThatHasBegun) {
    std::latch begun(1);
    bool finished = false;
    WorkerPool::Run([&] {
        begun.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        finished = true;
    });
    begun.wait();
    Restart();
    EXPECT_TRUE(finished);
}
