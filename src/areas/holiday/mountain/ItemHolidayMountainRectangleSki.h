/*
 * Joins a draggable item to the carrier interface, so that a caller can ask whether an animal is
 * inside without knowing the ski's class. Protected overrides keep the private state in step with
 * attachments, and the public getters just read it. The picture members are protected so that a
 * subclass can share them.
 */
#pragma once

#include "core/areas/character/IAnimalCarrier.h"
#include "core/items/ItemDraggable.h"
#include "engine/drawing/Picture.h"

class HolidayMountainSkiingSlot;
class VectorSprite;

/// A ski with a seat: with a rider it becomes huge and cannot be wrapped, and a hand no longer takes it. On the
/// run's start it goes down the slope.
class ItemHolidayMountainRectangleSki : public ItemDraggable, public IAnimalCarrier {
public:
    static void Describe(Type<ItemHolidayMountainRectangleSki>& type);

    void OnLoaded() override;
    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;

    bool IsAnimalInside() const override { return isAnimalInside; }
    bool IsTakenByAnimal() const { return isTakenByAnimal; }
    Ref<HolidayMountainSkiingSlot> Seat() const { return slot; }
    Ref<ActionArea> ParentArea() const { return parentArea; }
    // Virtual because OnLoaded and ApplySaveData both call it, so a subclass that draws
    // differently needs to override just this method.
    virtual void UpdateVisual();

protected:
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnAttachedToArea(Ref<ActionArea> area) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;

    Ref<VectorSprite> svgRender;
    std::vector<Picture> svgList;
    int svgIndex = 0;

private:
    void ToggleOwnAreas(ObjectState state);

    Ref<HolidayMountainSkiingSlot> slot;
    // Initialize and the seat's detach callback copy this into size; the huge size of an occupied
    // ski is never written here.
    ItemDraggableSize originalSize = ItemDraggableSize::ItemBig;
    bool isAnimalInside = false;
    bool isTakenByAnimal = false;
    // Empty while the ski lies in no area.
    Ref<ActionArea> parentArea;
};
