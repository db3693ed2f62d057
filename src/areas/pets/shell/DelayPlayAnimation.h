#pragma once

#include "engine/objects/Component.h"

/// Starts the clip player beside it at a random point of its clip, so that copies of one prop sway out of step.
class DelayPlayAnimation : public Component {
public:
    static void Describe(Type<DelayPlayAnimation>& type);

    void OnFirstFrame() override;
};
