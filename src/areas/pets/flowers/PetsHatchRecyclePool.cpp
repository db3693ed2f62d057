/*
 * Passes the recycling reported by the flower on to the egg guide, and gives the guide a fixed
 * reference object's position.
 */
#include "areas/pets/flowers/PetsHatchRecyclePool.h"

#include "areas/pets/cafe/PetsCafeGlow.h"
#include "areas/pets/flowers/PetsEggFlowerSlot.h"

void PetsHatchRecyclePool::Describe(Type<PetsHatchRecyclePool>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("guideReference", &PetsHatchRecyclePool::guideReference)
        .Required("glow", &PetsHatchRecyclePool::glow);
}

void PetsHatchRecyclePool::Initialize() {
    SaveableObjectStatic::Initialize();
    // A PetsEggFlowerSlot must exist among the children, active or not. It keeps a single
    // listener, so another AddRecycleListener call would replace this one.
    GetInChildren<PetsEggFlowerSlot>(Inactive::Include)->AddRecycleListener({this, &PetsHatchRecyclePool::OnRecycle});
}

void PetsHatchRecyclePool::OnRecycle() {
    if (InteractDelegate) InteractDelegate(this);
}

Vec3 PetsHatchRecyclePool::GetPosition() const {
    return guideReference->Position();
}

void PetsHatchRecyclePool::ToggleHint(bool on) {
    glow->ToggleGlow(on, true);
}
