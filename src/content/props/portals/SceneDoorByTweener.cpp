/*
 * Moves the parts of a door to their open or closed references by tween. Each slide blocks taps
 * through canInteract as it starts, and its completion allows them again.
 */
#include "content/props/portals/SceneDoorByTweener.h"

void DoorTweenerHelper::Describe(Type<DoorTweenerHelper>& type) {
    type.Required("door", &DoorTweenerHelper::door)
        .Required("openReference", &DoorTweenerHelper::openReference)
        .Required("closeReference", &DoorTweenerHelper::closeReference)
        .Optional("duration", &DoorTweenerHelper::duration)
        .Optional("ease", &DoorTweenerHelper::ease);
}

Tween DoorTweenerHelper::Slide(bool open) {
    // The earlier slide must go first, or two tweens could pull the same part to different places.
    doorTweener.Kill();
    const Vec3 target = (open ? openReference : closeReference)->LocalPosition();
    return doorTweener = Tweens::Move(door, target, duration, Space::Local).SetEase(ease);
}

void SceneDoorByTweener::Describe(Type<SceneDoorByTweener>& type) {
    type.Base<SceneDoorBase>().Optional("doors", &SceneDoorByTweener::doors);
}

void SceneDoorByTweener::ToggleDoorVisual(bool on) {
    for (DoorTweenerHelper& helper : doors) {
        OnCompleteTweener(false);
        helper.Slide(on).OnComplete({this, [this] { OnCompleteTweener(true); }});
    }
}
