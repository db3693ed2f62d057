/*
 * Ties a touch receiver to a handler that restarts the toy's animation and plays a rattle, from
 * initialization until destruction.
 */
#include "areas/pets/fairytale_ride/FairytaleRideBookcase.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"

void FairytaleRideBookcase::Describe(Type<FairytaleRideBookcase>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("touchEvent", &FairytaleRideBookcase::touchEvent)
        .Required("littleToyAnimation", &FairytaleRideBookcase::littleToyAnimation);
}

void FairytaleRideBookcase::Initialize() {
    SaveableObjectStatic::Initialize();
    touchEvent->OnTouchAndRelease.Bind(this, &FairytaleRideBookcase::OnTouchAndRelease);
}

void FairytaleRideBookcase::OnDestroyed() {
    // Unbound before the base teardown, so the receiver no longer calls into this object.
    if (touchEvent) touchEvent->OnTouchAndRelease.Remove(this, &FairytaleRideBookcase::OnTouchAndRelease);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRideBookcase::OnTouchAndRelease(const QZRaycastHit&) {
    // A tap while the toy is still moving starts it over instead of being ignored.
    littleToyAnimation->Restart();
    PropSound::ScenePlayer()->Play("General_Toy_Rattle"_sound, Self());
}
