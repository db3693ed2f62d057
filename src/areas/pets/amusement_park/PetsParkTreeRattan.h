#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class EffectController;
class QZRaycastReceiver;
class StreetSVGAnimator;
class VectorSprite;
struct QZRaycastHit;

/// A creeper hanging from a tree: it sways now and then, rolls up when it is touched and unrolls by itself later. Its
/// optional `nightRender` dusks it over by night, drawing whichever frame the creeper shows.
class PetsParkTreeRattan : public Component, public IInitializeable {
public:
    static void Describe(Type<PetsParkTreeRattan>& type);

    void Initialize() override;
    void PlayIdleAnimationRandomly();

    bool IsIdle() const { return idle; }
    void OnLateFrame() override;

private:
    void HandleOnTouch(const QZRaycastHit& hit);
    void RollUp();
    void RollDown();
    void TimedRollDown();
    void OnRollDownFinished(Ref<StreetSVGAnimator> animator);

    Ref<StreetSVGAnimator> idleAnimator;
    Ref<StreetSVGAnimator> tapAnimator;
    Ref<EffectController> effect;
    Ref<VectorSprite> idleRender;
    Ref<VectorSprite> tapRender;
    Ref<VectorSprite> nightRender;
    bool idle = true;
    bool initialized = false;
};
