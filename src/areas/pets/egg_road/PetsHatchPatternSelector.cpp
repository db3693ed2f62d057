/*
 * Puts a pattern on the egg on a stand when one of several triggers is touched, and then reports
 * to the listener. The triggers only pass their touches on; OnTriggerTouch decides whether one may
 * play, and the coroutine times the change of pattern to the spraying. The glow is enabled only
 * while the stand is free, switched by the attach and detach handlers.
 */
#include "areas/pets/egg_road/PetsHatchPatternSelector.h"

#include "areas/pets/cafe/HatchableEgg.h"
#include "areas/pets/cafe/PetsCafeGlow.h"
#include "areas/pets/egg_road/PetsHatchPatternTrigger.h"
#include "core/areas/ActionAreaAttach.h"

void PetsHatchPatternSelector::Describe(Type<PetsHatchPatternSelector>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("triggers", &PetsHatchPatternSelector::triggers)
        .Required("eggArea", &PetsHatchPatternSelector::eggArea)
        .Required("guideReference", &PetsHatchPatternSelector::guideReference)
        .Required("glow", &PetsHatchPatternSelector::glow);
}

void PetsHatchPatternSelector::Initialize() {
    SaveableObjectStatic::Initialize();
    for (const Ref<PetsHatchPatternTrigger>& trigger : triggers)
        trigger->Setup({this, &PetsHatchPatternSelector::OnTriggerTouch});
}

Vec3 PetsHatchPatternSelector::GetPosition() const {
    return guideReference->Position();
}

void PetsHatchPatternSelector::ToggleHint(bool on) {
    glow->ToggleGlow(on, true);
}

bool PetsHatchPatternSelector::IsBusy() const {
    return std::ranges::any_of(triggers, &PetsHatchPatternTrigger::IsBusy);
}

void PetsHatchPatternSelector::OnTriggerTouch(Ref<PetsHatchPatternTrigger> trigger) {
    // One spraying blocks all triggers. Touching an idle one then plays its busy hint, while
    // touching the one at work does nothing.
    if (IsBusy()) {
        if (!trigger->IsBusy()) trigger->PlayBusyHintAnimation();
        return;
    }
    trigger->PlayAnimation();
    TrySetPattern(trigger->Pattern(), SprayReachesEggSeconds, {this, &PetsHatchPatternSelector::TellGuide});
}

void PetsHatchPatternSelector::TrySetPattern(PetPattern pattern, float delay, Callback<> callback) {
    StartRoutine(SetPatternCoroutine(pattern, delay, std::move(callback)));
}

Routine PetsHatchPatternSelector::SetPatternCoroutine(PetPattern pattern, float delay, Callback<> callback) {
    co_await Seconds{delay};
    // The stand is looked at only after the delay, so an egg put down meanwhile takes the pattern
    // and one taken away does not. With no egg there the step is skipped, but the callback still
    // runs.
    if (const auto egg = eggArea->FirstItem().As<HatchableEgg>()) egg->SetPattern(pattern);
    // Fills up the rest of the spraying: a delay of 0.5 leaves 0.5 seconds, and one of 1.5 would
    // give -0.5, which is clamped to 0.
    co_await Seconds{Clamp(SET_PATTERN_DURATION - delay, 0.f, 1.f)};
    if (callback) callback();
}

void PetsHatchPatternSelector::TellGuide() {
    if (InteractDelegate) InteractDelegate(this);
}

void PetsHatchPatternSelector::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    SaveableObjectStatic::OnItemAttachedToOwnedArea(area, item);
    glow->ToggleEnableGlow(false);
}

void PetsHatchPatternSelector::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    SaveableObjectStatic::OnItemDetachedFromOwnedArea(area, item);
    glow->ToggleEnableGlow(true);
}
