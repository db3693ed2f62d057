#pragma once

#include "areas/pets/fairytale_ride/OnChange.h"
#include "core/scenes/objects/SaveableObjectStatic.h"

class EffectController;
class QZRaycastReceiver;
class StreetSVGAnimator;
struct QZRaycastHit;

/// The magic harp of the giant's hall. While it plays, its tune fills the hall and the giant sleeps; a touch
/// silences it or starts it again. Every visit begins with it playing.
class FairytaleRideHarp : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideHarp>& type);

    void Initialize() override;
    void OnDestroyed() override;

    OnChange& OnHarpStateChange() { return onHarpStateChange; }
    bool IsOn() const { return isOn; }
    void Toggle();

private:
    void HandleOnTouch(const QZRaycastHit& hit);
    void OnSceneInitialized();

    std::vector<Ref<StreetSVGAnimator>> playAnimation;
    Ref<QZRaycastReceiver> receiver;
    std::vector<Ref<EffectController>> musicParticles;
    OnChange onHarpStateChange;
    bool isOn = false;
};
