/*
 * Decides when an item is turned half round, by remembering the right hand that holds it. Entering
 * an area records the hand and turns the item at once, later rotation queries give the same turn,
 * and leaving that hand forgets it. A wrapped item is not turned.
 */
#include "areas/street/police_station/RightHandFacing.h"

#include "core/areas/character/ActionAreaAnimalHandSlot.h"

namespace {

constexpr float TurnedDegrees = 180;

// Replaces y alone and keeps x and z: (0, 0, 30) turned becomes (0, 180, 30).
void SetYaw(const ItemDraggable& item, float degrees) {
    Vec3 euler = item.Self()->LocalEuler();
    euler.y = degrees;
    item.Self()->SetLocalEuler(euler);
}

} // namespace

Vec3 RightHandFacing::Rotation(const ItemDraggable& item, Vec3 base, ItemRotationType type) const {
    // Hands place what they hold upright, by the plain rotation: so the hand that the item is in decides too.
    if ((type == ItemRotationType::RightHand || (rightHand && item.Holder() == rightHand)) && !item.IsWrapped())
        base.y = TurnedDegrees;
    return base;
}

void RightHandFacing::OnTriggeredArea(const ItemDraggable& item, Ref<ActionArea> area) {
    // The old hand is dropped first, so entering any other area, or entering while wrapped, ends
    // the turn in later queries.
    rightHand = nullptr;
    if (item.IsWrapped()) return;
    const auto hand = area.As<ActionAreaAnimalHandSlot>();
    if (!hand || hand->HandSide() != AnimalHandSide::Right) return;
    rightHand = area;
    SetYaw(item, TurnedDegrees);
}

void RightHandFacing::OnDetachedFromArea(Ref<ActionArea> area) {
    // Only the remembered hand counts: a late detach from an earlier area must not clear a newer
    // hand.
    if (area == rightHand) rightHand = nullptr;
}

void RightHandFacing::Straighten(const ItemDraggable& item) {
    SetYaw(item, 0);
}
