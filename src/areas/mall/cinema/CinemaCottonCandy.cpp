/*
 * Switches a candy to its first food picture and gives the machine the child object that it scales
 * as the candy grows.
 */
#include "areas/mall/cinema/CinemaCottonCandy.h"

void CinemaCottonCandy::Describe(Type<CinemaCottonCandy>& type) {
    type.Base<ItemConsumable>().Action("CreateCottonCandy", &CinemaCottonCandy::CreateCottonCandy);
}

void CinemaCottonCandy::CreateCottonCandy() {
    if (FoodSVGIndex() == 0) return;
    SetFoodSVGIndex(0);
    UpdateVisual();
}

Ref<Object> CinemaCottonCandy::Candy() const {
    const auto& children = Self()->Children();
    // Null when the candy has no child, so callers check before scaling.
    return children.empty() ? nullptr : children.front();
}

void CinemaCottonCandy::Reset() {
    ItemConsumable::Reset();
    if (const Ref<Object> candy = Candy()) candy->SetLocalScale(Vec3(1));
}
