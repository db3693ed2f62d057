/*
 * Restarts the eye animation at irregular moments. Each wait is drawn anew between half of
 * intervalTime and the whole of it, so the default of 10 gives waits between 5 and 10.
 */
#include "areas/pets/resort/PetResortFishEye.h"

#include "content/props/animation/StreetSVGAnimator.h"

void PetResortFishEye::Describe(Type<PetResortFishEye>& type) {
    type.Base<Component>()
        .Derived("fishEyeAnimator", &PetResortFishEye::fishEyeAnimator)
        .Optional("intervalTime", &PetResortFishEye::intervalTime);
}

void PetResortFishEye::OnCreated() {
    randomIntervalTime = Random::Range(intervalTime * 0.5f, intervalTime);
}

void PetResortFishEye::OnFrame() {
    addTime += Time::Delta();
    if (addTime <= randomIntervalTime) return;
    if (fishEyeAnimator) fishEyeAnimator->Restart();
    randomIntervalTime = Random::Range(intervalTime * 0.5f, intervalTime);
    addTime = 0;
}
