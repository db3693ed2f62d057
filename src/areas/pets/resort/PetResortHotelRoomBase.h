#pragma once

#include "areas/pets/resort/PetResortHotelRoomTypes.h"
#include "core/items/ItemDraggable.h"

class PetResortHotelRoomAreaSlot;

/// A block of the pet hotel. It snaps into a side slot of another room and becomes that room's child, so that a
/// whole structure is carried by its root; a room of a dropped group that ends up too close to one of the structure
/// is pushed out again.
class PetResortHotelRoomBase : public ItemDraggable {
public:
    /// Closer than this, two rooms overlap.
    static constexpr float MinRoomDistance = 4.0f;

    static void Describe(Type<PetResortHotelRoomBase>& type);

    void Initialize() override;
    bool CanAttachArea(Ref<ActionArea> area) const override;
    void OnAttachedToArea(Ref<ActionArea> area) override;
    void OnOnItemPositioned(Ref<ActionArea> area) override;
    void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

    DirectionTypeEnum AttachDirectionType() const { return attachDirection; }
    /// The room of the chain above this one that hangs in no other room.
    Ref<PetResortHotelRoomBase> GetParentRoot() const;
    void GetRoomList();
    void CheckRoomPosition();
    /// A structure let go on the ground among the rooms of another moves aside, to where none of its rooms overlaps
    /// one of the other's.
    void KeepClearOfOtherStructures(Ref<ActionArea> area);
    /// Takes the room out of its slot and drops it at the structure's root, on anything but a room slot.
    void InterruptArea();
    void PlayAttachSound();
    virtual void OnSceneInitialized();

    Ref<PetResortHotelRoomAreaSlot> ParentArea() const { return parentArea; }
    Ref<PetResortHotelRoomBase> Root() const { return root; }

protected:
    DirectionTypeEnum attachDirection = DirectionTypeEnum::Top | DirectionTypeEnum::Left | DirectionTypeEnum::Right;
    Ref<PetResortHotelRoomAreaSlot> parentArea;
    std::vector<Ref<PetResortHotelRoomBase>> roomBaseList;
    std::vector<Ref<PetResortHotelRoomBase>> roomChildList;
    Ref<PetResortHotelRoomBase> root;
    AreaTypes ignoreArea;
};
