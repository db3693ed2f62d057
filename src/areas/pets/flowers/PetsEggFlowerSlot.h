#pragma once

#include "areas/pets/flowers/PetsInteractFlowerSlot.h"
#include "core/areas/ActionAreaDestroy.h"

class EffectController;
class PetsEggRecycleArea;

/// The recycle flower: it swallows an egg or a hatched pet and sends a sparkle away, and the egg or pet goes back to
/// its start for the next visit. Anything else it swallows too, and spits out again.
class PetsEggFlowerSlot : public PetsInteractFlowerSlot {
public:
    static void Describe(Type<PetsEggFlowerSlot>& type);

    void Initialize() override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool CanItemTriggerHooverArea(Ref<ItemDraggable> item) override;

    void AddRecycleListener(Callback<> listener) { RecycleDelegate = std::move(listener); }
    /// While it closes over an item and swallows it.
    bool IsInteracting() const { return inInteracting; }
    bool IsFlying() const { return flying; }

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void TriggerBounce(Ref<ItemDraggable> item) override;
    void OnOpenAnimatorToggle(bool open) override;
    void OnCloseAnimationFinish() override;
    bool IsInteractable(Ref<ItemDraggable> item) const override;

private:
    void OnSceneInitialized();
    void PlayIdleEffect();
    void PlayGetItemEffect();
    void StartAttachProcess(Ref<ItemDraggable> item, Callback<> next);
    void ToggleIdleAnimation(bool on);
    void PlayAttachAnimation();
    void OnAttachAnimationEnd();
    void PlayEndAnimation();
    void OnEndAnimationEnd();
    void OnAttachCallback();
    void RecycleHatchable();
    void PlayFlyEffect();
    void OnFlyEnd();

    static void ShowAll(const std::vector<Ref<StreetSVGAnimator>>& animators, bool on);

    static constexpr float SwallowSeconds = 1.5f;
    static constexpr float FlySeconds = 3;
    static constexpr float FlyArcHeight = 5;

    Ref<PetsEggRecycleArea> recycleArea;
    Ref<EffectController> attachFinishEffect;
    Ref<EffectController> idleEffect;
    Ref<EffectController> openIdleEffect;
    Ref<EffectController> getItemEffect;
    Ref<EffectController> flyEffect;
    Ref<Object> flyTarget;
    std::vector<Ref<StreetSVGAnimator>> idleAnimators;
    std::vector<Ref<StreetSVGAnimator>> attachAnimators;
    std::vector<Ref<StreetSVGAnimator>> endAnimators;

    Callback<> RecycleDelegate;
    Vec3 flyStartPosition{0};
    Vec3 flyEndPosition{0};
    std::vector<Vec3> flyPath;
    bool flying = false;
    bool inInteracting = false;
    Callback<> attachCallback;
};

/// Where the recycle flower sends what it swallows: it takes everything, whatever it carries.
/// Where the flower sends what it swallows. It takes nothing else: a character let go over it would be lost.
class PetsEggRecycleArea : public ActionAreaDestroy {
public:
    static void Describe(Type<PetsEggRecycleArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    void Recycle(Ref<ItemDraggable> item);

protected:
    bool ContainsNonDestroyables(Ref<ItemDraggable>) const override { return false; }

private:
    Ref<ItemDraggable> handed;
};
