/*
 * Passes two wired actions on to a clip player, one without naming a clip and one with the name
 * handed through as it came.
 */
#include "content/props/helpers/AnimationHelper.h"

#include "engine/animation/ClipPlayer.h"

namespace SceneHelpers {

void AnimationHelper::Describe(Type<AnimationHelper>& type) {
    // Both actions use the player without a test, so they depend on it being set.
    type.Base<Component>()
        .Required("targetAnimation", &AnimationHelper::targetAnimation)
        .Action("Play", &AnimationHelper::Play)
        .Action("PlayByName", &AnimationHelper::PlayByName);
}

void AnimationHelper::Play() {
    targetAnimation->Play();
}

void AnimationHelper::PlayByName(const std::string& animationName) {
    targetAnimation->Play(animationName);
}

} // namespace SceneHelpers
