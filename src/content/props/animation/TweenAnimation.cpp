/*
 * Drives move, turn and scale from a single value tween that runs from 0 to 1. The tween is built
 * at the first start and kept, and later starts rerun it.
 */
#include "content/props/animation/TweenAnimation.h"

void TweenAnimation::Describe(Type<TweenAnimation>& type) {
    type.Base<Component>()
        .Optional("moveBy", &TweenAnimation::moveBy)
        .Optional("rotateBy", &TweenAnimation::rotateBy)
        .Optional("scaleBy", &TweenAnimation::scaleBy)
        .Optional("seconds", &TweenAnimation::seconds)
        .Optional("delay", &TweenAnimation::delay)
        .Optional("ease", &TweenAnimation::ease)
        .Optional("loops", &TweenAnimation::loops)
        .Optional("loopType", &TweenAnimation::loopType)
        .Optional("autoPlay", &TweenAnimation::autoPlay)
        .Action("Restart", &TweenAnimation::Restart)
        .Action("Pause", &TweenAnimation::Pause)
        .Raises("OnComplete", &TweenAnimation::OnComplete);
}

void TweenAnimation::OnFirstFrame() {
    if (autoPlay) Restart();
}

void TweenAnimation::Restart() {
    if (tween)
        tween.Restart();
    else
        tween = Build();
}

Tween TweenAnimation::Build() {
    // The pose is captured once, here, and each step is computed from it, so repeated runs do not
    // add up.
    const auto apply = [this, position = Vec2(Self()->LocalPosition()), angle = Self()->LocalEuler().z,
                        scale = Self()->LocalScale()](float t) {
        // Parts without an offset are not written, which leaves them free for other code to move.
        if (moveBy != Vec2(0)) Self()->SetLocalPosition(position + moveBy * t);
        if (rotateBy != 0) Self()->SetLocalEuler({0, 0, angle + rotateBy * t});
        // A `scaleBy` of 1.5 at t = 0.5 gives 1.25 times the captured scale; unclamped, an ease
        // may overshoot.
        if (scaleBy != 1) Self()->SetLocalScale(scale * LerpUnclamped(1.f, scaleBy, t));
    };
    // Auto-kill is off so that the finished tween can be restarted from its first pose.
    return Tweens::Value(this, 0, 1, seconds, apply)
        .SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetAutoKill(false)
        .OnComplete({this, [this] { OnComplete.Raise(); }});
}
