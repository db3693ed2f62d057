/*
 * Swings the axe while it is dragged over the object named by StalkName and puts it back to rest
 * as soon as it leaves, is wrapped or is dropped. OnHoveringOverArea starts the swing and sets
 * bHovering; TriggerHooverAreas uses that flag up, and when no hover has renewed it, stops the
 * swing.
 */
#include "areas/pets/fairytale_ride/FairytaleRideGiantAxeItem.h"

#include "core/areas/ActionArea.h"
#include "engine/animation/ClipPlayer.h"

namespace {

constexpr std::string_view StalkName = "BeanStalkHover";

} // namespace

void FairytaleRideGiantAxeItem::Describe(Type<FairytaleRideGiantAxeItem>& type) {
    type.Base<ItemDraggable>()
        .Required("cutAnimation", &FairytaleRideGiantAxeItem::cutAnimation)
        .Optional("animationName", &FairytaleRideGiantAxeItem::animationName)
        .Optional("axeSwordSwing", &FairytaleRideGiantAxeItem::axeSwordSwing)
        .Optional("axeSwordCut", &FairytaleRideGiantAxeItem::axeSwordCut);
}

bool FairytaleRideGiantAxeItem::IsSwinging() const {
    return cutAnimation->IsPlaying();
}

void FairytaleRideGiantAxeItem::TriggerHooverAreas() {
    ItemDraggable::TriggerHooverAreas();
    // One frame away from the stalk ends the swing.
    if (bHovering)
        bHovering = false;
    else if (IsSwinging())
        StopAnimation();
}

void FairytaleRideGiantAxeItem::OnHoveringOverArea(Ref<ActionArea> area) {
    ItemDraggable::OnHoveringOverArea(area);
    // Another area, or an axe still wrapped, ends a running swing at once.
    if (area->Self()->Name() != StalkName || IsWrapped()) {
        if (IsSwinging()) StopAnimation();
        return;
    }
    if (!IsSwinging()) {
        cutAnimation->Play(animationName);
        // The first hover only starts the movement; the sound joins on a later hover that finds
        // the axe already swinging, and is started again whenever it has run out.
        cutSound.StopAsItem();
    } else if (!cutSound.IsPlaying()) {
        cutSound.PlayAsItem(axeSwordCut, Self());
    }
    bHovering = true;
}

void FairytaleRideGiantAxeItem::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    if (IsSwinging()) StopAnimation();
}

void FairytaleRideGiantAxeItem::StopAnimation() {
    cutSound.StopAsItem();
    cutAnimation->Stop();
    // Stopping alone would leave the axe at whatever angle it had reached. Setting the time to 0
    // and then sampling puts it back in the clip's first pose, so the order matters.
    Clip& clip = cutAnimation->GetClip(animationName);
    clip.time = 0;
    cutAnimation->Sample(animationName);
}
