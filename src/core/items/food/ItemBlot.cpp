/*
 * Fades a stain in as it is sent to its place, wears it away while an item hovers over its area,
 * and gives it back to the pool. The pool calls SetupBlot, SetColor and then TryToAttach, which
 * starts the fade, and each hover call feeds Cleaning. At zero alpha a sparkle shows, and
 * ReturnItem follows three seconds later. A scene that prepares to save calls ReturnItem at once,
 * whatever stage the blot is in.
 */
#include "core/items/food/ItemBlot.h"

#include "common/drag/QZDrag2D.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/ActionAreaSwap.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/areas/character/ActionAreaGlasses.h"
#include "core/areas/character/ActionAreaHat.h"
#include "core/areas/character/ActionAreaWear.h"
#include "core/items/food/ItemBlotPoolManager.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/VectorSprite.h"

namespace {

constexpr float FreshAlpha = 0.7f;
constexpr float FadeInPerSecond = 2;
constexpr float SparkleSeconds = 3;

} // namespace

void ItemBlot::Describe(Type<ItemBlot>& type) {
    type.Base<ItemDraggable>().Required("svgRender", &ItemBlot::svgRender);
}

void ItemBlot::Initialize() {
    ItemDraggable::Initialize();
    EffectManager()->SetCanWrap(false);
    drag->SetEnabled(false);
}

void ItemBlot::ToggleObject(ObjectState state, bool withChildren) {
    // A blot is only shown or hidden, and keeps no state of its own.
    ReplacesBase(BaseHook::ToggleObject);
    ToggleOwnedAreas(state, withChildren);
    Self()->SetActive(state != ObjectState::InActiveAndHiding);
}

void ItemBlot::Reset() {
    ItemDraggable::Reset();
    isCleaned = false;
}

void ItemBlot::SetupBlot() {
    // Bound on every use, because ReturnItem removes the binding again.
    if (const auto scene = LocalSceneManager::Find()) scene->OnScenePreparingSave.Bind(this, &ItemBlot::ReturnItem);
    if (const auto shapes = svgRender->GetPicture().FlipBook(); !shapes.empty())
        svgRender->SetPicture(Random::Pick(shapes));
}

void ItemBlot::SetColor(Color color) {
    svgRender->SetTint(color.WithAlpha(0));
}

float ItemBlot::SvgHeight() const {
    return svgRender->GetPicture().Size().y;
}

// The blot passes its own list of areas to the base in place of the caller's, so that a stain does
// not end up in a hand or on a hat, glasses or clothes area.
void ItemBlot::TryToAttach(const AreaTypes&, std::optional<Vec2> desiredPosition, bool useTween) {
    ItemDraggable::TryToAttach({&TypeOf<ActionAreaSwap>(), &TypeOf<ActionAreaHat>(), &TypeOf<ActionAreaGlasses>(),
                                &TypeOf<ActionAreaAnimalHandSlot>(), &TypeOf<ActionAreaWear>()},
                               desiredPosition, useTween);
    fadeIn.Cancel();
    fadeIn = StartRoutine(GradualChangeAlpha());
}

Routine ItemBlot::GradualChangeAlpha() {
    // From 0 the fade lasts about 0.35 seconds, as 0.7 is covered at 2 per second.
    for (float alpha = svgRender->Alpha(); alpha < FreshAlpha;) {
        alpha = std::min(alpha + FadeInPerSecond * Time::Delta(), FreshAlpha);
        svgRender->SetAlpha(alpha);
        co_await NextFrame{};
    }
}

void ItemBlot::OnItemHoveringInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemHoveringInOwnedArea(area, item);
    Cleaning(Time::Delta());
}

void ItemBlot::Cleaning(float amount) {
    // Rubbing waits for the end of the fade-in, as the two would otherwise pull the alpha in
    // opposite directions. isCleaned keeps the sparkle and the delayed return from starting twice.
    if (isCleaned || fadeIn) return;
    svgRender->SetAlpha(std::max(svgRender->Alpha() - amount, 0.f));
    if (svgRender->Alpha() > 0) return;
    isCleaned = true;
    EffectManager()->ShowSparkleEffect();
    returnInvoke = CallAfter(SparkleSeconds, {this, &ItemBlot::ReturnItem});
}

void ItemBlot::ReturnItem() {
    // A save can come during the sparkle; the delayed call must not then return a blot that may
    // already be in use again.
    returnInvoke.Cancel();
    if (const auto scene = LocalSceneManager::Find()) scene->OnScenePreparingSave.RemoveAll(this);
    if (const Ref<ActionArea> parentArea = Holder()) {
        parentArea->InterruptAction(this);
        OnDetachedFromArea(parentArea);
    }
    ItemBlotPoolManager::Instance().ReturnBlot(this);
}
