#pragma once

#include "core/areas/ActionAreaDestroy.h"

class QZRaycastReceiver;
class StreetSVGAnimator;

/// A bin in which things shrink as they go in.
class WasteBin : public ActionAreaDestroy {
public:
    static void Describe(Type<WasteBin>& type) { type.Base<ActionAreaDestroy>(); }

protected:
    void StartPositionItemSequence(Ref<ItemDraggable> item, Vec2 targetPosition) override;
    void PlayClatter();
};

/// The kitchen's pedal bin: things hop to its mouth, and the lid snaps at them. A touch works the lid too.
class StreetHouse1TrashBinArea : public WasteBin {
public:
    static void Describe(Type<StreetHouse1TrashBinArea>& type);

    void Initialize() override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;

private:
    void OnItemOnDestroyPoint(Ref<ItemDraggable> item);
    void HandleOnTouch();
    void PlayAnimation();

    Ref<StreetSVGAnimator> animation;
    Ref<QZRaycastReceiver> receiver;
};

/// The street's litter bin: what is let go below its rim is lifted over it first.
class StreetStreet1TrashCan : public WasteBin {
public:
    static void Describe(Type<StreetStreet1TrashCan>& type);

protected:
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;

private:
    Ref<Object> topPoint;
};
