#pragma once

#include "content/items/ItemDraggableStatic.h"
#include "content/props/PropSound.h"
#include "core/areas/ActionArea.h"

class EffectController;
class StreetHouse1Fish;

/// The air over the tank: what is held here feeds one fish.
class StreetHouse1FishFeedArea : public ActionArea {
public:
    static void Describe(Type<StreetHouse1FishFeedArea>& type);

    void OnItemHovering(Ref<ItemDraggable> item) override;

private:
    Ref<StreetHouse1Fish> fish;
};

/// The tin of fish food, which tips and sprinkles while it is over the tank.
class StreetHouse1FishFood : public ItemDraggableStatic {
public:
    static void Describe(Type<StreetHouse1FishFood>& type);

    void Reset() override;

protected:
    void HandleOnDraggingSpecificActions() override;

private:
    void RotateToPouring();
    void RotateToDefault();
    void TiltTo(float degrees);

    Ref<Object> itemmodel;
    float pouringRotation = 120;
    Ref<EffectController> particle;

    /// Pending while the tin pours.
    Pending endOfPouring;
    PropSound pourSound;
};
