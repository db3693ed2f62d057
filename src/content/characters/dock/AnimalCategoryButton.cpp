/*
 * Slides a group of category buttons in and out and shows which one is selected.
 * AnimalCategoryButton passes each call on to the CategoryButtonVisuals among its children, and
 * each of those moves, scales and repaints its own button. Initialize has to come first on both:
 * it collects the children, and in each child it finds the collider that the moves switch on and
 * off.
 */
#include "content/characters/dock/AnimalCategoryButton.h"

#include "common/input/QZRaycastReceiver.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"

namespace {

constexpr float MoveSeconds = 0.3f;
constexpr float ToggleVisualSeconds = 0.2f;
constexpr float SelectedScale = 1.25f;

} // namespace

void CategoryButtonVisual::Describe(Type<CategoryButtonVisual>& type) {
    using Button = CategoryButtonVisual;
    type.Base<Component>()
        .Required("category", &Button::category)
        .Required("buttonVisual", &Button::buttonVisual)
        .Required("showReference", &Button::showReference)
        .Required("hideReference", &Button::hideReference)
        .Required("render", &Button::render)
        .Required("selectedVisual", &Button::selectedVisual)
        .Required("unselectedVisual", &Button::unselectedVisual);
}

void CategoryButtonVisual::Initialize(Callback<AnimalCategory> touchCallback) {
    touchDelegate = std::move(touchCallback);
    // Inactive children are searched too, so a button that starts out hidden is still wired up.
    const auto receiver = buttonVisual->GetInChildren<QZRaycastReceiver>(Inactive::Include);
    receiver->OnTouchAndRelease.Bind(this, &CategoryButtonVisual::OnTap);
    touchCollider = receiver->Get<Collider>();
}

void CategoryButtonVisual::MoveIn(bool withTween) {
    MoveTo(showReference, withTween, true);
}

void CategoryButtonVisual::MoveOut(bool withTween) {
    // Touch goes off at once, not on arrival, so a button that is sliding away cannot be tapped.
    touchCollider->SetEnabled(false);
    MoveTo(hideReference, withTween, false);
}

void CategoryButtonVisual::MoveTo(Ref<Object> place, bool withTween, bool thenEnabled) {
    // Otherwise a MoveOut begun halfway through a MoveIn would compete with the older tween, whose
    // completion would switch touch back on.
    move.Kill();
    move = Tweens::Move(buttonVisual, place->LocalPosition(), MoveSeconds, Space::Local);
    move.OnComplete({this, [this, thenEnabled] { touchCollider->SetEnabled(thenEnabled); }});
    // Has to follow OnComplete: finishing the tween at once also runs the callback, which sets the
    // collider as a full slide would.
    if (!withTween) move.Complete();
}

void CategoryButtonVisual::ToggleVisual(bool selected) {
    Tweens::Scale(buttonVisual, selected ? SelectedScale : 1, ToggleVisualSeconds);
    render->SetPicture(selected ? selectedVisual : unselectedVisual);
}

void AnimalCategoryButton::Describe(Type<AnimalCategoryButton>& type) {
    type.Base<Component>();
}

void AnimalCategoryButton::Initialize(const Callback<AnimalCategory>& touchCallback) {
    visuals = GetAllInChildren<CategoryButtonVisual>(Inactive::Include);
    for (const auto& visual : visuals) visual->Initialize(touchCallback);
}

void AnimalCategoryButton::MoveIn(bool withTween) {
    for (const auto& visual : visuals) visual->MoveIn(withTween);
}

void AnimalCategoryButton::MoveOut(bool withTween) {
    for (const auto& visual : visuals) visual->MoveOut(withTween);
}

// Updates every button, so the one selected before shrinks back as the new one grows. A category
// that no button has leaves all of them unselected.
void AnimalCategoryButton::ChangeCategory(AnimalCategory category) {
    for (const auto& visual : visuals) visual->ToggleVisual(visual->Category() == category);
}
