/*
 * Keeps the picture found on the Visual child at load and puts it back whenever the look is
 * updated, fitting the colliders to its size. Drag start and end are passed on through a static
 * event.
 */
#include "areas/pets/fairytale_ride/FairytaleRideBigCakePiece.h"

#include "engine/drawing/VectorSprite.h"

void FairytaleRideBigCakePiece::Describe(Type<FairytaleRideBigCakePiece>& type) {
    type.Base<ItemConsumable>();
}

void FairytaleRideBigCakePiece::OnLoaded() {
    // Captured before the base load, so UpdateVisual can restore this picture whatever the base
    // does to the sprite.
    if (const auto sprite = Self()->FindChild("Visual")) {
        if (const auto renderer = sprite->Get<VectorSprite>()) slicePicture = renderer->GetPicture();
    }
    ItemConsumable::OnLoaded();
    UpdateVisual();
}

void FairytaleRideBigCakePiece::UpdateVisual() {
    const auto sprite = Self()->FindChild("Visual");
    const auto renderer = sprite ? sprite->Get<VectorSprite>() : nullptr;
    if (!renderer || !slicePicture) return;
    renderer->SetPicture(slicePicture);
    UpdateColliders(slicePicture.Size());
}

void FairytaleRideBigCakePiece::HandleOnDragStartSpecificActions() {
    ItemConsumable::HandleOnDragStartSpecificActions();
    OnDragStateChange.Raise(true);
}

void FairytaleRideBigCakePiece::HandleOnDragEndSpecificActions() {
    ItemConsumable::HandleOnDragEndSpecificActions();
    OnDragStateChange.Raise(false);
}
