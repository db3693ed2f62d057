/*
 * Sways its object on local y with one endless tween: with the defaults, a start at 1.0 eases to
 * 0.7 in 1.5 seconds and back in another 1.5.
 */
#include "areas/holiday/forest/HolidayForestSwimRingTweenFloating.h"

#include "engine/Prelude.h"

void HolidayForestSwimRingTweenFloating::Describe(Type<HolidayForestSwimRingTweenFloating>& type) {
    type.Base<Component>()
        .Optional("distance", &HolidayForestSwimRingTweenFloating::distance)
        .Optional("duration", &HolidayForestSwimRingTweenFloating::duration);
}

void HolidayForestSwimRingTweenFloating::OnFirstFrame() {
    Tweens::Kill(Self());
    Tweens::Move(Self(), Axis::Y, Self()->LocalPosition().y - distance, duration, Space::Local)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::Endless, LoopType::Yoyo);
}
