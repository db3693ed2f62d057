#pragma once

#include "core/items/ItemDraggable.h"

/// A basket bed that a pet falls asleep in. Wrapped as a present, it hides the sleeper's dreams.
class PetBed : public ItemDraggable {
public:
    static void Describe(Type<PetBed>& type);

protected:
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;
};
