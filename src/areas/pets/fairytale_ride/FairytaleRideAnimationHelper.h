#pragma once

#include "engine/objects/Component.h"

class StreetSVGAnimator;
class VectorSprite;

/// One face of the magic mirror: it fades in over the glass, plays, and fades away again after a while.
class FairytaleRideAnimationHelper : public Component {
public:
    static void Describe(Type<FairytaleRideAnimationHelper>& type);

    void OnFrame() override;

    void PlayAnimation(const Callback<>& callback = {});
    void HideAnimation();
    void Disappear();
    bool ChangeSVGState(bool bAppear, float alpha);

private:
    static constexpr float ShowSeconds = 4;

    std::vector<Ref<StreetSVGAnimator>> SVGAnimation;
    Ref<Object> animationRoot;
    std::vector<Ref<VectorSprite>> appearSVG;
    std::vector<Ref<VectorSprite>> disappearSVG;
    Color normalColor = Color::White();
    Color disappearColor = Color(1, 1, 1, 0);
    bool isFinish = false;
    bool isAppear = false;
    float addAlpha = 0;
    Pending playAnimationInvoke;
};
