/*
 * Runs two independent loops on the moon. The blink keeps itself going through its completion
 * event, which books the next restart. The coroutine plays one random movement, waits for it to
 * end, rests 2 to 5 seconds and begins again. Initialize starts both, and the pending routine
 * keeps a repeated call from starting them twice.
 */
#include "content/props/daynight/DayNightMoonAnimation.h"

#include "content/props/animation/StreetSVGAnimator.h"

void DayNightMoonAnimation::Describe(Type<DayNightMoonAnimation>& type) {
    type.Base<Component>()
        .Required("bottomPivot", &DayNightMoonAnimation::bottomPivot)
        .Required("centerPivot", &DayNightMoonAnimation::centerPivot)
        .Required("blinkAnimation", &DayNightMoonAnimation::blinkAnimation);
}

void DayNightMoonAnimation::Initialize() {
    if (moving) return;
    blinkAnimation->OnComplete.Bind(this, &DayNightMoonAnimation::OnBlinkAnimationComplete);
    blinkAnimation->Restart();
    moving = RunRoutine(this, Move());
}

void DayNightMoonAnimation::OnBlinkAnimationComplete() {
    CallAfter(Random::Range(1.f, 5.f), {this, [this] { blinkAnimation->Restart(); }});
}

Routine DayNightMoonAnimation::Move() {
    while (true) {
        co_await PlayRotateAnimation();
        co_await Seconds{Random::Range(2.f, 5.f)};
    }
}

Tween DayNightMoonAnimation::PlayRotateAnimation() {
    const auto swingTo = [this](float degrees) {
        return Tweens::Rotate(bottomPivot, {0, 0, degrees}, 1, Turn::Shortest, Space::Local);
    };
    const auto turnBy = [this](float degrees, float seconds) {
        return Tweens::Rotate(centerPivot, {0, 0, degrees}, seconds, Turn::Additive, Space::Local);
    };
    const Tween sequence = Tweens::Sequence(this);
    // The default branch takes whatever the first two cases leave, so each draw returns a tween.
    switch (Random::Range(0, 3)) {
    // From the rest angle of 180 this leans 8 degrees to 172 and comes back, twice over.
    case 0: return sequence.Append(swingTo(172)).Append(swingTo(180)).SetLoops(2);
    // A full additive turn ends at the angle where it began, so turns do not add up to a tilt.
    case 1: return sequence.Append(turnBy(360, 8));
    default: return sequence.Append(turnBy(-360, 2)).SetEase(Ease::OutQuad);
    }
}
