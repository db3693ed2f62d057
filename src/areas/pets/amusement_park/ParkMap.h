/*
 * Declares a map whose fold state lives in its two pictures, with no flag of its own.
 */
#pragma once

#include "core/items/ItemDraggable.h"

class BoxCollider;
class VectorSprite;

/// The park's map: folded while it lies about, open in a character's hand.
class ParkMap : public ItemDraggable {
public:
    static void Describe(Type<ParkMap>& type);

    // Changes the pictures and the collider but not `isInHand`, so a later `ToggleObject` can undo
    // it.
    void ToggleFold(bool fold);
    void ToggleObject(ObjectState state, bool withChildren = true) override;

    bool IsInHand() const { return isInHand; }
    // Also false while both pictures are hidden by the wrapping.
    bool IsFolded() const;

protected:
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    Ref<VectorSprite> foldRender;
    Ref<VectorSprite> unfoldRender;
    bool isInHand = false;
    Ref<BoxCollider> boxColloder;
};
