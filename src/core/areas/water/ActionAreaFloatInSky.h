#pragma once

#include "core/areas/water/ActionAreaDiving.h"

/// An item that may be big enough to rise into the sky.
class IBalloon {
public:
    virtual ~IBalloon() = default;
    virtual bool IsBigBalloon() const = 0;
};

/// Water upside down: big balloons rise to its top, and with `canDestory` they are gone after the next save.
class ActionAreaFloatInSky : public ActionAreaDiving {
public:
    static void Describe(Type<ActionAreaFloatInSky>& type);

    ActionAreaFloatInSky() { allowWrappedItem = false; }

    bool HoldsWater() const override { return false; }
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

protected:
    void OnItemWrapped(Ref<ItemDraggable> item, bool wrapped, bool fromSaveData) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    Ref<Object> destoryPoint;
    bool canDestory = false;
};
