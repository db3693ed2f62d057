/*
 * Treats several flip-book animators as one animation with a common start, end and visibility.
 * Callers first make it visible with SetAnimationActiveState, then start it with PlayAnimation,
 * which runs the first animator and hangs the callback on the ending one.
 */
#include "areas/pets/fairytale_ride/FairytaleRideGiantAnimation.h"

#include "engine/drawing/VectorSprite.h"

void FairytaleRideGiantAnimation::Describe(Type<FairytaleRideGiantAnimation>& type) {
    type.Base<Component>()
        .Required("firstAnimation", &FairytaleRideGiantAnimation::firstAnimation)
        .Optional("lastAnimation", &FairytaleRideGiantAnimation::lastAnimation)
        .Optional("animations", &FairytaleRideGiantAnimation::animations);
}

void FairytaleRideGiantAnimation::PlayAnimation(std::optional<Completion> callback) {
    firstAnimation->Restart();
    // The callback stays on the animator until it is removed, so a handler meant for one run has
    // to take itself off.
    if (callback) EndingAnimation()->OnComplete.Add(std::move(*callback));
}

void FairytaleRideGiantAnimation::SetAnimationActiveState(bool active) {
    if (active) {
        // Only the first animator's picture is switched on here, whereas switching off below
        // covers all of them.
        if (const auto renderer = firstAnimation->Get<VectorSprite>()) renderer->SetEnabled(true);
        return;
    }
    Stop(firstAnimation);
    Stop(lastAnimation);
    for (const auto& animator : animations) Stop(animator);
}

void FairytaleRideGiantAnimation::Stop(const Ref<StreetSVGAnimator>& animator) {
    // The last animator is optional, so a null reference is passed over.
    if (!animator) return;
    animator->Stop();
    if (const auto renderer = animator->Get<VectorSprite>()) renderer->SetEnabled(false);
}

void FairytaleRideGiantAnimation::RemoveListener(const Completion& callback) {
    EndingAnimation()->OnComplete.Remove(callback);
}

void FairytaleRideGiantAnimation::ChangeGreyState(bool isGrey) {
    const auto grey = [isGrey](const Ref<StreetSVGAnimator>& animator) {
        if (!animator) return;
        if (const auto renderer = animator->Get<VectorSprite>()) renderer->SetGrey(isGrey);
    };
    grey(firstAnimation);
    grey(lastAnimation);
    for (const auto& animator : animations) grey(animator);
}
