#pragma once

#include "engine/objects/Component.h"
#include "engine/tweens/Tween.h"

/// Lets the title's logo fall in from above the screen.
class StartSceneAnimatorLogo : public Component {
public:
    static void Describe(Type<StartSceneAnimatorLogo>& type);

    void HideImmediately() { Place(false, logoStarPoint); }
    void ShowImmediately() { Place(true, logoFinalPoint); }
    void AnimateIn();

private:
    void Place(bool isShown, Ref<Object> point);

    Ref<Object> logo;
    Ref<Object> logoStarPoint;
    Ref<Object> logoFinalPoint;
};
