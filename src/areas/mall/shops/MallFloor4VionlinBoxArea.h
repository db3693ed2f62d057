#pragma once

#include "core/areas/ActionAreaAttach.h"

/// The inside of an instrument case. A violin lies in the case's hollow; anything else stays where it is put.
class MallFloor4VionlinBoxArea : public ActionAreaAttach {
public:
    static void Describe(Type<MallFloor4VionlinBoxArea>& type);
    MallFloor4VionlinBoxArea() { allowWrappedItem = false; }

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnItemWrapped(Ref<ItemDraggable> item, bool wrapped, bool fromSaveData) override;

private:
    Vec2 violinPosition{-1.4f, 0.28f};
    /// About z, in degrees.
    float violinRotation = 270;
};
