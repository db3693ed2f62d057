#pragma once

#include "engine/Prelude.h"

/// Pops a piece of the interface in by growing it from nothing, and out by shrinking it away. It refuses taps while it
/// moves, and its `companions` are switched on and off with it.
class UIScaleAnimator : public Component {
public:
    static void Describe(Type<UIScaleAnimator>& type);

    /// From where the scale is now: one that is still shrinking grows again from there.
    void Show(bool instantly);
    void Hide(bool instantly);
    void Toggle(bool show, bool instantly) { show ? Show(instantly) : Hide(instantly); }
    /// No tween runs after this, and nothing is called of the one that ran.
    void Stop();

    /// With whether it should take taps now.
    Event<bool> OnToggleInteractable;

private:
    void SetCompanionsActive(bool active);
    void HandleOnShown();
    void HandleOnHidden();

    float scaleDuration = 1;
    std::vector<Ref<Object>> companions;
};
