#pragma once

#include "core/items/ItemDraggable.h"

class VectorSprite;

/// A bowl for pet food. While food lies in it, the bowl shows a heap of its own and hides the real food, which a pet
/// eats from the bowl.
class ItemPetFoodBowl : public ItemDraggable {
public:
    static void Describe(Type<ItemPetFoodBowl>& type);

    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

    void ToggleFoodSVG(bool on);
    void ToggleFoodArea(bool enabled);
    bool HasFood() const;
    void CheckFoodArea();
    /// Food that leaves the bowl looks like the bowl's heap, so that what a pet chews is what it took.
    void ForceChangeItemGraphic(Ref<ItemDraggable> item);

protected:
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    Ref<VectorSprite> foodSVG;
    Ref<ActionAreaAttach> foodArea;
};
