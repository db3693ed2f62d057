#pragma once

#include "areas/pets/fairytale_ride/FairytaleRideGiantAnimation.h"

/// The giant at his meal: every ninth frame of the chewing is a munch.
class FairytaleRideGiantEatAnimation : public FairytaleRideGiantAnimation {
public:
    static void Describe(Type<FairytaleRideGiantEatAnimation>& type);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnFrameChange(Ref<StreetSVGAnimator> animator, int index);
};
