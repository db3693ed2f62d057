#pragma once

#include "engine/objects/Component.h"

class ClipPlayer;

/// A mushroom that springs when it is tapped or something bounces off it.
class PetsCafeMashroom : public Component {
public:
    static void Describe(Type<PetsCafeMashroom>& type);

    void OnFirstFrame() override;
    void PlayAnimation();

private:
    Ref<ClipPlayer> animation;
};
