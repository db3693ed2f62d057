#pragma once

#include "content/props/portals/SceneDoorBase.h"

/// The ambulance bay's door: its two wings slide open one after the other and shut in the reverse order.
class PetsHospitalAmbulanceDoor : public SceneDoorBase {
public:
    static void Describe(Type<PetsHospitalAmbulanceDoor>& type);

    void Initialize() override;
    void OnDestroyed() override;

    void KillTween();
    /// Seconds for a wing to slide that far.
    static float SlideSeconds(float distance);

protected:
    void ToggleDoorVisual(bool on) override;

private:
    void DoLocalMove(Ref<Object> door, float targetX, std::function<void()> callback);

    Ref<Object> firstDoor, secondDoor;
    float firstDoorOpenX = 0, secondDoorOpenX = 0;
    float firstDoorClosedX = 0, secondDoorClosedX = 0;
};
