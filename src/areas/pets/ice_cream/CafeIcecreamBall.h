#pragma once

#include "core/items/food/ItemConsumable.h"
#include "core/scenes/touch/OddmereTrigger.h"
#include "engine/drawing/Picture.h"

/// The syrup on a ball of the enchanted cafe's ice cream.
NAMED_ENUM(SyrupFlavor, Pink, Blue, Green, None = -1);

/// A ball of the cafe's ice cream. A syrup flower that it passes gives it its syrup, and the topping's slot on it
/// leans toward where the topping was put.
class CafeIcecreamBall : public ItemConsumable, public IOddmereTriggerHolder {
public:
    static void Describe(Type<CafeIcecreamBall>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    std::shared_ptr<SaveData> GetSaveData() override;

    SyrupFlavor Flavor() const { return currentFlavor; }
    void SetFlavor(SyrupFlavor flavor);
    /// Degrees about z, kept within the slot's swing.
    void SetSlotRotation(float angle);
    /// Leans the slot toward a point of the world, as far as its swing goes.
    void SetSlotRotation(Vec3 lookAtPosition);
    float SlotAngle() const;

private:
    void SetFlavorVisual(SyrupFlavor flavor);
    void ClampRotation();

    SyrupFlavor currentFlavor = SyrupFlavor::None;
    Ref<VectorSprite> syrupRender;
    /// By the flavour's value.
    std::vector<Picture> syrupAssets;
    Ref<Object> slotRotateParent;
    /// The whole swing, centred on upright.
    float slotRotateAngleLimit = 60;
    Ref<OddmereTrigger> myTrigger;
    /// Of the topping's slot when the ball was saved last, as the engine reports it: 0 to 360.
    float savedSlotAngle = 0;
};

/// A piece of fruit to put on top of a ball of ice cream.
class CafeIcecreamAddOnFruit : public ItemConsumable {
public:
    static void Describe(Type<CafeIcecreamAddOnFruit>& type);
};
