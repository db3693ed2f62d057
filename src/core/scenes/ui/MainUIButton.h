#pragma once

#include "common/sound/SoundInfo.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"

class Camera;
class SoundPlayer;
class UITransformAnimator;

NAMED_ENUM(CheckPositionType, ViewPoint, LocalPosition);

/// A button that takes two presses, so that a stray tap leaves no location: the first wobbles it, the second confirms.
class MainUIButton : public Component, public IInitializeable {
public:
    static void Describe(Type<MainUIButton>& type);

    void Initialize() override;
    /// Slides in after a second, or leaves at once.
    void Toggle(bool enabled);
    void Reset();
    void ConfirmButton() { OnButtonConfirmed.Raise(); }

    bool CanPress() const;
    bool IsPressedOnce() const;
    bool IsConfirmed() const;
    bool InScreen() const { return inScreen; }

    void OnFrame() override;

    Event<> OnButtonConfirmed;

private:
    void OnButtonPressed();
    void JumpToPlace();
    void ForBothAnimators(void (UITransformAnimator::*animate)());
    /// In the parent's space.
    Vec3 Place(Vec3 point) const;

    Ref<UITransformAnimator> button;
    Ref<UITransformAnimator> shadow;
    Ref<SoundPlayer> soundPlayer;
    SoundInfo soundNamePress;
    SoundInfo soundNameConfirm;
    Ref<Camera> camera;
    CheckPositionType moveType = CheckPositionType::ViewPoint;
    Vec3 moveInPoint{0};
    Vec3 moveOutPoint{0};
    /// World units added to both points, which keep a button as far from its corner on any screen.
    Vec2 inset{0};
    bool oneTap = false;
    bool confirmRotate = true;
    bool answerBackButton = false;
    Tween moveTween;
    bool inScreen = false;
};
