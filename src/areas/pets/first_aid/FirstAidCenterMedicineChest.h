#pragma once

#include "core/items/ItemDraggable.h"

/// The medicine chest. While its lid is on, what is inside is hidden and nothing goes in.
class FirstAidCenterMedicineChest : public ItemDraggable {
public:
    static void Describe(Type<FirstAidCenterMedicineChest>& type);

    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

    bool HasLid() const { return hasLid; }

protected:
    void OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) override;

private:
    void HideContents();

    Ref<ActionArea> coverSlot;
    Ref<ActionArea> itemArea;
    bool hasLid = false;
};
