#pragma once

#include "core/areas/ActionArea.h"

class ItemDrinkable;

/// A tap that fills the cups held under it or, with `fillItself`, the opening of a cup that jugs pour into.
class ActionAreaFillItemDrinkable : public ActionArea {
public:
    static void Describe(Type<ActionAreaFillItemDrinkable>& type);

    void OnItemHovering(Ref<ItemDraggable> item) override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override {
        return false;
    }

private:
    void PourFrom(Ref<ItemDrinkable> jug);

    bool fillItself = false;
    Ref<ItemDrinkable> ownDrinkable;
    Ref<ItemDraggable> ownOtherDrinkable;
    Color liquidColor = Color::White();
};
