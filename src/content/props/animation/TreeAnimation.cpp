/*
 * Gives each listed tree an endless yoyo rotation whose side, angle, pace and delay are drawn at
 * random, so that neighbours do not sway in step.
 */
#include "content/props/animation/TreeAnimation.h"

void TreeAnimation::Describe(Type<TreeAnimation>& type) {
    type.Base<Component>()
        .Optional("trees", &TreeAnimation::trees)
        .Optional("highTrees", &TreeAnimation::highTrees)
        .Optional("treeRotation", &TreeAnimation::treeRotation)
        .Optional("highTreeRotation", &TreeAnimation::highTreeRotation)
        .Optional("playOnStart", &TreeAnimation::playOnStart)
        .Action("PlayIdleAnimation", &TreeAnimation::PlayIdleAnimation);
}

void TreeAnimation::OnFirstFrame() {
    if (playOnStart) PlayIdleAnimation();
}

void TreeAnimation::PlayIdleAnimation() {
    // Finds the earlier sways by the owner set in StartWaveTween; without this, a second call
    // would leave two tweens turning each tree.
    Tweens::Kill(this);
    for (const auto& tree : trees) StartWaveTween(tree, treeRotation);
    for (const auto& tree : highTrees) StartWaveTween(tree, highTreeRotation);
}

void TreeAnimation::StartWaveTween(Ref<Object> tree, float amplitude) {
    const float side = Random::Value() > 0.5f ? 1 : -1;
    // An amplitude of 5 gives 4 to 6 degrees, to either side.
    const float angle = Random::Range(0.8f, 1.2f) * side * amplitude;
    const float seconds = Random::Range(3.f, 4.f);
    // The tree stands at one extreme before its delay begins, and swings from there to the
    // opposite angle.
    tree->SetEuler({0, 0, angle});
    Tweens::Rotate(tree, {0, 0, -angle}, seconds)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::Endless, LoopType::Yoyo)
        .SetDelay(Random::Range(0.f, 0.5f))
        .SetOwner(this);
}
