#pragma once

#include "content/props/PropSound.h"
#include "core/scenes/objects/IInitializeable.h"

class EffectController;
class QZTapChecker;
class StreetSVGAnimator;

/// A flower of the cafe that a tap turns into a shower, and the next tap back into a flower.
class PetsHatchShowerFlower : public Component, public IInitializeable {
public:
    static void Describe(Type<PetsHatchShowerFlower>& type);

    void Initialize() override;

    /// While the shower starts or ends, taps are ignored.
    bool CanToggle() const;
    void ToggleShower(bool on);
    bool IsShowerOn() const { return showerOn; }

private:
    void OnTap();
    void ToggleAnimator(Ref<StreetSVGAnimator> animator, bool on, Callback<> callback = {});
    void ToggleAnimatorRender(Ref<StreetSVGAnimator> animator, bool on);
    void DisableAllAnimatorRender();
    void TriggerAnimationCallback();
    void OnShowerStarted();
    void OnShowerEnded();

    Ref<QZTapChecker> tap;
    Ref<StreetSVGAnimator> idleAnimator;
    Ref<StreetSVGAnimator> startAnimator;
    Ref<StreetSVGAnimator> playAnimatior;
    Ref<StreetSVGAnimator> endAnimator;
    Ref<EffectController> showerParticle;

    bool showerOn = false;
    /// The animator that the pending callback waits for.
    Ref<StreetSVGAnimator> awaited;
    Callback<> animationCallback;
    PropSound showerSound;
};
