/*
 * Narrows the row to one category and orders it by how much each character has been used.
 * ChangeCategory divides the held characters into animalList, which the base class lays out, and
 * animalsNotInCategory, which it no longer sees. MoveToCategory then moves both groups, so it has
 * to follow ChangeCategory.
 */
#include "content/characters/dock/AnimalDockAreaWithCategory.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalVisual.h"
#include "content/characters/dock/AnimalCategoryFilter.h"

namespace {

constexpr float TransitionSeconds = 0.3f;
constexpr int MostUsageCounted = 21474835;
constexpr float OutOfCategoryY = -10;
constexpr float ChildInCategoryY = 0.3f;

/// The most used come first; equals keep the order of the cast.
std::pair<int, int> UsageRank(Ref<Animal> animal) {
    // The usage is negated because the sort is ascending: 5 uses give -5 and come before 2 uses,
    // which give -2. The second number decides only between equals.
    return {-Clamp(animal->CurrentUsage(), 0, MostUsageCounted), AnimalCategoryFilter::GetAnimalOrderIndex(animal)};
}

/// The first goes in the middle, and the others to its right and left by turns.
std::vector<Ref<Animal>> FromTheMiddleOut(const std::vector<Ref<Animal>>& sorted) {
    std::vector<Ref<Animal>> row;
    // An even count inserts at the left end, an odd one at the right. A, B, C, D in order of rank
    // become C, A, B, D.
    for (const auto& animal : sorted) row.insert(row.size() % 2 == 0 ? row.begin() : row.end(), animal);
    return row;
}

} // namespace

void AnimalDockAreaWithCategory::Describe(Type<AnimalDockAreaWithCategory>& type) {
    type.Base<AnimalDockArea>();
}

void AnimalDockAreaWithCategory::ChangeCategory(AnimalCategory category) {
    std::vector<Ref<Animal>> found;
    // Starts from everything the area holds, since animalList has only the characters of the
    // category shown before.
    for (const auto& item : PossessedItems())
        if (const auto animal = item.As<Animal>(); animal && !animal->IsHidden()) found.push_back(animal);

    auto [inCategory, rest] = AnimalCategoryFilter::GetFiltedAnimals(found, category);
    std::ranges::stable_sort(inCategory, {}, UsageRank);
    // From here the width of the row, and with it the dock's scroll range, counts only the
    // characters shown.
    animalList = FromTheMiddleOut(inCategory);
    animalsNotInCategory = std::move(rest);
}

void AnimalDockAreaWithCategory::MoveToCategory(Callback<> done, bool withTween) {
    // Comes before the vertical moves, because it completes the running moves of the row and would
    // cut those short.
    ResetAnimalPosition({}, withTween, TransitionSeconds);

    // These are no longer in animalList, so the reset above has not touched their running moves.
    for (const auto& animal : animalsNotInCategory) Tweens::Kill(animal->Self(), true);
    const auto below = [withTween](Ref<Animal>) { return withTween ? OutOfCategoryY : AnimalHidePosY; };
    MoveVertically(animalsNotInCategory, below, withTween, {this, &AnimalDockAreaWithCategory::OnMoveDownAnimalFinish});

    for (const auto& animal : animalList) animal->ToggleObjectChecked(ObjectState::Active, true);
    const auto inRow = [this](Ref<Animal> animal) {
        return animal->GetAnimalVisual()->IsChild() ? ChildInCategoryY : animalHideOffsetY;
    };
    // An empty row calls done at once, even if the others are still sinking; otherwise done waits
    // for the transition.
    MoveVertically(animalList, inRow, withTween, std::move(done));
}

void AnimalDockAreaWithCategory::MoveVertically(const std::vector<Ref<Animal>>& animals,
                                                const std::function<float(Ref<Animal>)>& heightOf, bool withTween,
                                                Callback<> arrived) {
    for (const auto& animal : animals) {
        if (withTween)
            Tweens::Move(animal->Self(), Axis::Y, heightOf(animal), TransitionSeconds, Space::Local);
        else
            SetHeight(animal, heightOf(animal));
    }
    // Not the last tween's completion: that ends unheard when its character is pulled out on the way.
    if (withTween && !animals.empty())
        CallAfter(TransitionSeconds, std::move(arrived));
    else
        arrived();
}

void AnimalDockAreaWithCategory::OnMoveDownAnimalFinish() {
    // One of them may have been pulled out while it sank. It is no longer held, so its state is
    // left alone.
    for (const auto& animal : animalsNotInCategory)
        if (Holds(animal)) animal->ToggleObjectChecked(ObjectState::InActiveAndHiding, true);
}
