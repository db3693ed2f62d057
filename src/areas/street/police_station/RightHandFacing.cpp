#include "areas/street/police_station/RightHandFacing.h"

#include "core/areas/character/ActionAreaAnimalHandSlot.h"

namespace {

constexpr float TurnedDegrees = 180;

void SetYaw(const ItemDraggable& item, float degrees) {
    Vec3 euler = item.Self()->LocalEuler();
    euler.y = degrees;
    item.Self()->SetLocalEuler(euler);
}

} // namespace

Vec3 RightHandFacing::Rotation(const ItemDraggable& item, Vec3 base, ItemRotationType type) {
    if (type == ItemRotationType::RightHand && !item.IsWrapped()) base.y = TurnedDegrees;
    return base;
}

void RightHandFacing::OnTriggeredArea(const ItemDraggable& item, Ref<ActionArea> area) {
    if (item.IsWrapped()) return;
    const auto hand = area.As<ActionAreaAnimalHandSlot>();
    if (hand && hand->HandSide() == AnimalHandSide::Right) SetYaw(item, TurnedDegrees);
}

void RightHandFacing::Straighten(const ItemDraggable& item) {
    SetYaw(item, 0);
}
