/*
 * Switches a flower between idle and shower through four animators: idle, start, play, end and
 * back to idle. A tap flips showerOn and starts the start or end animator, whose completion runs
 * the callback that shows the next stage. Only one such callback is pending at a time, held in
 * animationCallback together with the animator it waits for. Particles and sound run only during
 * the play stage.
 */
#include "areas/pets/flowers/PetsHatchShowerFlower.h"

#include "content/items/effects/EffectController.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/drawing/VectorSprite.h"

void PetsHatchShowerFlower::Describe(Type<PetsHatchShowerFlower>& type) {
    type.Base<Component>()
        .Required("tap", &PetsHatchShowerFlower::tap)
        .Required("idleAnimator", &PetsHatchShowerFlower::idleAnimator)
        .Required("startAnimator", &PetsHatchShowerFlower::startAnimator)
        .Required("playAnimatior", &PetsHatchShowerFlower::playAnimatior)
        .Required("endAnimator", &PetsHatchShowerFlower::endAnimator)
        .Required("showerParticle", &PetsHatchShowerFlower::showerParticle);
}

void PetsHatchShowerFlower::Initialize() {
    tap->OnTap.Bind(this, &PetsHatchShowerFlower::OnTap);
    DisableAllAnimatorRender();
    ToggleAnimator(idleAnimator, true);
}

// The play animator is not asked, so a tap during the running shower ends it.
bool PetsHatchShowerFlower::CanToggle() const {
    return !startAnimator->IsPlaying() && !endAnimator->IsPlaying();
}

void PetsHatchShowerFlower::OnTap() {
    if (!CanToggle()) return;
    showerOn = !showerOn;
    ToggleShower(showerOn);
}

// Leaves showerOn alone; OnTap flips it beforehand.
void PetsHatchShowerFlower::ToggleShower(bool on) {
    ToggleAnimator(idleAnimator, false);
    ToggleAnimator(playAnimatior, false);
    if (on) {
        ToggleAnimator(startAnimator, true, {this, &PetsHatchShowerFlower::OnShowerStarted});
        return;
    }
    // Water and sound stop at once, before the end animator has played.
    showerParticle->Stop();
    showerSound.Stop();
    ToggleAnimator(endAnimator, true, {this, &PetsHatchShowerFlower::OnShowerEnded});
}

void PetsHatchShowerFlower::OnShowerStarted() {
    ToggleAnimatorRender(startAnimator, false);
    ToggleAnimator(playAnimatior, true);
    showerParticle->Play();
    if (!showerSound.IsTracked()) showerSound.Play(SoundInfo::Find("EnchantedCafe_Flower_Shower"_sound), Self());
}

void PetsHatchShowerFlower::OnShowerEnded() {
    ToggleAnimatorRender(endAnimator, false);
    ToggleAnimator(idleAnimator, true);
}

// Without a callback this leaves a pending one untouched, which lets the stage handlers call it
// freely. With a callback, the pending one is run first, since there is room for only one.
void PetsHatchShowerFlower::ToggleAnimator(Ref<StreetSVGAnimator> animator, bool on, Callback<> callback) {
    if (callback) TriggerAnimationCallback();
    ToggleAnimatorRender(animator, on);
    if (!on) {
        animator->Stop();
        return;
    }
    if (callback) {
        animationCallback = std::move(callback);
        awaited = animator;
        animator->OnComplete.Bind(this, &PetsHatchShowerFlower::TriggerAnimationCallback);
    }
    animator->Restart();
    animator->UpdateMesh();
}

// Serves both as the completion handler and as the way to finish a pending stage early. Everything
// is unbound and cleared before the callback runs, so the callback cannot run twice and may itself
// set up a new wait.
void PetsHatchShowerFlower::TriggerAnimationCallback() {
    if (awaited) awaited->OnComplete.Remove(this, &PetsHatchShowerFlower::TriggerAnimationCallback);
    awaited = nullptr;
    if (const Callback<> pending = std::exchange(animationCallback, {})) pending();
}

void PetsHatchShowerFlower::ToggleAnimatorRender(Ref<StreetSVGAnimator> animator, bool on) {
    animator->SvgRender()->SetEnabled(on);
}

void PetsHatchShowerFlower::DisableAllAnimatorRender() {
    for (const auto& animator : {idleAnimator, startAnimator, playAnimatior, endAnimator})
        ToggleAnimatorRender(animator, false);
}
