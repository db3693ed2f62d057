#pragma once

#include "content/props/PropSound.h"
#include "engine/Prelude.h"

class StreetSVGAnimator;

/// The hourglass on the egg tree: it turns over and lets its sand run while the tree grows its next egg.
class PetsTreeHourglass : public Component {
public:
    static void Describe(Type<PetsTreeHourglass>& type);

    /// The turn and the sand together last `duration`, but the sand runs for a second at least.
    void StartAnimation(float duration, Callback<> callback);
    bool IsAnimating() const;
    /// How long the sand of the present run takes.
    float SandDuration() const { return sandDuration; }

private:
    void OnTurnFinished();
    void OnSandFinished();

    Ref<StreetSVGAnimator> turnAnimator;
    Ref<StreetSVGAnimator> sandAnimator;
    Callback<> AnimationFinishDelegate;
    float sandDuration = 1;
    PropSound sandSound;
};
