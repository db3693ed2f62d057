/*
 * Declares the creature's state flags, its animation loop and the hooks a special kind may
 * override. The net reads the drag flag and calls BeCatched; the area the creature lands in then
 * decides whether it counts as caught or frozen.
 */
#pragma once

#include "areas/holiday/forest/WildAnimalManager.h"
#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class BoxCollider;
class StreetSVGAnimator;
class VectorSprite;

/// A small wild creature: left alone it stirs every few seconds, a tap livens it up, and it keeps still while it is
/// held, caught in the net or frozen in the ice.
class ItemWildAnimal : public ItemDraggable {
public:
    static void Describe(Type<ItemWildAnimal>& type);

    void Initialize() override;
    void Reset() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    WildAnimalTypes WildAnimalType() const { return wildAnimalType; }
    bool IsBeDragging() const { return isBeDragging; }
    bool IsBeCatched() const { return isBeCatched; }
    bool IsBeFrozen() const { return isBeFrozen; }
    bool IsPlayingActiveAnimation() const { return isPlayingActiveAnimation; }

    void BeCatched(Ref<ActionArea> area);
    void ReleaseFromFrozenCube();
    void LeaveCurrentArea();
    void UpdateVisual();
    // isActive counts only with isForce; otherwise the list is drawn by chance and the play waits
    // two to three seconds.
    virtual void TryToPlayRandomAnimation(bool isForce, bool isActive);
    void CancelAnimationInvoke();
    void PlayActiveSound();
    bool IsDocked() const;
    bool IsSleep() const;

    // Raised only when PlayAnimationFromList is told the play is active; the penguin passes false
    // and so raises neither event.
    Event<Ref<ItemWildAnimal>> OnActiveAnimationStart;
    Event<Ref<ItemWildAnimal>> OnActiveAnimationFinished;

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void OnAttachedToArea(Ref<ActionArea> area) override;
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;
    void OnItemTap() override;

    virtual void PlayAnimationFromList(const std::vector<WildAnimalAnimationData>& list, bool isActive);
    void OnAnimationComplete(Ref<StreetSVGAnimator> animator);

    Ref<StreetSVGAnimator> svgAnimation;
    // Points to data obtained from WildAnimalManager; null when the kind has no usable idle
    // picture, so check before use.
    const WildAnimalData* currentData = nullptr;

private:
    void OnSceneInitialized();

    WildAnimalTypes wildAnimalType = WildAnimalTypes::Butterfly1;
    Ref<VectorSprite> visual;
    Ref<BoxCollider> catchingCheckCollider;
    Ref<BoxCollider> treatAreaCollider;
    Ref<Object> treatPoint;
    bool isInHand = false;
    bool isBeCatched = false;
    bool isBeDragging = false;
    bool isBeFrozen = false;
    bool isPlayingActiveAnimation = false;
    Pending animationInvoke;
    Pending soundInvoke;
    // The resting picture, shown between plays.
    Picture normalSVG;
    // The area last attached to, which LeaveCurrentArea interrupts.
    Ref<ActionArea> parentArea;
    PropSound voice;
    Ref<Animal> parentAnimal;
    // Set once the scene is ready; until then TryToPlayRandomAnimation returns at once.
    bool isInited = false;
};
