/*
 * Joins the colour flowers into one station of the egg guide: each flower gets the same callback,
 * and an egg coloured in any of them is reported to the one listener. They share a single glow,
 * which GetPosition moves and which is disabled while an egg sits in the bed.
 */
#include "areas/pets/flowers/PetsHatchColorPool.h"

#include "areas/pets/cafe/PetsCafeGlow.h"
#include "areas/pets/flowers/PetsHatchColorPoolArea.h"

void PetsHatchColorPool::Describe(Type<PetsHatchColorPool>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("poolAreas", &PetsHatchColorPool::poolAreas)
        .Required("glow", &PetsHatchColorPool::glow);
}

void PetsHatchColorPool::Initialize() {
    SaveableObjectStatic::Initialize();
    for (const Ref<PetsHatchColorPoolArea>& area : poolAreas)
        area->Setup({this, &PetsHatchColorPool::OnEggInColorArea});
}

void PetsHatchColorPool::OnEggInColorArea() {
    if (InteractDelegate) InteractDelegate(this);
}

// Although const, each call picks anew and moves the glow, so keep the result instead of asking
// twice. poolAreas must not be empty, as at() throws then.
Vec3 PetsHatchColorPool::GetPosition() const {
    currentAreaIndex = GetRandomAreaIndex();
    const Vec3 flower = poolAreas.at(currentAreaIndex)->Self()->Position();
    glow->Self()->SetPosition(flower);
    return flower;
}

void PetsHatchColorPool::ToggleHint(bool on) {
    glow->ToggleGlow(on, true);
}

void PetsHatchColorPool::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    SaveableObjectStatic::OnItemAttachedToOwnedArea(area, item);
    glow->ToggleEnableGlow(false);
}

void PetsHatchColorPool::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    SaveableObjectStatic::OnItemDetachedFromOwnedArea(area, item);
    // The flower being left is skipped, so it does not matter whether it already counts as empty.
    const bool anotherHolds = std::ranges::any_of(
        poolAreas, [area](const Ref<PetsHatchColorPoolArea>& flower) { return flower != area && !flower->IsEmpty(); });
    if (!anotherHolds) glow->ToggleEnableGlow(true);
}
