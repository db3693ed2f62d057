/*
 * Turns the rays and changes the face in two loops that run side by side and share only the range
 * of their pauses. The rays turn in a coroutine; each finished face books the next one through
 * OnBodyAnimationComplete. Initialize starts both once, guarded by the pending routine.
 */
#include "content/props/daynight/DayNightSunAnimation.h"

#include "content/props/animation/StreetSVGAnimator.h"

void DayNightSunAnimation::Describe(Type<DayNightSunAnimation>& type) {
    type.Base<Component>()
        .Required("borderAnimation", &DayNightSunAnimation::borderAnimation)
        .Required("bodyAnimation", &DayNightSunAnimation::bodyAnimation)
        .Optional("bodySVGList", &DayNightSunAnimation::bodySVGList)
        .Optional("minInterval", &DayNightSunAnimation::minInterval)
        .Optional("maxInterval", &DayNightSunAnimation::maxInterval);
}

void DayNightSunAnimation::Initialize() {
    if (turning) return;
    turning = RunRoutine(this, TurnRays());
    bodyAnimation->OnComplete.Bind(this, &DayNightSunAnimation::OnBodyAnimationComplete);
    PlayRandomBodyAnimation();
}

Routine DayNightSunAnimation::TurnRays() {
    // Whole turns bring the rays back to their starting angle. Spread evenly over 12 seconds, 720
    // degrees make 60 degrees a second.
    const Vec3 twiceRound(0, 0, -720);
    while (true) {
        co_await Tweens::Rotate(borderAnimation, twiceRound, 12, Turn::Additive, Space::Local).SetEase(Ease::Linear);
        co_await Seconds{Random::Range(minInterval, maxInterval)};
    }
}

void DayNightSunAnimation::PlayRandomBodyAnimation() {
    // With no faces listed the body is neither given frames nor restarted from here.
    if (bodySVGList.empty()) return;
    bodyAnimation->SetFrames(Random::Pick(bodySVGList));
    bodyAnimation->Restart();
}

void DayNightSunAnimation::OnBodyAnimationComplete() {
    CallAfter(Random::Range(minInterval, maxInterval), {this, &DayNightSunAnimation::PlayRandomBodyAnimation});
}
