#pragma once

#include "content/characters/dock/AnimalCategory.h"
#include "content/characters/dock/AnimalDockArea.h"

/// A row that shows one category of its characters, the most played with in the middle.
class AnimalDockAreaWithCategory : public AnimalDockArea {
public:
    static void Describe(Type<AnimalDockAreaWithCategory>& type);

    /// Rebuilds the row. Nobody moves until MoveToCategory.
    void ChangeCategory(AnimalCategory category);
    /// Brings the row to its slots and the others out of view.
    void MoveToCategory(Callback<> done, bool withTween);

private:
    /// `arrived` is called once, when all are there.
    void MoveVertically(const std::vector<Ref<Animal>>& animals, const std::function<float(Ref<Animal>)>& heightOf,
                        bool withTween, Callback<> arrived);
    void OnMoveDownAnimalFinish();

    std::vector<Ref<Animal>> animalsNotInCategory;
};
