/*
 * Puts a character in one category and splits a list by the category that is shown.
 * GetFiltedAnimals decides through GetAnimalCategory, so a change to the rules there moves
 * characters between its two lists. The order index is separate: it comes from a fixed table.
 * Nothing here keeps state between calls.
 */
#include "content/characters/dock/AnimalCategoryFilter.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"

AnimalCategory AnimalCategoryFilter::GetAnimalCategory(Ref<Animal> animal) {
    const auto visual = animal->GetAnimalVisual();
    // Child is tested first, so the young of animals and of people share one category, and
    // IsAnimal only divides the grown ones.
    if (visual->IsChild()) return AnimalCategory::Child;
    return visual->IsAnimal() ? AnimalCategory::AnimalAdult : AnimalCategory::HumanAdult;
}

AnimalCategoryFilter::Filtered AnimalCategoryFilter::GetFiltedAnimals(const std::vector<Ref<Animal>>& animals,
                                                                      AnimalCategory category) {
    Filtered filtered;
    if (category == AnimalCategory::None) return filtered;
    for (const auto& animal : animals) {
        const bool belongs = category == AnimalCategory::All || category == GetAnimalCategory(animal);
        (belongs ? filtered.inCategory : filtered.rest).push_back(animal);
    }
    return filtered;
}

AnimalCategory AnimalCategoryFilter::GetNextCategory(AnimalCategory current) {
    switch (current) {
    case AnimalCategory::All: return AnimalCategory::Child;
    case AnimalCategory::Child: return AnimalCategory::AnimalAdult;
    case AnimalCategory::AnimalAdult: return AnimalCategory::HumanAdult;
    // HumanAdult ends the round and None lies outside it; both lead to All.
    default: return AnimalCategory::All;
    }
}

int AnimalCategoryFilter::GetAnimalOrderIndex(Ref<Animal> animal) {
    using enum AnimalType;
    // A character's place is its position in this table: Kestova 0, HumanChild03 1, Human06 2.
    // Moving an entry shifts those it passes.
    static constexpr AnimalType AnimalOrder[] = {
        Kestova,   HumanChild03, Human06,   Human05,   ChildCat,     Cat,       Hippo,     ChildRaccoon, Human07,
        Human04,   HumanChild02, Monkey,    Cow,       HumanChild04, Human08,   Human03,   ChildCow,     Elephant,
        Raccoon,   ChildHippo,   Human09,   Human02,   HumanChild01, Pig,       Sheep,     HumanChild05, Human10,
        Human01,   ChildPig,     Bear,      Monster01, Monster06,    Monster02, Monster07, Monster03,    Monster08,
        Monster04, Monster05,    Monster09, Monster10, Monster11,    Monster12};
    return IndexOf(AnimalOrder, animal->GetAnimalVisual()->GetAnimalType());
}
