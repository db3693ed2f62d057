#pragma once

#include "core/items/food/ItemConsumable.h"
#include "engine/drawing/Picture.h"

/// A cupcake or cookie from the oven. Its picture index is its shape: cupcake, star, bear, heart.
class PetResortCookieItem : public ItemConsumable {
public:
    static void Describe(Type<PetResortCookieItem>& type);

    void UpdateVisual() override;
    std::string MissingLook() const override;

private:
    /// By picture index; the food catalogue draws an index beyond them.
    std::vector<Picture> shapes;
};
