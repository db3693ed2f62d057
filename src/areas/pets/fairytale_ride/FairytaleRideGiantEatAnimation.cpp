/*
 * Adds chewing sounds to the eating animation by listening to the frame changes of its ending
 * animator.
 */
#include "areas/pets/fairytale_ride/FairytaleRideGiantEatAnimation.h"

#include "content/props/PropSound.h"

void FairytaleRideGiantEatAnimation::Describe(Type<FairytaleRideGiantEatAnimation>& type) {
    type.Base<FairytaleRideGiantAnimation>();
}

void FairytaleRideGiantEatAnimation::OnCreated() {
    // Listens to the animator whose completion ends the meal, so the munching belongs to that
    // part.
    EndingAnimation()->OnFrameChange.Bind(this, &FairytaleRideGiantEatAnimation::OnFrameChange);
}

void FairytaleRideGiantEatAnimation::OnDestroyed() {
    if (const auto animator = EndingAnimation())
        animator->OnFrameChange.Remove(this, &FairytaleRideGiantEatAnimation::OnFrameChange);
}

void FairytaleRideGiantEatAnimation::OnFrameChange(Ref<StreetSVGAnimator>, int index) {
    // Frame indices start at 0, so the sound falls on 8, 17, 26 and so on.
    if ((index + 1) % 9 == 0) PropSound::ScenePlayer()->Play("FairyTailRide_Giant_Eat_Chew"_sound, Self());
}
