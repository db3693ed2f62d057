#pragma once

#include "content/items/ItemDraggableStatic.h"

/// The mole machine's hammer. Held, it swings again and again towards the machine's middle, and each blow catches
/// the mole under its head.
class ItemMoleMachineHammer : public ItemDraggableStatic {
public:
    static constexpr float SwingDegrees = 70;

    static void Describe(Type<ItemMoleMachineHammer>& type);

    void StartHit();
    void ResetHammer();
    /// Towards the right while it is left of the machine's middle.
    bool ExpectedDirection() const;
    void SetSwitchPoint(Vec3 point) { switchPoint = point; }
    bool IsSwinging() const { return sequence.IsActive(); }

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void OnObjectDestroyed() override;

private:
    void Blow();
    void CheckDirection();

    Ref<Object> hammer;
    std::vector<Ref<Object>> hitPoints;
    float speed = 0.25f;
    Vec3 switchPoint{0};
    Tween sequence;
    bool currentDirection = true;
};
