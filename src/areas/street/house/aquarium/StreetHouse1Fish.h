#pragma once

#include "common/sound/SoundInfo.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class BoxCollider;
class StreetSVGAnimator;
class VectorSprite;

/// A fish of the aquarium: it swims from point to point, blows bubbles when tapped, and comes up for food.
/// Its pictures face right. `boundaries` is the water: the whole fish keeps inside it.
class StreetHouse1Fish : public Component, public IInitializeable {
public:
    static void Describe(Type<StreetHouse1Fish>& type);

    /// Only the first call acts.
    void Initialize() override;
    void OnClick();
    /// For the next five seconds it picks its targets at the surface.
    void Feed();

private:
    void SwimToRandomPosition();
    void Flee();
    void Swim(float delay, float haste);
    /// Where its origin may go so that all of it, turned either way, stays in the water of `boundaries`.
    Rect SwimRange() const;
    Vec2 GetNewTargetPos() const;
    void Blink();
    void BlowBubbles();
    void OnBubbleFinish();
    void ResetBubble();
    void ShowBlowing(bool isBlowing);

    bool fleeOnTap = false;
    Ref<BoxCollider> boundaries;
    Ref<StreetSVGAnimator> blinkAnim;
    std::vector<Ref<VectorSprite>> swimSVG;
    Ref<VectorSprite> tapSVG;
    std::vector<Ref<VectorSprite>> bubbleSVG;
    /// The bubbles' way up, in their parent's space. Each goes one point further than the one before.
    std::vector<Vec2> bubblePath;
    /// World units a second.
    float swimSpeed = 1;
    SoundName tapSoundName{"Goldfish"_sound};

    Tween bubbling;
    /// Game time.
    float foodLastsUntil = 0;
    Vec3 bubbleOriginalPos{0}, bubbleOriginalScale{1};
    bool initialized = false;
};
