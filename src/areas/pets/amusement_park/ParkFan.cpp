/*
 * Turns the blades by moving `currentSpeed` towards `targetSpeed` every frame, so a tap only has
 * to set the goal.
 */
#include "areas/pets/amusement_park/ParkFan.h"

#include "engine/timing/Time.h"

void ParkFan::Describe(Type<ParkFan>& type) {
    type.Base<ItemDraggable>().Required("rotateTransform", &ParkFan::rotateTransform);
}

void ParkFan::OnItemTap() {
    ItemDraggable::OnItemTap();
    if (IsWrapped()) return;
    targetSpeed = on ? 0 : MAXSPEED;
    on = !on;
    PlayOwnSound(SoundInfo::Find(on ? "AmusementPark_Fan_On"_sound : "AmusementPark_Fan_Off"_sound));
}

void ParkFan::ToggleRotate(bool spin) {
    targetSpeed = spin ? MAXSPEED : 0;
}

void ParkFan::OnFrame() {
    ItemDraggable::OnFrame();
    // The step allows a change of 1080 per second, so a full spin-up takes one second; a frame of
    // 0.02 seconds adds 21.6.
    currentSpeed = MoveTowards(currentSpeed, targetSpeed, MAXSPEED * Time::Delta());
    if (currentSpeed != 0) rotateTransform->Rotate({0, 0, -currentSpeed * Time::Delta()});
}

void ParkFan::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    targetSpeed = 0;
}

void ParkFan::Reset() {
    ItemDraggable::Reset();
    targetSpeed = 0;
    // Clearing this as well stops the blades at once instead of letting them run down.
    currentSpeed = 0;
}
