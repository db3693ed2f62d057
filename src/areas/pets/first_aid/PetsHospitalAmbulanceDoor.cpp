/*
 * Slides two wings along their local x, the second starting from the completion callback of the
 * first. ToggleDoorVisual picks the order and the targets, and DoLocalMove runs one slide and
 * passes the chain on.
 */
#include "areas/pets/first_aid/PetsHospitalAmbulanceDoor.h"

namespace {

// A slide of 2 units takes 2 * 0.125 + 0.05 = 0.3 seconds.
constexpr float SecondsPerUnit = 0.125f;
constexpr float LeastSeconds = 0.05f;

} // namespace

void PetsHospitalAmbulanceDoor::Describe(Type<PetsHospitalAmbulanceDoor>& type) {
    type.Base<SceneDoorBase>()
        .Required("firstDoor", &PetsHospitalAmbulanceDoor::firstDoor)
        .Required("secondDoor", &PetsHospitalAmbulanceDoor::secondDoor)
        .Optional("firstDoorOpenX", &PetsHospitalAmbulanceDoor::firstDoorOpenX)
        .Optional("secondDoorOpenX", &PetsHospitalAmbulanceDoor::secondDoorOpenX);
}

void PetsHospitalAmbulanceDoor::Initialize() {
    // Where the wings stand now is taken as closed, so this must be read before anything moves
    // them.
    firstDoorClosedX = firstDoor->LocalPosition().x;
    secondDoorClosedX = secondDoor->LocalPosition().x;
    SceneDoorBase::Initialize();
}

float PetsHospitalAmbulanceDoor::SlideSeconds(float distance) {
    return std::abs(distance) * SecondsPerUnit + LeastSeconds;
}

void PetsHospitalAmbulanceDoor::ToggleDoorVisual(bool on) {
    // Without this, a change of direction halfway would leave the old slide working against the
    // new one.
    KillTween();
    if (on) {
        DoLocalMove(firstDoor, firstDoorOpenX, [this] { DoLocalMove(secondDoor, secondDoorOpenX, {}); });
    } else {
        DoLocalMove(secondDoor, secondDoorClosedX, [this] { DoLocalMove(firstDoor, firstDoorClosedX, {}); });
    }
}

void PetsHospitalAmbulanceDoor::DoLocalMove(Ref<Object> door, float targetX, std::function<void()> callback) {
    // Timed by the distance still to go, so a wing stopped halfway needs less time.
    const float seconds = SlideSeconds(door->LocalPosition().x - targetX);
    Tween slide = Tweens::Move(door, Axis::X, targetX, seconds, Space::Local).SetEase(Ease::Linear).SetOwner(this);
    if (callback) slide.OnComplete({this, [callback = std::move(callback)] { callback(); }});
}

void PetsHospitalAmbulanceDoor::KillTween() {
    Tweens::Kill(firstDoor);
    Tweens::Kill(secondDoor);
}

void PetsHospitalAmbulanceDoor::OnDestroyed() {
    SceneDoorBase::OnDestroyed();
    KillTween();
}
