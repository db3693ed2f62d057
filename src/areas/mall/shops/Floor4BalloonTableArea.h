#pragma once

#include "core/areas/ActionAreaAttach.h"

/// The balloon table: big balloons are tied to it by the ends of their strings, each at a slightly different height.
class Floor4BalloonTableArea : public ActionAreaAttach {
public:
    static void Describe(Type<Floor4BalloonTableArea>& type);
    Floor4BalloonTableArea() { allowWrappedItem = false; }

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnItemWrapped(Ref<ItemDraggable> item, bool wrapped, bool fromSaveData) override;

private:
    static constexpr float TieSeconds = 0.75f;
    static constexpr float FanDegrees = 12;

    Ref<Object> attachPoint;
    /// Tied by the left-hand grip, else by the right-hand one.
    bool isLeft = true;
};
