/*
 * Swaps between a folded and an open picture and fits the touch box to the one shown. The hand
 * handlers choose the state and note it in `isInHand`, from which `ToggleObject` restores it
 * later. While the map is wrapped, the handlers leave the pictures alone.
 */
#include "areas/pets/amusement_park/ParkMap.h"

#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"

void ParkMap::Describe(Type<ParkMap>& type) {
    type.Base<ItemDraggable>()
        .Required("foldRender", &ParkMap::foldRender)
        .Required("unfoldRender", &ParkMap::unfoldRender)
        .Optional("boxColloder", &ParkMap::boxColloder);
}

bool ParkMap::IsFolded() const {
    return foldRender->IsEnabled();
}

void ParkMap::ToggleFold(bool fold) {
    foldRender->SetEnabled(fold);
    unfoldRender->SetEnabled(!fold);
    // The optional collider is searched for once needed, inactive children included, and then
    // kept.
    if (!boxColloder) boxColloder = GetInChildren<BoxCollider>(Inactive::Include);
    if (!boxColloder) return;
    boxColloder->SetSize(fold ? Vec2(2.1f, 1.3f) : Vec2(4.7f, 3.4f));
    // Each offset is half the height, 0.65 of 1.3 and 1.7 of 3.4, so the box keeps its lower edge
    // at zero.
    boxColloder->SetOffset(fold ? Vec2(0, 0.65f) : Vec2(0, 1.7f));
}

void ParkMap::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    if (!IsWrapped()) ToggleFold(false);
    isInHand = true;
}

void ParkMap::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    if (!IsWrapped()) ToggleFold(true);
    isInHand = false;
}

void ParkMap::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    if (!wrapped) ToggleFold(true);
}

void ParkMap::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    // Wrapped, neither picture may show, so `IsFolded` is false then as well.
    if (IsWrapped()) {
        foldRender->SetEnabled(false);
        unfoldRender->SetEnabled(false);
    } else if (state != ObjectState::InActiveAndHiding) {
        ToggleFold(!isInHand);
    }
}
