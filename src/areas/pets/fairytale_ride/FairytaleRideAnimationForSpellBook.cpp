/*
 * Couples an optional clip and an optional SVG animator to the state of a spell book. Initialize
 * binds to the book's change event, which starts both on opening and stops both on closing;
 * OnDestroyed takes the binding off again. Until the first change is reported, this class starts
 * neither.
 */
#include "areas/pets/fairytale_ride/FairytaleRideAnimationForSpellBook.h"

#include "areas/pets/fairytale_ride/FairytaleRideSpellBook.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/animation/ClipPlayer.h"

void FairytaleRideAnimationForSpellBook::Describe(Type<FairytaleRideAnimationForSpellBook>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("spellBook", &FairytaleRideAnimationForSpellBook::spellBook)
        .Optional("stagioAnimation", &FairytaleRideAnimationForSpellBook::stagioAnimation)
        .Optional("SVGAnimation", &FairytaleRideAnimationForSpellBook::SVGAnimation);
}

void FairytaleRideAnimationForSpellBook::Initialize() {
    SaveableObjectStatic::Initialize();
    spellBook->OnBookStateChange().Bind(this, &FairytaleRideAnimationForSpellBook::OnBookStateChange);
}

void FairytaleRideAnimationForSpellBook::OnDestroyed() {
    // The book may already be gone when this object is destroyed.
    if (spellBook) spellBook->OnBookStateChange().Remove(this, &FairytaleRideAnimationForSpellBook::OnBookStateChange);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRideAnimationForSpellBook::OnBookStateChange(bool isOpened) {
    if (isOpened)
        PlayAnimation();
    else
        StopAnimation();
}

void FairytaleRideAnimationForSpellBook::PlayAnimation() {
    if (stagioAnimation) stagioAnimation->Play();
    if (SVGAnimation) SVGAnimation->Restart();
}

void FairytaleRideAnimationForSpellBook::StopAnimation() {
    if (stagioAnimation) {
        Clip& clip = stagioAnimation->GetClip();
        clip.time = 0;
        // Applies the pose at time 0 before the clip stops, so that the prop returns to its first
        // pose instead of halting halfway through a movement.
        stagioAnimation->Sample();
        stagioAnimation->Stop();
    }
    if (SVGAnimation) SVGAnimation->Stop();
}
