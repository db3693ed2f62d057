#pragma once

#include "engine/Prelude.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// The tab that opens and closes the dock. Left alone, it starts to breathe.
class AnimalDockButton : public Component {
public:
    static void Describe(Type<AnimalDockButton>& type);

    void Initialize() { SwitchSvg(false); }
    void SwitchSvg(bool isOpen);
    void OnTouch() { OnButtonTouch.Raise(); }

    /// Starts the wait for the pulse anew.
    void ResetScaleTween();
    void StopScale();

    void OnLateFrame() override;

    Event<> OnButtonTouch;

private:
    void ScaleDockButton();

    Ref<VectorSprite> svgRender;
    Picture svgOpen, svgClose;
    Curve scaleCurve = Ease::InOutSine;
    /// It stands this far from the view's bottom right corner, so the same spot opens and closes the dock.
    Vec2 cornerOffset{0};

    Tween scaleTween;
    Pending scaleInvoke;
};
