#pragma once

#include "core/areas/ActionAreaAttach.h"

class ItemWildAnimal;

/// The ring about a creature that only the butterfly net sees; it takes nothing.
class WildAnimalCatchCheckingArea : public ActionAreaAttach {
public:
    static void Describe(Type<WildAnimalCatchCheckingArea>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;
    Ref<ItemWildAnimal> GetWildAnimal() const { return wildAnimal; }

    /// The butterfly net's item id.
    static constexpr int NetItemId = 30405;

private:
    Ref<ItemWildAnimal> wildAnimal;
};
