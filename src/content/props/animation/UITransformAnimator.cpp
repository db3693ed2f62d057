/*
 * Runs two tween sequences on the object's rotation and kills both before starting either, so they
 * do not compete. Whether each is playing doubles as the button's state.
 */
#include "content/props/animation/UITransformAnimator.h"

void UITransformAnimator::Describe(Type<UITransformAnimator>& type) {
    type.Base<Component>();
}

void UITransformAnimator::RotateButton() {
    TryKillSequence();
    const auto bounceTo = [this](float degrees, float seconds) {
        return Tweens::Rotate(Self(), {0, 0, degrees}, seconds).SetEase(Ease::OutBounce);
    };
    // Takes 1 + 0.5 + 3 * 0.75 = 3.75 s in all, and IsPressedOnce holds for as long as it plays.
    buttonRotationSequence = Tweens::Sequence(this).Append(bounceTo(-90, 1)).AppendInterval(0.5f);
    for (const float degrees : {-60.f, -30.f, 0.f}) buttonRotationSequence.Append(bounceTo(degrees, 0.75f));
}

void UITransformAnimator::RotateButtonConfirm() {
    TryKillSequence();
    // The wobble may be cut off at a slant: from -90 the added turn is -630, which ends at -720,
    // upright.
    const Vec3 twiceRoundToUpright(0, 0, -720 - Self()->LocalEuler().z);
    buttonConfirmedSequence = Tweens::Sequence(this)
                                  .Append(Tweens::Rotate(Self(), twiceRoundToUpright, 1, Turn::Additive, Space::Local))
                                  .SetEase(Ease::InExpo);
}

void UITransformAnimator::Reset() {
    Self()->SetLocalEuler(Vec3(0));
}

void UITransformAnimator::TryKillSequence() {
    buttonRotationSequence.Kill();
    buttonConfirmedSequence.Kill();
}
