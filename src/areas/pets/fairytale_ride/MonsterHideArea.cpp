/*
 * Raises a slot's character while the camera is near and lowers it when the camera is away. The
 * watch starts once the scene is initialized, and each check books the next one. It needs a main
 * camera and a taken slot; once it has ended, nothing here starts it again.
 */
#include "areas/pets/fairytale_ride/MonsterHideArea.h"

#include "core/camera/CameraController.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/Camera.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr std::string_view CheckCall = "CheckCamera";
constexpr float PeekHeight = 3.5f;
constexpr float NearDistance = 10;

} // namespace

void MonsterHideArea::Describe(Type<MonsterHideArea>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Optional("checkTransform", &MonsterHideArea::checkTransform)
        .Action("ToggMonsterPosition", &MonsterHideArea::ToggMonsterPosition);
}

void MonsterHideArea::Initialize() {
    ActionAreaAttachSlot::Initialize();
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &MonsterHideArea::OnSceneInitialized);
}

void MonsterHideArea::OnObjectDestroyed() {
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &MonsterHideArea::OnSceneInitialized);
    ActionAreaAttachSlot::OnObjectDestroyed();
}

void MonsterHideArea::OnSceneInitialized() {
    const auto scene = LocalSceneManager::Find();
    scene->OnSceneInitialized.Remove(this, &MonsterHideArea::OnSceneInitialized);
    // Without a point of its own to measure from, the slot measures from itself.
    if (!checkTransform) checkTransform = Self();
    if (const auto camera = scene->GetCameraController()) cameraTransform = camera->MainCamera()->Self();
    CheckCamera();
}

// Every half second while the slot holds its character; the first time it is empty, the watch ends.
void MonsterHideArea::CheckCamera() {
    if (!IsSlotTaken() || !cameraTransform) return;
    CallLater(CheckCall, 0.5f, {this, [this] {
                                    // The slot may have been emptied during the wait. Returning
                                    // here books no further check and leaves the parent at its
                                    // last height.
                                    if (!IsSlotTaken()) return;
                                    const float distance =
                                        std::abs(checkTransform->Position().x - cameraTransform->Position().x);
                                    ToggMonsterPosition(distance < NearDistance);
                                    CheckCamera();
                                }});
}

void MonsterHideArea::ToggMonsterPosition(bool show) {
    const auto parent = ItemParent();
    // Checks come every half second, so an earlier move may still be running; it is killed so that
    // two never pull at the same parent.
    Tweens::Kill(parent);
    Tweens::Move(parent, Axis::Y, show ? PeekHeight : 0, 1, Space::Local);
}
