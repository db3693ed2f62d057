#pragma once

#include "engine/Prelude.h"

/// Turns an overlay button: a wobble asks the child to press again, and a spin confirms the second press.
class UITransformAnimator : public Component {
public:
    static void Describe(Type<UITransformAnimator>& type);

    void RotateButton();
    void RotateButtonConfirm();
    bool IsPressedOnce() const { return buttonRotationSequence.IsPlaying(); }
    bool IsConfirmed() const { return buttonConfirmedSequence.IsPlaying(); }
    /// Upright again.
    void Reset();
    void TryKillSequence();

private:
    Tween buttonRotationSequence;
    Tween buttonConfirmedSequence;
};
