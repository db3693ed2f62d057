/*
 * Plays the two snoring sounds in step with the sleeping animation, by comparing each new frame
 * index of the first animator with two configured ones.
 */
#include "areas/pets/fairytale_ride/FairytaleRideGiantIdleAnimation.h"

#include "content/props/PropSound.h"

void FairytaleRideGiantIdleAnimation::Describe(Type<FairytaleRideGiantIdleAnimation>& type) {
    type.Base<FairytaleRideGiantAnimation>()
        .Optional("snoreInFrameIndex", &FairytaleRideGiantIdleAnimation::snoreInFrameIndex)
        .Optional("snoreOutFrameIndex", &FairytaleRideGiantIdleAnimation::snoreOutFrameIndex);
}

void FairytaleRideGiantIdleAnimation::OnCreated() {
    firstAnimation->OnFrameChange.Bind(this, &FairytaleRideGiantIdleAnimation::OnFrameChange);
}

void FairytaleRideGiantIdleAnimation::OnDestroyed() {
    if (firstAnimation) firstAnimation->OnFrameChange.Remove(this, &FairytaleRideGiantIdleAnimation::OnFrameChange);
}

void FairytaleRideGiantIdleAnimation::OnFrameChange(Ref<StreetSVGAnimator>, int index) {
    // With the defaults, frame 0 plays the breath in and frame 2 the breath out. If both are set
    // to the same index, only the breath in is heard.
    if (index == snoreInFrameIndex)
        PropSound::ScenePlayer()->Play("FairyTailRide_Giant_Snore_in"_sound, Self());
    else if (index == snoreOutFrameIndex)
        PropSound::ScenePlayer()->Play("FairyTailRide_Giant_Snore_out"_sound, Self());
}
