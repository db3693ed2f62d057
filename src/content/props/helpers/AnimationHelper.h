#pragma once

#include "engine/Prelude.h"

class ClipPlayer;

namespace SceneHelpers {

/// Lets wiring start the clips of a player, by default the one on its own object.
class AnimationHelper : public Component {
public:
    static void Describe(Type<AnimationHelper>& type);

    void Play();
    void PlayByName(const std::string& animationName);

private:
    Ref<ClipPlayer> targetAnimation;
};

} // namespace SceneHelpers
