#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// A seat on a ski, or a ski's place on a rack: it takes no loaded ski, and a rider only while `acceptAnimal`.
class HolidayMountainSkiingSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<HolidayMountainSkiingSlot>& type);

    void ToggleArea(ObjectState state, bool withChildren) override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

    bool acceptAnimal = true;

protected:
    /// Wrapping what it holds changes nothing here.
    void OnItemWrapped(Ref<ItemDraggable>, bool, bool) override {}
};

/// A ski's place where a round ski sits at a point of its own.
class CircleSkiSlotArea : public HolidayMountainSkiingSlot {
public:
    static void Describe(Type<CircleSkiSlotArea>& type);

protected:
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;

private:
    Ref<Object> circleSkiAttachPoint;
};

/// The snowmobile's seat, which sorts its rider inside it.
class SnowmobileSlot : public HolidayMountainSkiingSlot {
public:
    static void Describe(Type<SnowmobileSlot>& type);

    void Initialize() override;
};
