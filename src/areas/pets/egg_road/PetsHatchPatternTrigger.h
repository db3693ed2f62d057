#pragma once

#include "areas/mall/pet_model/PetTypes.h"
#include "engine/objects/Component.h"

class ClipPlayer;
class EffectController;
class StreetSVGAnimator;

/// One sprayer of the pattern station, which a touch sets spraying its pattern at the egg on the stand.
class PetsHatchPatternTrigger : public Component {
public:
    static void Describe(Type<PetsHatchPatternTrigger>& type);

    /// `callback` hears every touch on the sprayer.
    void Setup(Callback<Ref<PetsHatchPatternTrigger>> callback);
    /// While its spraying plays.
    bool IsBusy() const;
    void PlayAnimation();
    /// A wobble that tells the child to wait.
    void PlayBusyHintAnimation();
    PetPattern Pattern() const { return pattern; }

private:
    void HandleTouch();

    PetPattern pattern = PetPattern::None;
    Ref<StreetSVGAnimator> animator;
    Ref<EffectController> effect;
    Ref<ClipPlayer> busyAnimation;

    Callback<Ref<PetsHatchPatternTrigger>> OnTouch;
};
