#pragma once

#include "engine/Prelude.h"

class Camera;
class QZRaycastReceiver;

NAMED_ENUM(QZDragModeType, MoveTransform, MovePhysics, RotateTransform, RotatePhysics, Idle);

/// A point of the object, in its own axes, that comes to the finger in place of its origin.
struct QZDragCustomPivot {
    static void Describe(Type<QZDragCustomPivot>& type);

    bool enabled = false;
    Vec3 pivot{0};
};

struct QZDragSettings {
    static constexpr float constSpeedMultiplier = 10;

    static void Describe(Type<QZDragSettings>& type);

    QZDragModeType dragModeType = QZDragModeType::MoveTransform;
    /// Read when the drag is created; none means the object's own.
    std::vector<Ref<QZRaycastReceiver>> raycastReceivers;
    bool autoStartStop = true;
    bool keepInitialTouchScreenOffset = false;
    QZDragCustomPivot customPivot;
    bool alignWithSurfaceNormals = false;
    /// None means whichever camera is the main one.
    Ref<Camera> raycastCamera;
    /// Centimetres.
    float startDistanceThreshold = 0;
    float moveSpeed = 1;
    float rotationSpeed = 0.2f;
    float maxReleaseSpeed = 50;
    float maxReleaseAngularSpeed = 30;
    int maxTouches = 4;
};
