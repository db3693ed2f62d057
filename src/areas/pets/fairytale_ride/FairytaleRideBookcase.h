#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class QZRaycastReceiver;
class StreetSVGAnimator;
struct QZRaycastHit;

/// A bookcase with a little toy on it that plays when the case is tapped.
class FairytaleRideBookcase : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideBookcase>& type);

    void Initialize() override;
    void OnDestroyed() override;

private:
    void OnTouchAndRelease(const QZRaycastHit& hit);

    Ref<QZRaycastReceiver> touchEvent;
    Ref<StreetSVGAnimator> littleToyAnimation;
};
