/*
 * Checks the ways to run code later or elsewhere: delayed calls, coroutine tasks, the queue for
 * the main thread and worker pools. Callbacks made by Note add letters to calls, so one string
 * shows both what ran and in which order; x marks a call that must not happen.
 */
#include "common/timing/InvokeExtensions.h"
#include "common/timing/InvokeHelper.h"
#include "common/timing/QZBaseInvokeHelper.h"
#include "common/timing/QZBaseTask.h"
#include "common/timing/QZBaseThreadManager.h"
#include "common/timing/QZBaseThreadPool.h"
#include "engine/objects/Scenes.h"
#include "engine/services/WorkerPool.h"
#include "support/EngineTest.h"

#include <latch>

namespace {

class TimingTest : public EngineTest {
protected:
    Callback<> Note(char letter) {
        return {this, [this, letter] { calls += letter; }};
    }
    // The wait comes after the letter, so a routine of two letters ends about two seconds after it
    // starts.
    Routine NoteEverySecond(char letter, int times) {
        while (times-- > 0) {
            calls += letter;
            co_await Seconds{1};
        }
    }

    std::string calls;
};

TEST_F(TimingTest, TheGamesCallsEndWithTheSceneAndTheFrameworksDoNot) {
    InvokeHelper::Invoke(Note('a'), 0);
    InvokeHelper::Invoke(Note('x'), 1);
    InvokeHelper::CancelInvoke(InvokeHelper::Invoke(Note('x'), 0));
    QZBaseInvokeHelper::Invoke(Note('c'), 1);
    EXPECT_EQ(calls, "");
    Scenes::Define("Next", "{}");
    Scenes::Load("Next");
    Step();
    InvokeHelper::Invoke({this, [this](char letter) { calls += letter; }}, 'b', 0.5f);
    Run(2);
    EXPECT_EQ(calls, "abc");

    Time::SetScale(0);
    QZBaseInvokeHelper::Invoke(Note('x'), 0.5f);
    // With time stopped, the call on real time still comes, while the other waits until
    // CleanInvokes drops it.
    QZBaseInvokeHelper::InvokeRealTime(Note('d'), 0.5f);
    Run(1);
    QZBaseInvokeHelper::CleanInvokes();
    Time::SetScale(1);
    Run(1);
    EXPECT_EQ(calls, "abcd");
}

TEST_F(TimingTest, CallsOnAComponentNeedItActive) {
    const auto component = Object::Create("Host")->Add<Component>();
    InvokeExtensions::InvokeFrame(component, Note('a'), 0);
    InvokeExtensions::InvokeFrame(component, Note('b'), 1);
    InvokeExtensions::Invoke(component, Note('x'), 1);
    EXPECT_EQ(calls, "a");
    Step();
    // Deactivating the component ends its waiting call for good: activating it again does not
    // bring back the x.
    component->Self()->SetActive(false);
    EXPECT_FALSE(InvokeExtensions::Invoke(component, Note('x'), 0));
    component->Self()->SetActive(true);
    Run(2);
    EXPECT_EQ(calls, "ab");
}

TEST_F(TimingTest, ATaskPausesAndTellsWhetherItWasStopped) {
    const auto noteEnd = [this](bool manual) { calls += manual ? '!' : '.'; };
    // The task starts in a later frame, so a listener added now misses nothing, and it runs on
    // after this handle is gone.
    QZBaseTask(this, NoteEverySecond('a', 2)).Finished().Add(this, noteEnd);
    EXPECT_EQ(calls, "");
    Run(3);
    EXPECT_EQ(calls, "aa.");

    const QZBaseTask task(this, NoteEverySecond('b', 9));
    task.Finished().Add(this, noteEnd);
    Step();
    task.Pause();
    Run(3);
    EXPECT_TRUE(task.Running());
    task.Unpause();
    // The wait of one second ran out during the pause, so the next b comes in the first frame
    // after it.
    Step();
    task.Stop();
    Run(3);
    EXPECT_EQ(calls, "aa.bb!");
}

TEST_F(TimingTest, QueuedActionsKeepTheirOrderAndOutliveAFailureButNotTheRun) {
    ExpectError("broken");
    QZBaseThreadManager::QueueOnMainThread(Note('d'), 0.5f);
    QZBaseThreadManager::QueueOnMainThread(Note('c'), -1);
    QZBaseThreadManager::QueueOnMainThread({this, [] { Fail("broken"); }});
    QZBaseThreadManager::QueueOnMainThread(Note('a'));
    QZBaseThreadManager::RunAsync([note = Note('b')] { QZBaseThreadManager::QueueOnMainThread(note); });
    Step();
    // a and b have no delay and go first, in the order queued; c, with its negative delay, is due
    // in the same frame but comes after them.
    EXPECT_EQ(calls, "abc");
    Run(0.6f);
    EXPECT_EQ(calls, "abcd");

    QZBaseThreadManager::RunAsync([note = Note('x')] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        QZBaseThreadManager::QueueOnMainThread(note);
    });
    // The worker may still be asleep here; what it queues later must not reach the new run.
    Restart();
    Step(2);
    EXPECT_EQ(calls, "abcd");
}

TEST_F(TimingTest, EightActionsRunAtOnceAndFailedOnesFreeTheirPlaces) {
    ExpectError("broken");
    // The extra one is for the test itself. The latch opens once maxThreads actions run at the
    // same time, and they keep their places until release.
    std::latch allStarted(QZBaseThreadManager::maxThreads + 1), release(1);
    std::atomic<bool> ninthRan = false;
    for (int i = 0; i < QZBaseThreadManager::maxThreads; ++i)
        QZBaseThreadManager::RunAsync([&] {
            allStarted.count_down();
            release.wait();
            Fail("broken");
        });
    QZBaseThreadManager::RunAsync([&] { ninthRan = true; });
    allStarted.arrive_and_wait();
    EXPECT_FALSE(ninthRan);
    release.count_down();
    Step(3);
    EXPECT_TRUE(ninthRan);
}

TEST_F(TimingTest, APoolFinishesItsTasksAndThenRefusesMore) {
    std::atomic<int> done = 0;
    QZBaseThreadPool pool(2);
    for (int i = 0; i < 50; ++i) pool.QueueTask([&] { ++done; });
    // Dispose returns after the queued tasks have run, so the count can be checked without
    // waiting.
    pool.Dispose();
    EXPECT_EQ(done, 50);
    EXPECT_THROW(pool.QueueTask([] {}), Failure);
}

} // namespace
