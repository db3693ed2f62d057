/*
 * Runs a fireplace that starts lit and is toggled by touch, with a cross-fade between its lit and
 * dark pictures. A touch flips isOpen, changes the sounds and starts a fade, which OnFrame then
 * carries on through ChangeSVGState until that reports the end. The two halves share isFinish:
 * while it is false, frames advance the fade and touches are ignored.
 */
#include "areas/pets/fairytale_ride/FairytaleRideFireplace.h"

#include "common/input/QZRaycastReceiver.h"
#include "content/props/PropSound.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

void FairytaleRideFireplace::Describe(Type<FairytaleRideFireplace>& type) {
    type.Base<SaveableObjectStatic>()
        .Optional("drakSVG", &FairytaleRideFireplace::drakSVG)
        .Optional("lightSVG", &FairytaleRideFireplace::lightSVG)
        .Required("fireMold", &FairytaleRideFireplace::fireMold)
        .Required("touchEvent", &FairytaleRideFireplace::touchEvent);
}

void FairytaleRideFireplace::Initialize() {
    SaveableObjectStatic::Initialize();
    isOpen = true;
    isFinish = true;
    ChangeSVGState(true, 1);
    touchEvent->OnTouch.Bind(this, &FairytaleRideFireplace::TouchEvent_OnTouch);
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &FairytaleRideFireplace::OnSceneInitialized);
}

void FairytaleRideFireplace::OnDestroyed() {
    if (touchEvent) touchEvent->OnTouch.Remove(this, &FairytaleRideFireplace::TouchEvent_OnTouch);
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &FairytaleRideFireplace::OnSceneInitialized);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRideFireplace::OnSceneInitialized() {
    // The handler takes itself off, so the burning sound is started from here only once.
    LocalSceneManager::Find()->OnSceneInitialized.Remove(this, &FairytaleRideFireplace::OnSceneInitialized);
    fireSound.Play("General_Fire_Burning"_sound, Self());
}

void FairytaleRideFireplace::TouchEvent_OnTouch(const QZRaycastHit&) {
    // A touch during a fade is dropped, since setting addAlpha back to 0 would make the half-faded
    // pictures jump.
    if (!isFinish) return;
    isOpen = !isOpen;
    const auto player = PropSound::ScenePlayer();
    if (!isOpen) {
        fireSound.Stop();
        player->Play("General_Poof"_sound, Self());
    } else {
        player->Play("General_Magic"_sound, Self());
        fireSound.Play("General_Fire_Burning"_sound, Self());
    }
    ChangFireScale();
}

void FairytaleRideFireplace::ChangFireScale() {
    // The scaling is given 1 second and the fade ends when addAlpha reaches 1, so flame and
    // pictures finish at about the same time.
    Tweens::Scale(fireMold, isOpen ? 1.f : 0.f, 1);
    isFinish = false;
    addAlpha = 0;
    isAppear = isOpen;
}

void FairytaleRideFireplace::OnFrame() {
    if (isFinish) return;
    addAlpha += Time::Delta();
    isFinish = ChangeSVGState(isAppear, addAlpha);
}

// With bAppear true and alpha 0.25, the lit pictures get opacity 0.25 and the dark ones 0.75; with
// bAppear false the two values swap.
bool FairytaleRideFireplace::ChangeSVGState(bool bAppear, float alpha) {
    const float clamped = std::clamp(alpha, 0.f, 1.f);
    for (const auto& lit : lightSVG) {
        Color tint = normalColor;
        tint.a = bAppear ? clamped : 1 - clamped;
        lit->SetTint(tint);
    }
    for (const auto& dark : drakSVG) {
        Color tint = disappearColor;
        tint.a = bAppear ? 1 - clamped : clamped;
        dark->SetTint(tint);
    }
    // The end is judged on the unclamped sum: 0.98 plus a frame of 0.05 gives 1.03, which is drawn
    // as 1 and reported as finished.
    return alpha >= 1;
}

void FairytaleRideFireplace::ChangeFireState() {
    for (const auto& dark : drakSVG) dark->SetEnabled(!isOpen);
    for (const auto& lit : lightSVG) lit->SetEnabled(isOpen);
}
