#pragma once

#include "core/scenes/objects/ObjectInitializer.h"
#include "engine/tweens/Tween.h"

class CameraController;

/// Glides the camera sideways to a point, with a blocker over the screen that stops the glide when touched.
class CameraTweenerController : public ObjectInitializer {
public:
    static void Describe(Type<CameraTweenerController>& type);

    void Initialize() override;
    void OnDestroyed() override;

    /// Ignored before the scene is set up and while a glide is under way.
    void MoveCamera(Vec3 targetPosition, float duration, Curve ease);
    void OnBlockTouch();

    bool IsMoving() const { return tween.IsActive(); }

private:
    void OnSceneInitialized();
    void OnMoveComplete();

    Ref<CameraController> cameraController;
    Ref<Object> block;
    Ref<Object> cameraTarget;
    Tween tween;
    bool isSceneInit = false;
};
