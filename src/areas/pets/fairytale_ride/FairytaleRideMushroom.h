#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"
#include "engine/tweens/Tween.h"

/// Magic mushrooms whose caps sway gently, each in its own time.
class FairytaleRideMushroom : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideMushroom>& type);

    void Initialize() override;
    void OnDestroyed() override;

    void PlayIdleAnimation();

private:
    void StartWaveTween(const Ref<Object>& model, float rotation);

    std::vector<Ref<Object>> target;
    float treeRotation = 5;
    std::vector<Tween> activeTweeners;
};
