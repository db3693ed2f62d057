#pragma once

#include "areas/street/police_station/ItemHeldEffect.h"

/// A torch that shines while a character holds it who is awake and out of the dock.
class ItemFlashLight : public ItemHeldEffect {
public:
    static void Describe(Type<ItemFlashLight>& type);

    void TryPlayEffect() override;
    void StopEffect() override;
};
