#pragma once

#include "core/areas/ActionArea.h"

class Animal;
class EffectController;
class ItemWearable;

/// A character's body. It puts on a dropped costume, and the item turns into what the character wore before.
class ActionAreaWear : public ActionArea {
public:
    static void Describe(Type<ActionAreaWear>& type);

    void Initialize() override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;

    /// With false, whoever hands over the costume also finds a place for the old one.
    void SetAutoRedirectOldCloth(bool redirect) { autoRedirectOldCloth = redirect; }

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    void ChangeOutfit(Ref<ItemWearable> wearable);
    void TryPlaceOldOutfit(Ref<ItemDraggable> item);

    Ref<Animal> parentAnimal;
    Ref<EffectController> changeClothEffect;
    /// The character's feet when unset.
    Ref<Object> fallDownPosition;
    bool autoRedirectOldCloth = true;
};
