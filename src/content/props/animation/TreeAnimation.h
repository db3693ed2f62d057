#pragma once

#include "engine/Prelude.h"

/// Sways trees about their feet for ever, each at a pace of its own.
class TreeAnimation : public Component {
public:
    static void Describe(Type<TreeAnimation>& type);

    void PlayIdleAnimation();

    void OnFirstFrame() override;

private:
    void StartWaveTween(Ref<Object> tree, float amplitude);

    std::vector<Ref<Object>> trees, highTrees;
    /// In degrees to either side.
    float treeRotation = 5;
    float highTreeRotation = 2;
    bool playOnStart = false;
};
