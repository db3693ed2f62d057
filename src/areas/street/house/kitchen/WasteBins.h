#pragma once

#include "content/props/OddmereTrashbin.h"

class QZRaycastReceiver;

/// The kitchen's pedal bin: things hop to its mouth, and the lid snaps at them. A touch works the lid too.
class StreetHouse1TrashBinArea : public OddmereTrashbin {
public:
    static void Describe(Type<StreetHouse1TrashBinArea>& type);

    void Initialize() override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;

private:
    void OnItemOnDestroyPoint(Ref<ItemDraggable> item);
    void HandleOnTouch() { FlipLid(); }

    Ref<QZRaycastReceiver> receiver;
};

/// The street's litter bin: what is let go below its rim is lifted over it first.
class StreetStreet1TrashCan : public OddmereTrashbin {
public:
    static void Describe(Type<StreetStreet1TrashCan>& type);

protected:
    std::optional<Vec3> MouthFor(Ref<ItemDraggable> item) const override;
    Tween FlyToMouth(Ref<ItemDraggable> item, Vec3 mouth) override;

private:
    Ref<Object> topPoint;
};
