#pragma once

#include "areas/pets/ice_cream/CafeIcecreamBall.h"
#include "core/scenes/objects/IInitializeable.h"
#include "core/scenes/touch/OddmereTrigger.h"

class CafeIcecreamBall;
class ClipPlayer;
class EffectController;

/// A flower of the cafe that squeezes its syrup onto a ball of ice cream carried through it, and squeezes when tapped.
class PetsCafeSyrupFlower : public Component,
                            public IInitializeable,
                            public IOddmereTriggerHolder,
                            public IOddmereTriggerListener {
public:
    static void Describe(Type<PetsCafeSyrupFlower>& type);

    void Initialize() override;
    void OnTriggerEnter(Ref<IOddmereTriggerHolder> contactHolder) override;
    void OnTriggerExit(Ref<IOddmereTriggerHolder>) override {}

    void SqueezeSyrup(Ref<CafeIcecreamBall> ball);
    void PlayAnimation();

private:
    /// Squeezes with a squish, as a finger would.
    void OnTap();

    SyrupFlavor flaovr = SyrupFlavor::Pink;
    Ref<ClipPlayer> squeezeAnimation;
    Ref<EffectController> effect;
};
