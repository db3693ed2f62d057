/*
 * Takes in dropped items that do not swim, cleans them and sets the light ones bobbing.
 * OnItemPositioned leads to TryStartFloating, which gives such an item a behaviour in the map;
 * OnFrame then drives the entries until an interrupted action removes them. The map is thus both
 * the list of what moves and the source of IsFloating.
 */
#include "areas/pets/resort/PetResortFloatArea.h"

#include "common/sound/SoundPlayer.h"
#include "core/items/IMudVisual.h"
#include "core/items/ISwimmer.h"
#include "core/items/ItemDraggable.h"
#include "core/items/behaviours/IFloatingBehaviour.h"
#include "core/scenes/LocalSceneManager.h"

void PetResortFloatArea::Describe(Type<PetResortFloatArea>& type) {
    type.Base<ActionAreaAttach>().Optional("floatSoundName", &PetResortFloatArea::floatSoundName);
}

// It stays subscribed: every save, not the first alone, must find the floating things at rest.
void PetResortFloatArea::Initialize() {
    ActionAreaAttach::Initialize();
    if (const auto scene = LocalSceneManager::Instance())
        scene->OnScenePreparingSave.Bind(this, &PetResortFloatArea::OnScenePreparingSave);
}

bool PetResortFloatArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return !item.As<ISwimmer>() && ActionAreaAttach::CanItemTriggerArea(item, ignoreActiveStatus);
}

void PetResortFloatArea::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    if (const auto muddy = item.As<IMudVisual>()) muddy->CleanItemMud();
    TryStartFloating(item);
}

void PetResortFloatArea::TryStartFloating(Ref<ItemDraggable> item) {
    const auto density = item->Density();
    // An item of another density stays in the area, already cleaned, but gets no entry and no
    // splash.
    if (density != ItemDraggableDensity::LowerThanWater && density != ItemDraggableDensity::Float) return;
    auto behaviour = std::make_shared<DiveBehaviour>();
    behaviour->SetTransform(item->Self());
    // Assignment replaces an earlier entry, so an item positioned twice has one fresh behaviour
    // and not two that move it.
    diveBehaviourDIctionary[item] = std::move(behaviour);
    PlaySound(item->Self());
}

void PetResortFloatArea::PlaySound(Ref<Object> position) {
    LocalSceneManager::Instance()->GetSoundPlayer()->Play(std::string_view(floatSoundName), position);
}

void PetResortFloatArea::OnFrame() {
    for (const auto& [item, behaviour] : diveBehaviourDIctionary)
        if (item) behaviour->Update();
}

void PetResortFloatArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    diveBehaviourDIctionary.erase(item);
    ActionAreaAttach::OnActionInterrupted(item);
}

void PetResortFloatArea::OnScenePreparingSave() {
    // The entries stay in the map, so the next OnFrame takes up the bobbing again after the reset.
    for (const auto& [item, behaviour] : diveBehaviourDIctionary)
        if (item) behaviour->Reset();
}
