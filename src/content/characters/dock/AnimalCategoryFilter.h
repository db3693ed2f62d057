#pragma once

#include "content/characters/dock/AnimalCategory.h"
#include "engine/Prelude.h"

class Animal;

namespace AnimalCategoryFilter {

struct Filtered {
    std::vector<Ref<Animal>> inCategory, rest;
};

AnimalCategory GetAnimalCategory(Ref<Animal> animal);
/// Both lists keep the given order. For None, both are empty.
Filtered GetFiltedAnimals(const std::vector<Ref<Animal>>& animals, AnimalCategory category);
AnimalCategory GetNextCategory(AnimalCategory current);
/// Its place among characters that were used equally often; -1, and so first, for one that has none.
int GetAnimalOrderIndex(Ref<Animal> animal);

} // namespace AnimalCategoryFilter
