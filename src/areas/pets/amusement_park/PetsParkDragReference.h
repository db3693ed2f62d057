#pragma once

#include "common/input/QZRaycastHit.h"
#include "engine/Prelude.h"

class Camera;
class QZRaycastReceiver;
struct QZTouch;

/// Turns about its own pivot after a finger that circles it, from a touch on `receiver` until the finger lifts. A
/// wheel that a child spins by hand follows this turn.
class PetsParkDragReference : public Component {
public:
    static void Describe(Type<PetsParkDragReference>& type);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void HandleOnTouch(const QZRaycastHit& hit);
    void HandleOnTouchUp(Ref<QZTouch> touch);
    float FingerAngle(Vec2 screenPosition) const;

    Ref<QZRaycastReceiver> receiver;
    std::optional<int> fingerId;
    float startFingerAngle = 0;
    float startAngle = 0;
    float turned = 0;
    float lastFingerAngle = 0;
    Ref<Camera> dragCamera;
};
