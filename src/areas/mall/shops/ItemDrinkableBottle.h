#pragma once

#include "areas/street/house/bathroom/StreetHouse1DumpItem.h"

/// A bottle that tips while it is carried: whoever's mouth it is held over drinks from it.
class ItemDrinkableBottle : public StreetHouse1DumpItem {
public:
    static void Describe(Type<ItemDrinkableBottle>& type);

protected:
    void OnHoveringOverArea(Ref<ActionArea> area) override;

private:
    Color color = Color::White();
};
