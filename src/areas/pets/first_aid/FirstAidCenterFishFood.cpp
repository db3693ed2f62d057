/*
 * Tips a food box and pours while it is dragged over a feeding area, and sets it upright shortly
 * after. There is no event for leaving the area: each dragging step over it puts off a delayed
 * return, and the return happens once the steps stop coming. One flag keeps the tilt, particles
 * and sound in step.
 */
#include "areas/pets/first_aid/FirstAidCenterFishFood.h"

#include "areas/street/house/aquarium/StreetHouse1FishFood.h"
#include "content/items/effects/EffectController.h"
#include "core/sorting/SortedRaycaster.h"

namespace {

constexpr float TiltSeconds = 0.3f;
constexpr float LingerSeconds = 0.1f;
constexpr std::string_view RotateToDefaultCall = "RotateToDefault";

} // namespace

void FirstAidCenterFishFood::Describe(Type<FirstAidCenterFishFood>& type) {
    type.Base<ItemDraggable>()
        .Required("itemmodel", &FirstAidCenterFishFood::itemmodel)
        .Optional("pouringRotation", &FirstAidCenterFishFood::pouringRotation)
        .Required("particle", &FirstAidCenterFishFood::particle)
        .Action("RotateToDefault", &FirstAidCenterFishFood::RotateToDefault);
}

void FirstAidCenterFishFood::HandleOnDraggingSpecificActions() {
    ItemDraggable::HandleOnDraggingSpecificActions();
    if (IsWrapped()) return;
    const Vec2 position = Self()->Position();
    if (SortedRaycaster::RaycastForwardUnsorted<StreetHouse1FishFeedArea>(position, LayerMask::All()).empty()) return;
    RotateToPouring();
    // Renewed at every step over the area, so the box turns back 0.1 seconds after the last one,
    // whether it was moved away or let go.
    CancelCalls(RotateToDefaultCall);
    CallLater(RotateToDefaultCall, LingerSeconds, {this, &FirstAidCenterFishFood::RotateToDefault});
}

void FirstAidCenterFishFood::RotateToPouring() {
    if (pouring) return;
    // A turn back that is still under way is ended first, or two tweens would pull the model to
    // different angles.
    Tweens::Kill(itemmodel);
    Tweens::Rotate(itemmodel, {0, 0, pouringRotation}, TiltSeconds, Turn::Shortest, Space::Local);
    particle->Play();
    pourSound.PlayAsItem("FishFood"_sound, Self(), false);
    pouring = true;
}

void FirstAidCenterFishFood::RotateToDefault() {
    if (!pouring) return;
    Tweens::Kill(itemmodel);
    Tweens::Rotate(itemmodel, Vec3(0), TiltSeconds, Turn::Shortest, Space::Local);
    particle->Stop();
    pourSound.StopAsItem();
    pouring = false;
}

void FirstAidCenterFishFood::OnObjectDestroyed() {
    ItemDraggable::OnObjectDestroyed();
    Tweens::Kill(itemmodel);
}
