/*
 * Tracks whether a character sits in the chair and closes the seats while the chair is in a
 * character's hand. The attach and detach handlers of its own areas keep isAnimalInside, which
 * IsAnimalInside reports. The hand handlers switch all the owned areas off and on again.
 */
#include "areas/pets/first_aid/FirstAidCenterWheelChair.h"

#include "content/characters/Animal.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/ActionArea.h"
#include "core/scenes/LocalSceneManager.h"

void FirstAidCenterWheelChair::Describe(Type<FirstAidCenterWheelChair>& type) {
    type.Base<ItemDraggable>();
}

void FirstAidCenterWheelChair::Initialize() {
    ItemDraggable::Initialize();
    // The ban on wrapping is set only once the scene is initialised; without a scene it is not set
    // at all.
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &FirstAidCenterWheelChair::OnSceneInitialized);
}

void FirstAidCenterWheelChair::OnSceneInitialized() {
    EffectManager()->SetCanWrap(false);
}

void FirstAidCenterWheelChair::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    // Only characters count; another item in an owned area leaves the flag as it is.
    if (item.Is<Animal>()) isAnimalInside = true;
}

void FirstAidCenterWheelChair::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    if (item.Is<Animal>()) isAnimalInside = false;
}

void FirstAidCenterWheelChair::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    // A chair being pushed offers no seat until the hand lets go.
    ToggleSeats(ObjectState::InActive);
}

void FirstAidCenterWheelChair::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    ToggleSeats(ObjectState::Active);
}

void FirstAidCenterWheelChair::ToggleSeats(ObjectState state) {
    for (const Ref<ActionArea>& area : OwnedAreas()) area->ToggleArea(state, true);
}
