/*
 * Holds the car's own rules for dragging and the turning of its tyres. The car swaps the drag
 * plane it is offered for the road named in its data, and on release it is only sorted where it
 * stands. The tyres listen to the car's dragging and take their angle from its position.
 */
#include "areas/street/street/ItemCar.h"

#include "areas/street/street/StreetStreet1CarAttachArea.h"
#include "common/drag/QZPlane.h"
#include "core/sorting/ObjectSorter.h"

void ItemCar::Describe(Type<ItemCar>& type) {
    type.Base<ItemDraggable>().Optional("road", &ItemCar::road);
}

void ItemCar::Reset() {
    ItemDraggable::Reset();
    // Among the owned areas only the seats have a sound to stop; the others are passed over.
    for (const Ref<ActionArea>& area : ownedAreas)
        if (const auto seat = area.As<StreetStreet1CarAttachArea>()) seat->TryStopSound();
    ReleaseImmidiately();
}

void ItemCar::SetDragPlane(Ref<QZPlane> dragPlane) {
    // Without a road name, or in a scene that lacks that object, the plane passed in is used.
    const Ref<Object> lane = road.empty() ? nullptr : Object::Find(road);
    ItemDraggable::SetDragPlane(lane ? lane->Get<QZPlane>() : dragPlane);
}

// The base version is not called, so letting go looks for no area to attach to.
void ItemCar::TryToAttach(const AreaTypes&, std::optional<Vec2>, bool) {
    // No area sorts it, and it must not stay in front of whatever is dragged next.
    ObjectSorter::SortInArea(this, Self()->Position());
}

void StreetStreet1CarTire::Describe(Type<StreetStreet1CarTire>& type) {
    type.Base<Component>()
        .Optional("tires", &StreetStreet1CarTire::tires)
        .Required("itemDraggable", &StreetStreet1CarTire::itemDraggable)
        .Optional("tireRadius", &StreetStreet1CarTire::tireRadius);
}

void StreetStreet1CarTire::Initialize() {
    initPosition = Self()->Position();
    itemDraggable->OnItemDragging.Bind(this, &StreetStreet1CarTire::TurnTires);
}

void StreetStreet1CarTire::TurnTires() {
    // The angle comes from the whole distance since the start, not from the last step, so no error
    // builds up. From x = 10 to x = 4 at a rate of 2 it is (4 - 10) * 2 = -12 degrees.
    const float degrees = (Self()->Position().x - initPosition.x) * tireRadius;
    for (const Ref<Object>& tire : tires) tire->SetLocalEuler({0, 0, degrees});
}
