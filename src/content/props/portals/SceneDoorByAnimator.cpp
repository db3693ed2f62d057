/*
 * Plays a door's flip-books in the direction of its new state and blocks taps meanwhile. The last
 * animator in the list ends the block, through its OnComplete.
 */
#include "content/props/portals/SceneDoorByAnimator.h"

#include "content/props/animation/StreetSVGAnimator.h"

void SceneDoorByAnimator::Describe(Type<SceneDoorByAnimator>& type) {
    type.Base<SceneDoorBase>().Optional("animators", &SceneDoorByAnimator::animators);
}

void SceneDoorByAnimator::PlayDoorAnimation(bool open) {
    // Returning here leaves canInteract as it was; with no animator, no completion would come to
    // set it again.
    if (animators.empty()) return;
    for (const auto& animator : animators) {
        animator->SetDirection(open);
        animator->Play();
    }
    animators.back()->OnComplete.Bind(this, &SceneDoorByAnimator::OnDoorAnimationComplete);
    canInteract = false;
}

void SceneDoorByAnimator::OnDoorAnimationComplete(Ref<StreetSVGAnimator> animator) {
    animator->OnComplete.Remove(this, &SceneDoorByAnimator::OnDoorAnimationComplete);
    canInteract = true;
}
