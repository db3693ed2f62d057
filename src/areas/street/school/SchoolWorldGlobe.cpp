/*
 * Plays an animation and an optional sound when the globe is touched. The touch handler and the
 * named action both end in PlayAnimation, so its conditions hold for either.
 */
#include "areas/street/school/SchoolWorldGlobe.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/items/ItemSoundManager.h"

void SchoolWorldGlobe::Describe(Type<SchoolWorldGlobe>& type) {
    type.Base<ItemDraggable>()
        .Required("mAnimator", &SchoolWorldGlobe::mAnimator)
        .Required("mReceiver", &SchoolWorldGlobe::mReceiver)
        .Optional("tapSound", &SchoolWorldGlobe::tapSound)
        .Action("PlayAnimation", &SchoolWorldGlobe::PlayAnimation);
}

void SchoolWorldGlobe::Initialize() {
    ItemDraggable::Initialize();
    mReceiver->OnTouch.Bind(this, &SchoolWorldGlobe::OnTouched);
}

void SchoolWorldGlobe::OnObjectDestroyed() {
    // The receiver may already be gone at this point, hence the check; otherwise its touch event
    // would keep a handler to a destroyed globe.
    if (mReceiver) mReceiver->OnTouch.RemoveAll(this);
}

void SchoolWorldGlobe::OnTouched(const QZRaycastHit&) {
    PlayAnimation();
}

void SchoolWorldGlobe::PlayAnimation() {
    // A touch during a spin is ignored, so the animation runs to its end and its sound is not
    // started twice.
    if (IsWrapped() || CurrentState() != ObjectState::Active || mAnimator->IsPlaying()) return;
    mAnimator->Restart();
    if (!tapSound.empty()) ItemSoundManager::Instance()->PlayCustomItemSound(tapSound, Self(), true);
}
