#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class PetShopSmallDoorAnimation;

/// The inside of a pet carrier. A pet that is put in waits for the door to open, goes in, and the door shuts.
class PetCarrierSlot : public ActionAreaAttachSlot {
public:
    /// How long the door takes to open before the pet goes in.
    static constexpr float OpeningSeconds = 0.45f;

    static void Describe(Type<PetCarrierSlot>& type);

    void Initialize() override;
    void ToggleArea(ObjectState state, bool withChildren) override;

    void DelayPositionAnimal(Ref<ItemDraggable> item, bool useTween, const std::optional<Vec2>& desiredPosition = {});
    bool IsEntering() const { return entrySequence.IsActive(); }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void SettleBeforeSaving() override;

private:
    void Enter(Ref<ItemDraggable> item, bool useTween, const std::optional<Vec2>& desiredPosition);

    Ref<PetShopSmallDoorAnimation> door;
    Tween entrySequence;
    /// The pet on its way in, and where it was asked to go.
    Ref<ItemDraggable> entering;
    std::optional<Vec2> enteringPosition;
};
