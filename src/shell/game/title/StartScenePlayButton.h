/*
 * Splits the title's play button into a part that can be touched and a part that is animated.
 * Neither refers to the other, so their owner has to enable the one and show the other.
 */
#pragma once

#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"

class Collider;
class QZRaycastReceiver;

/// The title's big button.
class StartScenePlayButton : public Component {
public:
    static void Describe(Type<StartScenePlayButton>& type);

    // Binds the receiver and leaves the button disabled until EnableButton.
    void Initialize();
    void EnableButton();
    void DisableButton();

    Event<> OnButtonTouched;

private:
    void HandleOnTouch() { OnButtonTouched.Raise(); }

    Ref<QZRaycastReceiver> buttonReceiver;
    Ref<Collider> buttonCollider;
};

/// Pops the play button in, lets it breathe, and shrinks it away.
class StartSceneAnimatorPlayButton : public Component {
public:
    static void Describe(Type<StartSceneAnimatorPlayButton>& type);

    void HideImmediately() { StopAt(0); }
    void AnimateIn();
    void AnimateIdle();
    void AnimateOut(Callback<> onAnimatedOut, float duration);

private:
    void StopAt(float scale);

    Ref<Object> playButton;
    // Holds one animation at a time; each new one kills it first.
    Tween tween;
};
