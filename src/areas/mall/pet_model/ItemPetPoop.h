#pragma once

#include "areas/mall/pet_model/PetTypes.h"
#include "core/items/ItemDraggable.h"

class EffectController;
class VectorSprite;

/// A pet's dropping. A tap puffs it away, and wiping over it cleans it up; it never reaches the save file.
class ItemPetPoop : public ItemDraggable {
public:
    static void Describe(Type<ItemPetPoop>& type);

    void Reset() override;
    void OnAttachedToArea(Ref<ActionArea> area) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;
    bool IsKeptWhenStranded() const override { return false; }

    void SetPoopType(ItemPetType type);
    /// Until the scene is next saved, which takes it away.
    void ListenToSaveEvent();
    void DestroyPoop(bool fade);
    /// Wipes so much of it off; all of it is a second.
    void Cleaning(float amount);
    Ref<ActionArea> CurrentArea() const { return currentArea; }
    bool IsCleaned() const { return isCleaned; }

protected:
    void OnItemHoveringInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnObjectDestroyed() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;
    void OnItemTap() override;

private:
    void OnScenePreparingSave();
    void OnFadeComplete();
    void StopListeningToSave();

    Ref<VectorSprite> poopSVG;
    Ref<EffectController> poofParticle;
    Ref<EffectController> smellyEffect;
    Ref<ActionArea> currentArea;
    Tween fadeTween;
    bool isCleaned = false;
    /// Once it is on its way back to the pool, nothing sends it there again.
    bool isFinishing = false;
    Pending currentInvoke;
};
