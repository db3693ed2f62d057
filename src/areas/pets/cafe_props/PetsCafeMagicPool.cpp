/*
 * An area that runs its effects and pictures while it holds an item and cleans the mud off items
 * positioned in it. Each handler lets the base class do its part first and then adds its own.
 */
#include "areas/pets/cafe_props/PetsCafeMagicPool.h"

#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "core/items/IMudVisual.h"
#include "core/items/ItemDraggable.h"
#include "engine/drawing/Renderer.h"
#include "shell/game/loading/OddmereLoader.h"

void PetsCafeMagicPool::Describe(Type<PetsCafeMagicPool>& type) {
    type.Base<ActionAreaAttach>()
        .Optional("effects", &PetsCafeMagicPool::effects)
        .Optional("svgs", &PetsCafeMagicPool::svgs);
}

void PetsCafeMagicPool::OnActionTriggered(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnActionTriggered(item);
    // Works from what the area holds after the base class has handled the event, so the effects
    // stay on if one item leaves and another remains.
    CheckEffect();
    if (!OddmereLoader::IsLoading()) PropSound::ScenePlayer()->Play("EnchantedCafe_Egg_Pool"_sound, Self());
}

void PetsCafeMagicPool::OnActionInterrupted(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnActionInterrupted(item);
    CheckEffect();
}

void PetsCafeMagicPool::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttach::OnItemPositioned(item);
    // Items without a mud visual are left as they are.
    if (const auto muddy = item.As<IMudVisual>()) muddy->CleanItemMud();
}

void PetsCafeMagicPool::ToggleEffect(bool on) {
    for (const Ref<EffectController>& effect : effects) on ? effect->Play() : effect->Stop();
    for (const Ref<Renderer>& svg : svgs) svg->SetEnabled(on);
}
