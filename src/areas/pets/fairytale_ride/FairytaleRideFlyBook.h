#pragma once

#include "engine/objects/Component.h"

class BoxCollider;
class FairytaleRideSpellBook;
class StreetSVGAnimator;

/// A little book that flaps about the hall from point to point while the spell book lies open.
class FairytaleRideFlyBook : public Component {
public:
    NESTED_ENUM(ActionTypeEnum, Fly, Idle);

    static void Describe(Type<FairytaleRideFlyBook>& type);

    void OnCreated() override;
    void OnDestroyed() override;

    void Idle();

private:
    void OnSceneInitialized();
    void OnBookStateChange(bool isOpen);
    void Fly();
    void PlayFlyAnimation();
    void PlayIdleAnimation();

    Ref<StreetSVGAnimator> bookIdleAnimation;
    Ref<StreetSVGAnimator> bookFlyAnimation;
    float moveSpeed = 0.1f;
    Ref<BoxCollider> area;
    Ref<FairytaleRideSpellBook> spellBook;
};
