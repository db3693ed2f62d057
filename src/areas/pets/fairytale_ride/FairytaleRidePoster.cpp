/*
 * Answers a touch on the poster by showing the blink drawing, playing it from the start and
 * sounding a magic chime. There is no lock, so touching again during a blink starts it over. The
 * touch handler is bound in Initialize and removed in OnDestroyed.
 */
#include "areas/pets/fairytale_ride/FairytaleRidePoster.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "engine/drawing/VectorSprite.h"

void FairytaleRidePoster::Describe(Type<FairytaleRidePoster>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("touchEvent", &FairytaleRidePoster::touchEvent)
        .Required("blinkEyeAnimation", &FairytaleRidePoster::blinkEyeAnimation);
}

void FairytaleRidePoster::Initialize() {
    SaveableObjectStatic::Initialize();
    touchEvent->OnTouch.Bind(this, &FairytaleRidePoster::OnTouch);
}

void FairytaleRidePoster::OnDestroyed() {
    if (touchEvent) touchEvent->OnTouch.Remove(this, &FairytaleRidePoster::OnTouch);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRidePoster::ChangeSVGState(AnimationStateEnum state) {
    // The renderer is looked up on the animator's own object; without one, the state change does
    // nothing.
    if (const auto renderer = blinkEyeAnimation->Get<VectorSprite>())
        renderer->SetEnabled(state == AnimationStateEnum::BlinkEye);
}

void FairytaleRidePoster::OnTouch(const QZRaycastHit&) {
    // Shown first, so that the restarted blink is visible even if the renderer was off.
    ChangeSVGState(AnimationStateEnum::BlinkEye);
    blinkEyeAnimation->Restart();
    PropSound::ScenePlayer()->Play("General_Magic"_sound, Self());
}
