#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class FairytaleRideRailwayLight;
class FairytaleRideTrainTrack;
class QZRaycastReceiver;
class StreetSVGAnimator;
struct QZRaycastHit;

/// The railway barrier: a tap lowers it, unless a carriage stands near, and raises it again.
class FairytaleRideRailwaySign : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideRailwaySign>& type);

    void Initialize() override;
    void OnDestroyed() override;

    bool IsSignOpen() const { return isOpenSign; }
    void SwitchSign();
    void PlaySound(std::string_view sound);
    /// Whether no carriage stands near enough to keep the barrier from coming down.
    bool CheckTrainState() const;

private:
    void OnTap(const QZRaycastHit& hit);

    Ref<StreetSVGAnimator> signAnimation;
    Ref<QZRaycastReceiver> touchEvent;
    Ref<FairytaleRideRailwayLight> railwayLight;
    Ref<FairytaleRideTrainTrack> trainTrack;
    bool isOpenSign = false;
    int soundId = -1;
};
