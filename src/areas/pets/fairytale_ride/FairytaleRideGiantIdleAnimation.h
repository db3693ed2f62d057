#pragma once

#include "areas/pets/fairytale_ride/FairytaleRideGiantAnimation.h"

/// The sleeping giant: he breathes in and snores out on two frames of his flip-book.
class FairytaleRideGiantIdleAnimation : public FairytaleRideGiantAnimation {
public:
    static void Describe(Type<FairytaleRideGiantIdleAnimation>& type);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnFrameChange(Ref<StreetSVGAnimator> animator, int index);

    int snoreInFrameIndex = 0;
    int snoreOutFrameIndex = 2;
};
