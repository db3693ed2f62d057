/*
 * Sets each cap in `target` swaying endlessly from the moment the object is initialized. Size,
 * first side, speed and start are drawn at random for each cap, so neighbours do not move in step.
 * The tweens are kept in activeTweeners because they never end by themselves and must be killed on
 * destruction.
 */
#include "areas/pets/fairytale_ride/FairytaleRideMushroom.h"

#include "engine/base/Random.h"
#include "engine/tweens/Tweens.h"

void FairytaleRideMushroom::Describe(Type<FairytaleRideMushroom>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("target", &FairytaleRideMushroom::target)
        .Optional("treeRotation", &FairytaleRideMushroom::treeRotation);
}

void FairytaleRideMushroom::Initialize() {
    SaveableObjectStatic::Initialize();
    PlayIdleAnimation();
}

void FairytaleRideMushroom::OnDestroyed() {
    for (const auto& tween : activeTweeners) tween.Kill();
    activeTweeners.clear();
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRideMushroom::PlayIdleAnimation() {
    for (const auto& cap : target) StartWaveTween(cap, treeRotation);
}

void FairytaleRideMushroom::StartWaveTween(const Ref<Object>& model, float rotation) {
    const float side = Random::Range(0.f, 1.f) > 0.5f ? 1.f : -1.f;
    // With treeRotation 5 the swing is 4 to 6 degrees, to either side.
    const float angle = Random::Range(0.8f, 1.2f) * side * rotation;
    const float seconds = Random::Range(3.f, 4.f);
    const float delay = Random::Range(0.f, 0.5f);
    // The cap starts at one extreme, so the yoyo to -angle swings evenly about upright.
    model->SetEuler(Vec3(0, 0, angle));
    activeTweeners.push_back(Tweens::Rotate(model, Vec3(0, 0, -angle), seconds)
                                 .SetEase(Ease::InOutQuad)
                                 .SetLoops(Tween::Endless, LoopType::Yoyo)
                                 .SetDelay(delay));
}
