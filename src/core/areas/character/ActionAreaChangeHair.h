#pragma once

#include "core/areas/ActionArea.h"

class AnimalVisual;

/// A character's hair, which answers to a spray or a cutter held over it and takes nothing.
class ActionAreaChangeHair : public ActionArea {
public:
    static void Describe(Type<ActionAreaChangeHair>& type);

    void Initialize() override;
    void OnItemHovering(Ref<ItemDraggable> item) override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override {
        return false;
    }

    Color GetHairColor() const;

private:
    Ref<AnimalVisual> animalVisual;
};
