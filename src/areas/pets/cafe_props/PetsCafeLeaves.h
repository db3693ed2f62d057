#pragma once

#include "engine/objects/Component.h"

class ClipPlayer;
class EffectController;

/// A bush of the cafe that rustles and sheds a few leaves when it is tapped.
class PetsCafeLeaves : public Component {
public:
    static void Describe(Type<PetsCafeLeaves>& type);

    void OnFirstFrame() override;
    /// Ignored while the bush still rustles.
    void OnTap();

private:
    Ref<ClipPlayer> leavesAnimation;
    Ref<EffectController> leavesPartilce;
};
