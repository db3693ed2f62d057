/*
 * Keeps the pack's state in foodType: the first tap on a packed food opens it, with an effect and
 * a sound, and then goes on as a usual tap.
 */
#include "areas/mall/pet_store/ItemPetFood.h"

#include "content/items/effects/ItemDraggableVisualEffects.h"

namespace {

/// The packs of the first two pictures rustle, those of the next two clink.
constexpr int PicturesPerSound = 2;

} // namespace

void ItemPetFood::Describe(Type<ItemPetFood>& type) {
    type.Base<ItemConsumable>().Action("TogglePetFoodWrap", &ItemPetFood::TogglePetFoodWrap);
}

void ItemPetFood::TogglePetFoodWrap(bool wrapped) {
    foodType = wrapped ? FoodItemTypes::PetFoodWrapped : FoodItemTypes::PetFoodUnWrapped;
    UpdateVisual();
}

void ItemPetFood::OnItemTap() {
    if (!IsWrapped() && IsPetFoodWrapped()) {
        EffectManager()->PlayWrapEffect();
        TogglePetFoodWrap(false);
        // Pictures 0 and 1 give sound 0, 2 and 3 give sound 1. An index of -1 would also divide to
        // 0, hence the check for negatives below.
        const auto sound = static_cast<std::size_t>(foodSVGIndex / PicturesPerSound);
        if (foodSVGIndex >= 0 && sound < 2 && sound < customSounds.size()) PlayOwnSound(customSounds[sound]);
    }
    ItemConsumable::OnItemTap();
}
