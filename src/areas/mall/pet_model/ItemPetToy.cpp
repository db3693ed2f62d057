/*
 * Tells where a toy is held by the teeth, and plays a thermometer's animation from its attachment
 * to a mouth until it is detached.
 */
#include "areas/mall/pet_model/ItemPetToy.h"

#include "areas/mall/pet_model/ActionAreaPetMouth.h"
#include "content/props/animation/StreetSVGAnimator.h"

void ItemPetToy::Describe(Type<ItemPetToy>& type) {
    type.Base<ItemDraggable>().Optional("mouthAttachPoint", &ItemPetToy::mouthAttachPoint);
}

Vec2 ItemPetToy::MouthAttachOffset() const {
    // Without an attach point, the toy is held by its own origin.
    return mouthAttachPoint ? Vec2(mouthAttachPoint->LocalPosition()) : Vec2(0);
}

void ItemPetThermometer::Describe(Type<ItemPetThermometer>& type) {
    type.Base<ItemPetToy>().Required("animator", &ItemPetThermometer::animator);
}

void ItemPetThermometer::OnAttachedToArea(Ref<ActionArea> area) {
    ItemPetToy::OnAttachedToArea(area);
    if (area.Is<ActionAreaPetMouth>()) animator->Play();
}

void ItemPetThermometer::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemPetToy::OnDetachedFromArea(area);
    // Leaving whichever area stops it, mouth or not.
    animator->Stop();
}
