/*
 * Runs a group of tweens, optionally after turning a target to a given rotation. Play records this
 * object's pose and either starts the group at once or hands PlayTweens to the turn as its
 * completion callback. Stop ends both stages and can then apply the recorded pose.
 */
#include "content/props/helpers/TweenGroupHelper.h"

#include "content/props/animation/TweenAnimation.h"

TransformCopy::TransformCopy(Ref<Object> source)
    : position(source->Position()), rotation(source->Rotation()), scale(source->LocalScale()) {}

void TransformCopy::CopyTo(Ref<Object> target) const {
    target->SetPosition(position);
    target->SetRotation(rotation);
    target->SetLocalScale(scale);
}

void TweenGroupHelper::Describe(Type<TweenGroupHelper>& type) {
    type.Base<Component>()
        .Optional("tweenAnimations", &TweenGroupHelper::tweenAnimations)
        .Optional("resetAfterStop", &TweenGroupHelper::resetAfterStop)
        .Optional("initParamFromTransform", &TweenGroupHelper::initParamFromTransform)
        .Optional("initTargetTransform", &TweenGroupHelper::initTargetTransform)
        .Optional("initDuration", &TweenGroupHelper::initDuration)
        .Action("Play", &TweenGroupHelper::Play)
        .Action("PlayTweens", &TweenGroupHelper::PlayTweens)
        .Action("Stop", &TweenGroupHelper::Stop);
}

void TweenGroupHelper::OnLoaded() {
    if (tweenAnimations.empty()) tweenAnimations = GetAllInChildren<TweenAnimation>(Inactive::Include);
}

void TweenGroupHelper::Play() {
    // Replaces the snapshot of an earlier Play. PlayTweens called on its own takes none, so Stop
    // then falls back on the last Play's, or on nothing.
    transformCopy.emplace(Self());
    tweener.Kill();
    // Both objects are needed for the turn; with either unset the group starts directly.
    if (!initParamFromTransform || !initTargetTransform) return PlayTweens();
    tweener = Tweens::Rotate(initTargetTransform, initParamFromTransform->Euler(), initDuration)
                  .SetOwner(this)
                  .OnComplete({this, &TweenGroupHelper::PlayTweens});
}

void TweenGroupHelper::PlayTweens() {
    for (const auto& animation : tweenAnimations) animation->Restart();
}

void TweenGroupHelper::Stop() {
    tweener.Kill();
    for (const auto& animation : tweenAnimations) animation->Pause();
    if (resetAfterStop && initTargetTransform && transformCopy) transformCopy->CopyTo(initTargetTransform);
}
