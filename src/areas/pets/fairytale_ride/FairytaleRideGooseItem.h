#pragma once

#include "content/props/PropSound.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class ActionAreaAttach;
class BoxCollider;
class ClipPlayer;
class Collider;
class ItemDraggable;
class QZTapChecker;
class StreetSVGAnimator;
struct TapInfo;

/// The goose who wanders about the meadow and honks now and then. A tap makes her lay one of the golden eggs that
/// she carries, for as long as she has one.
class FairytaleRideGooseItem : public SaveableObjectStatic {
public:
    NESTED_ENUM(GooseStateEnum, Idle, Walk, Honk, LayEgg, LayingEgg);

    static void Describe(Type<FairytaleRideGooseItem>& type);

    void Initialize() override;
    void OnDestroyed() override;

    GooseStateEnum State() const { return gooseState; }

    void StartWalk();
    void StopWalk();
    void ChangeSVGState(GooseStateEnum state);
    void ToggleInputCollider(bool on);

private:
    Vec2 GetNewPosition();
    void Walk();
    void OnWalkLegDone();
    void PlayHonk();
    void OnHonkComplete(Ref<StreetSVGAnimator> animator);
    void TapChecker_OnTap(TapInfo tap);
    void OnLayEggFrameChange(Ref<StreetSVGAnimator> animator, int index);
    void LayEggAnimation();
    void FinishLay(Ref<ItemDraggable> egg);
    void ItemPool_OnItemAttached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void OnScenePreparingSave();
    void OnSceneInitialized();
    void PlaySound(std::string_view name);

    Ref<ActionAreaAttach> itemPool;
    Ref<StreetSVGAnimator> walkAnimation;
    Ref<StreetSVGAnimator> layEggAnimation;
    Ref<StreetSVGAnimator> honkAnimation;
    float moveSpeed = 0.1f;
    Ref<QZTapChecker> tapChecker;
    Ref<Collider> areaCollider;
    Ref<ClipPlayer> gooseAnimation;
    bool canWalk = false;
    GooseStateEnum gooseState = GooseStateEnum::Idle;
    Ref<BoxCollider> tapCollider;
    std::string layAnimationName = "GooseLayEgg";
    float animationTime = 0;
    PropSound voice;
    /// Between leaving the pool and landing, an egg is held by nobody.
    Ref<ItemDraggable> layingEgg;
};
