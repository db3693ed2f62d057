#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/objects/Component.h"

class ClipPlayer;
class StartSceneAnimatorLogo;
class StartSceneAnimatorPlayButton;
class StartSceneFlash;

/// Drives the title's opening cut-scene, then brings in the logo and the play button.
/// A subclass calls the base first in Initialize, StartAnimation and ShowFinalAnimationImmediately, and ends its
/// cut-scene, skipped or not, with EndAnimation and AnimateInPlayButton.
class StartSceneGlobalAnimator : public Component, public IInitializeable {
public:
    static void Describe(Type<StartSceneGlobalAnimator>& type);

    void Initialize() override;
    virtual void StartAnimation();
    /// False when it is too early or too late to skip.
    bool TrySkipAnimation();
    virtual void ShowFinalAnimationImmediately();
    virtual void AnimateOutPlayButton(Callback<> onAnimatedOut, float duration);

    // The cut-scene's clip calls these two.
    /// Skipping ends and the logo falls in.
    virtual void EndAnimation();
    /// The play button follows shortly.
    virtual void CloseDoor();

    /// The play button has come in.
    Event<> OnAnimationComplete;

protected:
    /// Flashes, and ends the cut-scene. A subclass first brings its scene to the final state.
    virtual void SkipAnimation();
    void AnimateInPlayButton();

    Ref<StartSceneFlash> flash;

private:
    Ref<StartSceneAnimatorLogo> animatorLogo;
    Ref<StartSceneAnimatorPlayButton> animatorPlayButton;
    /// With the clips "Opening" and "Idle". A subclass that animates by itself has none.
    Ref<ClipPlayer> cutScene;
    bool isSkippable = false;
};
