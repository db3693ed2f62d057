#pragma once

/// A touch that starts on a collider of such an object does not pan the camera.
class ICameraBlocker {
public:
    virtual ~ICameraBlocker() = default;
};
