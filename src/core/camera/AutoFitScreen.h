#pragma once

#include "engine/objects/Component.h"

class Camera;

/// Keeps its object at one point of the view, whatever the shape of the screen.
class AutoFitScreen : public Component {
public:
    static void Describe(Type<AutoFitScreen>& type);

    void UpdatePosition();
    void OnCreated() override;

protected:
    virtual Vec2 GetViewPosition() const { return viewPosition; }

private:
    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 viewPosition{0};
    Ref<Camera> overrideCamera;
};

/// The same, clear of the notch of a screen that is 1125 pixels across.
class AutoFitScreenForIPhoneX : public AutoFitScreen {
public:
    static void Describe(Type<AutoFitScreenForIPhoneX>& type);

private:
    Vec2 GetViewPosition() const override;

    bool applyHorizontalChange = true;
    bool applyVerticalChange = true;
};
