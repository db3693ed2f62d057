/*
 * Slides the camera's target sideways while a blocking object is active, and ends the slide early
 * when that object is touched. The target is fetched once the scene reports itself initialized, so
 * MoveCamera has nothing to move before then. Completion and touch both switch the block off; the
 * touch also kills the tween and tells the camera to hold still.
 */
#include "areas/holiday/shared/CameraTweenerController.h"

#include "core/camera/CameraController.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/tweens/Tweens.h"

void CameraTweenerController::Describe(Type<CameraTweenerController>& type) {
    type.Base<ObjectInitializer>()
        .Required("cameraController", &CameraTweenerController::cameraController)
        .Required("block", &CameraTweenerController::block)
        .Action("OnBlockTouch", &CameraTweenerController::OnBlockTouch);
}

void CameraTweenerController::Initialize() {
    ObjectInitializer::Initialize();
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &CameraTweenerController::OnSceneInitialized);
}

void CameraTweenerController::OnSceneInitialized() {
    isSceneInit = true;
    cameraTarget = cameraController->GetCameraTarget();
}

void CameraTweenerController::MoveCamera(Vec3 targetPosition, float duration, Curve ease) {
    if (!isSceneInit || !cameraTarget || tween.IsActive()) return;
    block->SetActive(true);
    // Just the x of targetPosition is used; its y and z have no effect on the glide.
    tween = Tweens::Move(cameraTarget, Axis::X, targetPosition.x, duration)
                .SetEase(std::move(ease))
                .SetOwner(this)
                .OnComplete({this, &CameraTweenerController::OnMoveComplete});
}

void CameraTweenerController::OnMoveComplete() {
    block->SetActive(false);
}

void CameraTweenerController::OnBlockTouch() {
    block->SetActive(false);
    tween.Kill();
    cameraController->HoldStill();
}

void CameraTweenerController::OnDestroyed() {
    tween.Kill();
}
