#pragma once

#include "content/characters/dock/AnimalCategory.h"
#include "engine/Prelude.h"
#include "engine/drawing/Picture.h"

class Collider;
class VectorSprite;

/// The button of one category. It takes taps only while it is in view.
class CategoryButtonVisual : public Component {
public:
    static void Describe(Type<CategoryButtonVisual>& type);

    void Initialize(Callback<AnimalCategory> touchCallback);
    AnimalCategory Category() const { return category; }
    void MoveIn(bool withTween);
    void MoveOut(bool withTween);
    void ToggleVisual(bool selected);

private:
    void OnTap() { touchDelegate(category); }
    void MoveTo(Ref<Object> place, bool withTween, bool thenEnabled);

    AnimalCategory category = AnimalCategory::All;
    Ref<Object> buttonVisual, showReference, hideReference;
    Ref<VectorSprite> render;
    Picture selectedVisual, unselectedVisual;

    Callback<AnimalCategory> touchDelegate;
    Ref<Collider> touchCollider;
    Tween move;
};

/// The dock's category buttons: those under its object.
class AnimalCategoryButton : public Component {
public:
    static void Describe(Type<AnimalCategoryButton>& type);

    void Initialize(const Callback<AnimalCategory>& touchCallback);
    void MoveIn(bool withTween);
    void MoveOut(bool withTween);
    /// Shows that one as selected.
    void ChangeCategory(AnimalCategory category);

private:
    std::vector<Ref<CategoryButtonVisual>> visuals;
};
