#pragma once

#include "engine/Prelude.h"

/// A tween of its object's local pose, written in data: `TweenAnimation: {rotateBy: -360, seconds: 2, loops: -1}`.
/// The offsets count from the pose in which it first plays.
class TweenAnimation : public Component {
public:
    static void Describe(Type<TweenAnimation>& type);

    void Restart();
    void Pause() { tween.Pause(); }

    void OnFirstFrame() override;

    Event<> OnComplete;

private:
    Tween Build();

    Vec2 moveBy{0};
    float rotateBy = 0;
    float scaleBy = 1;
    float seconds = 1;
    float delay = 0;
    Curve ease = Ease::InOutSine;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = false;

    Tween tween;
};
