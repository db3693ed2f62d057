#pragma once

#include "content/props/portals/SceneDoorBase.h"

class StreetSVGAnimator;

/// A door whose leaves are flip-books, from shut to open.
class SceneDoorByAnimator : public SceneDoorBase {
public:
    static void Describe(Type<SceneDoorByAnimator>& type);

protected:
    void ToggleDoorVisual(bool on) override { PlayDoorAnimation(on); }
    virtual void PlayDoorAnimation(bool open);
    virtual void OnDoorAnimationComplete(Ref<StreetSVGAnimator> animator);

    std::vector<Ref<StreetSVGAnimator>> animators;
};
