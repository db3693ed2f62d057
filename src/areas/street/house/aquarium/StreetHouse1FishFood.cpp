/*
 * Feeds a fish in two separate ways that meet over the same area. The area gets the hover calls
 * and passes them on to its fish, whatever the item is. The tin casts its own ray while dragged,
 * only to decide whether it should look and sound as if it poured. Pouring has no explicit end:
 * each drag call over the area postpones a short timer, and the tin rights itself when the calls
 * stop coming.
 */
#include "areas/street/house/aquarium/StreetHouse1FishFood.h"

#include "areas/street/house/aquarium/StreetHouse1Fish.h"
#include "content/items/effects/EffectController.h"
#include "core/sorting/SortedRaycaster.h"

namespace {

constexpr float TiltSeconds = 0.3f;
// Has to be longer than the gap between two drag calls, or the tin would right itself while still
// over the tank.
constexpr float LingerSeconds = 0.1f;

} // namespace

void StreetHouse1FishFeedArea::Describe(Type<StreetHouse1FishFeedArea>& type) {
    type.Base<ActionArea>().Optional("fish", &StreetHouse1FishFeedArea::fish);
}

void StreetHouse1FishFeedArea::OnItemHovering(Ref<ItemDraggable> item) {
    ActionArea::OnItemHovering(item);
    // Repeated hovering keeps pushing the end of the food forward, so it lasts until some seconds
    // after the last hover.
    if (fish) fish->Feed();
}

void StreetHouse1FishFood::Describe(Type<StreetHouse1FishFood>& type) {
    type.Base<ItemDraggableStatic>()
        .Required("itemmodel", &StreetHouse1FishFood::itemmodel)
        .Optional("pouringRotation", &StreetHouse1FishFood::pouringRotation)
        .Required("particle", &StreetHouse1FishFood::particle);
}

void StreetHouse1FishFood::Reset() {
    ItemDraggableStatic::Reset();
    // Asked before the cancel, which clears the pending call that marks the tin as pouring.
    if (endOfPouring) RotateToDefault();
    endOfPouring.Cancel();
}

void StreetHouse1FishFood::HandleOnDraggingSpecificActions() {
    ItemDraggableStatic::HandleOnDraggingSpecificActions();
    const Vec2 position = Self()->Position();
    if (SortedRaycaster::RaycastForwardUnsorted<StreetHouse1FishFeedArea>(position, LayerMask::All()).empty()) return;
    // Only the first call over the area starts the tilt, particles and sound; later ones just
    // renew the timer.
    if (!endOfPouring) RotateToPouring();
    endOfPouring.Cancel();
    endOfPouring = CallAfter(LingerSeconds, {this, &StreetHouse1FishFood::RotateToDefault});
}

void StreetHouse1FishFood::RotateToPouring() {
    TiltTo(pouringRotation);
    particle->Play();
    pourSound.PlayAsItem("FishFood"_sound, Self(), false);
}

void StreetHouse1FishFood::RotateToDefault() {
    TiltTo(0);
    particle->Stop();
    pourSound.StopAsItem();
}

void StreetHouse1FishFood::TiltTo(float degrees) {
    // A tin that leaves and comes back quickly would otherwise have two turns pulling at its
    // model.
    Tweens::Kill(itemmodel);
    Tweens::Rotate(itemmodel, {0, 0, degrees}, TiltSeconds, Turn::Shortest, Space::Local);
}
