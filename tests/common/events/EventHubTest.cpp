/*
 * Checks the order in which events and signals call their handlers, also when a handler changes
 * the list or publishes while a publish is running. Handler makes callbacks that add their letter
 * to calls, so the string read by TakeCalls is the exact order of the calls.
 */
#include "common/events/FrameworkEvents.h"
#include "common/events/Signal.h"
#include "support/EngineTest.h"

namespace {

class EventHubTest : public EngineTest {
protected:
    /// Notes its letter in `calls`, then does `more`.
    template <class... Args>
    Callback<Args...> Handler(
        char letter, const std::function<void()>& more = [] {}) {
        return {this, [=, this] {
                    calls += letter;
                    more();
                }};
    }
    std::string TakeCalls() { return std::exchange(calls, {}); }

    std::string calls;
};

TEST_F(EventHubTest, TheNewestComesFirstAndOnlyEventsOfSeveralValuesHoldAHandlerTwice) {
    auto& plain = QZBaseEventAggregator::GetEvent<OnDataFetchedEvent>();
    const auto a = Handler('a');
    for (const auto& handler : {a, Handler('b'), Handler('c'), a}) plain.Subscribe(handler);
    QZBaseEventAggregator::GetEvent<OnDataFetchedEvent>().Publish();
    QZBaseEventAggregator::GetEvent<OnDataFetchStartedEvent>().Publish();
    // Subscribing a again moves it to the front instead of adding it twice.
    EXPECT_EQ(TakeCalls(), "acb");

    auto& onScreen = QZBaseEventAggregator::GetEvent<OnModuleOnScreenEvent>();
    const auto twice = Handler<const std::string&, bool>('t');
    onScreen.Subscribe(twice);
    onScreen.Subscribe(twice);
    onScreen.Publish("key", true);
    onScreen.Unsubscribe(twice);
    onScreen.Publish("key", true);
    EXPECT_EQ(TakeCalls(), "ttt");
}

TEST_F(EventHubTest, AHandlerMayChangeTheSubscriptionsAndPublishAgain) {
    auto& event = QZBaseEventAggregator::GetEvent<OnDataFetchedEvent>();
    const auto b = Handler('b');
    Callback<> c;
    c = Handler('c', [&] {
        // b and c leave before the inner publish, which therefore reaches a alone and does not
        // call c again without end. The outer one then skips b, goes on to a and leaves out the
        // new d: caa.
        event.Unsubscribe(b);
        event.Unsubscribe(c);
        event.Publish();
        event.Subscribe(Handler('d'));
    });
    for (const auto& handler : {Handler('a'), b, c}) event.Subscribe(handler);
    event.Publish();
    EXPECT_EQ(TakeCalls(), "caa");
    event.Publish();
    EXPECT_EQ(TakeCalls(), "da");
}

TEST_F(EventHubTest, ASignalCallsLateListenersAtOnceAndOneShotsOnlyOnce) {
    Signal<int> signal;
    const auto b = Handler<int>('b');
    Callback<int> a;
    a = Handler<int>('a', [&] {
        signal.RemoveListener(a);
        signal.AddListener(b);
    });
    signal.AddListener(a);
    signal.AddListener(a);
    signal.AddOnce(Handler<int>('o', [&] { signal.Dispatch(2); }));
    // a swaps itself for b, which still hears 1. Then o dispatches 2, which reaches b but not o
    // again: abob.
    signal.Dispatch(1);
    EXPECT_EQ(TakeCalls(), "abob");
    signal.Dispatch(3);
    EXPECT_EQ(TakeCalls(), "b");
}

} // namespace
