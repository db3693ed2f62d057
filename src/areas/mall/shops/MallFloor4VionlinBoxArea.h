#pragma once

#include "content/items/instruments/InstrumentType.h"
#include "core/areas/ActionAreaAttach.h"

/// The inside of an instrument case. The instrument it is made for lies in its hollow; anything else stays where it
/// is put.
class MallFloor4VionlinBoxArea : public ActionAreaAttach {
public:
    static void Describe(Type<MallFloor4VionlinBoxArea>& type);
    MallFloor4VionlinBoxArea() { allowWrappedItem = false; }

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnItemWrapped(Ref<ItemDraggable> item, bool wrapped, bool fromSaveData) override;

private:
    bool Fits(Ref<ItemDraggable> item) const;

    Vec2 violinPosition{-1.4f, 0.28f};
    /// About z, in degrees.
    float violinRotation = 270;
    /// The instrument whose hollow this is.
    InstrumentType fits = InstrumentType::Violin;
};
