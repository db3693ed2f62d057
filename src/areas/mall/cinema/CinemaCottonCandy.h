#pragma once

#include "core/items/food/ItemConsumable.h"

/// A head of cotton candy on its stick: its first child is the candy that grows over the machine's bowl.
class CinemaCottonCandy : public ItemConsumable {
public:
    static void Describe(Type<CinemaCottonCandy>& type);

    void CreateCottonCandy();
    void Reset() override;
    /// The picture that grows.
    Ref<Object> Candy() const;
};
