#pragma once

#include "engine/Prelude.h"

NAMED_ENUM(QZRaycastMode, Raycast2D = 20, Raycast2DSorted = 21, Raycast3D = 30);

/// Lets touches reach what the camera of its object shows.
class QZRaycastCamera : public Component {
public:
    static void Describe(Type<QZRaycastCamera>& type);

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    float rayDistance = 1000;
    LayerMask mask;
    bool blockedByUI = true;
    QZRaycastMode raycastMode = QZRaycastMode::Raycast3D;
};
