#pragma once

#include "common/input/IQZRaycastReceiverSortingProxy.h"
#include "common/input/QZInput.h"
#include "common/input/QZRaycastReceiver.h"
#include "engine/drawing/Camera.h"
#include "support/EngineTest.h"

/// A scene with a camera that passes touches on. Fingers are placed in world units; each move takes a frame.
class TouchTest : public EngineTest {
protected:
    using Texts = std::vector<std::string>;

    TouchTest() { Step(); }

    void Down(int finger, Vec2 at) {
        Input::FeedTouchDown(finger, camera->WorldToScreen(at));
        Step();
    }
    void Move(int finger, Vec2 to) {
        Input::FeedTouchMove(finger, camera->WorldToScreen(to));
        Step();
    }
    void Up(int finger) {
        Input::FeedTouchUp(finger);
        Step();
    }

    /// Notes each raise of the event in `heard`.
    template <class E> void Listen(E& event, const std::string& name) {
        event.Add(this, [this, name] { heard.push_back(name); });
    }
    Texts TakeHeard() { return std::exchange(heard, {}); }

    Ref<Camera> camera = Make("from: touch-camera")->Get<Camera>();
    Texts heard;
};
