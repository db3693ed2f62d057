#pragma once

#include "core/items/ItemDraggable.h"

NAMED_ENUM(CakeToolTypeEnum, CakeMold = 0, CookieMole = 1, CupcakeMole = 2, PastryBag = 3, CakeBowl = 4, Other = 20);

/// The picture index of a baked cupcake or cookie.
NAMED_ENUM(CupCakeTypeEnum, CupCake, StarCookie, BeerCookie, HeartCookie);

/// A tool of the pet resort's kitchen.
class PetsResortCakeTools : public ItemDraggable {
public:
    static void Describe(Type<PetsResortCakeTools>& type);

    bool CanAttachArea(Ref<ActionArea> area) const override;
    /// Asks the tool to take batter; `flourCost` is what it takes of the bowl.
    virtual bool FillWithFlour(int& flourCost);

    CakeToolTypeEnum CurrentCakeToolType() const { return cakeToolType; }

protected:
    CakeToolTypeEnum cakeToolType = CakeToolTypeEnum::Other;
};
