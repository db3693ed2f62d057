#pragma once

#include "content/props/PropSound.h"
#include "core/areas/ActionAreaAttachSlot.h"

class EdgeCollider;
class QZDrag;
class SimpleParticlePlayer;

/// The car's seat. A newcomer throws the passenger out; while somebody sits here, the engine runs.
class StreetStreet1CarAttachArea : public ActionAreaAttachSlot {
public:
    static void Describe(Type<StreetStreet1CarAttachArea>& type);

    void Initialize() override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool IsSlotTaken() const override { return false; }
    void TryStopSound();

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    void ThrowOut(Ref<ItemDraggable> passenger);
    void OnSwapAnimalMoveComplete(Ref<ItemDraggable> passenger);
    void StartEngine();
    void StopEngine();
    void SetCarDrag(bool enable);
    void PlaySound();

    Ref<Object> attachPointChild;
    Ref<Object> attachPointAdult;
    /// Where those who are thrown out land.
    Ref<EdgeCollider> edgeCollider2d;
    std::vector<Ref<Collider>> dragColliders;
    Ref<SimpleParticlePlayer> particlePlayer;
    Ref<QZDrag> drag;
    bool playShakeAnimation = true;

    /// In the air. The seat holds them until they land.
    std::vector<Ref<ItemDraggable>> listAnimal;
    /// Somebody is on the way into the seat.
    bool isFallingDown = false;
    PropSound engineSound;
    Pending soundStart;
    Tween pulse;
};

/// The seat of a pram: for children only.
class BabyCarAreaSlot : public ActionAreaAttachSlot {
public:
    static void Describe(Type<BabyCarAreaSlot>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
};
