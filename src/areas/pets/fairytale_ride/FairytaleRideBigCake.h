#pragma once

#include "core/items/ItemDraggable.h"

class ActionArea;
class BoxCollider;

/// The giant's big cake. Whole and locked at first, it wakes him when it is picked up; once he has eaten it, it comes
/// back unlocked, a plate of places for its slices.
class FairytaleRideBigCake : public ItemDraggable {
public:
    static void Describe(Type<FairytaleRideBigCake>& type);

    /// A locked cake was picked up (true) or let go (false).
    static inline Event<bool> OnDragStateChange;

    void Initialize() override;
    void OnObjectDestroyed() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void Reset() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    bool IsUnlocked() const { return isUnlocked; }
    void SetUnlocked(bool unlocked);
    void UnlockCake() { SetUnlocked(true); }
    void UpdateCollider();
    void UpdateAllItemAreaState();
    void UpdateItemAreaState(int index, bool isEnable);

protected:
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    void OnSceneInited();

    Ref<BoxCollider> currentCollider;
    Ref<BoxCollider> lockedCollider;
    Ref<BoxCollider> unlockedCollider;
    std::vector<Ref<ActionArea>> itemAreaList;
    bool isUnlocked = false;
    bool isReloadData = false;
};
