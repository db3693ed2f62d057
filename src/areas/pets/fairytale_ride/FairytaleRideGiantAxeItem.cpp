#include "areas/pets/fairytale_ride/FairytaleRideGiantAxeItem.h"

#include "core/areas/ActionArea.h"
#include "core/items/ItemSoundManager.h"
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
    if (area->Self()->Name() != StalkName || IsWrapped()) {
        if (IsSwinging()) StopAnimation();
        return;
    }
    if (!IsSwinging()) {
        cutAnimation->Play(animationName);
        StopSound(soundCutID);
    } else if (!IsPlayingSound(soundCutID)) {
        soundCutID = PlaySound(axeSwordCut);
    }
    bHovering = true;
}

void FairytaleRideGiantAxeItem::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    if (IsSwinging()) StopAnimation();
}

int FairytaleRideGiantAxeItem::PlaySound(std::string_view name) {
    return ItemSoundManager::Instance()->PlayCustomItemSound(name, Self(), true);
}

bool FairytaleRideGiantAxeItem::IsPlayingSound(int id) const {
    return id > 0 && ItemSoundManager::Instance()->IsSoundPlaying(id);
}

void FairytaleRideGiantAxeItem::StopSound(int id) {
    if (id > 0) ItemSoundManager::Instance()->StopCustomItemSound(id);
}

void FairytaleRideGiantAxeItem::StopAnimation() {
    StopSound(soundSwingID);
    StopSound(soundCutID);
    cutAnimation->Stop();
    Clip& clip = cutAnimation->GetClip(animationName);
    clip.time = 0;
    cutAnimation->Sample(animationName);
}
