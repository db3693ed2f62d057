/*
 * Sets the neighbouring clip player to a random time before playing it; without a clip player it
 * does nothing.
 */
#include "areas/pets/shell/DelayPlayAnimation.h"

#include "engine/animation/ClipPlayer.h"

void DelayPlayAnimation::Describe(Type<DelayPlayAnimation>& type) {
    type.Base<Component>();
}

void DelayPlayAnimation::OnFirstFrame() {
    const Ref<ClipPlayer> animation = Get<ClipPlayer>();
    if (!animation) return;
    Clip& clip = animation->GetClip();
    clip.time = Random::Range(0.f, clip.length);
    animation->Play();
}
