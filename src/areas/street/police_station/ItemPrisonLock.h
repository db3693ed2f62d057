#pragma once

#include "core/items/ItemDraggable.h"

class ActionAreaAttachSlot;
class StreetSVGAnimator;
class VectorSprite;

/// The padlock of the cell. Its key opens it; locking it makes it shake. Hung where it is held still, it takes the key;
/// carried loose, it takes none.
class ItemPrisonLock : public ItemDraggable {
public:
    static void Describe(Type<ItemPrisonLock>& type);

    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    void Lock();
    void UnLock();
    bool IsUnlocked() const { return isUnlocked; }
    bool IsAnimating() const;

    /// When the lock has finished opening.
    Event<> onUnlockFinished;

protected:
    void Initialize() override;
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnObjectDestroyed() override;

private:
    void OnAnimationFinished(Ref<StreetSVGAnimator> finished);
    void Shake();
    void ActivateKeySlot();
    void PlayLockSound(std::string_view name);

    Ref<VectorSprite> svgRender;
    Ref<StreetSVGAnimator> animator;
    Ref<ActionAreaAttachSlot> keySlot;
    Ref<Object> shakePivot;
    bool isUnlocked = false;
    Tween sequence;
};
