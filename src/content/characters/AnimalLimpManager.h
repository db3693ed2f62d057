#pragma once

#include "content/characters/AnimalPose.h"
#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class ActionArea;
class AnimalLimpMovement;
class ColorFill;
class EffectController;
class Renderer;

/// How a character lies in a bed as a child lays a doll: where its origin goes from the middle of the top of the
/// mattress, and how much smaller than standing it is drawn so that it fits between the ends.
struct LyingLayout {
    Vec2 offset{0};
    float fit = 1;
    /// How far the head moves across the neck, towards the side on which it lies, and how many degrees it turns back
    /// on the neck towards upright, so that the face on the pillow still reads as a face.
    float headShift = 0;
    float headTurn = 0;
};

/// A character's posture: poses its limbs, lays it down to sleep and makes children small.
class AnimalLimpManager : public Component, public IInitializeable {
public:
    /// For the one-armed poses: the arm stays where it is.
    static constexpr float NoAngle = -1;

    static void Describe(Type<AnimalLimpManager>& type);

    void Initialize() override;
    void Reset();

    /// Does nothing when the pose is already held.
    void SetPose(AnimalPose pose, float angle = NoAngle);
    AnimalPose CurrentPose() const { return currentPose; }

    /// Its head at the head end of a mattress top `length` long, on the `direction` side, its back on the top and its
    /// feet short of the other end, and with `headroom` no higher over the top than that; whatever it wears or holds
    /// included.
    LyingLayout LayOn(AnimalSleepDirection direction, float length, std::optional<float> headroom = std::nullopt) const;
    /// In that bed.
    LyingLayout LayIn(const ActionArea& bed) const;
    /// Turns the body over into the layout.
    void RotateToSleep(AnimalSleepDirection direction, const LyingLayout& layout = {});
    void RotateToNormal();
    void PlayAnimalSleepParticle(AnimalSleepDirection direction);
    void StopParticle();

    void SetSize(bool child);
    bool IsChild() const { return isChild; }
    void SetHandsMoveSensitivity(float sensitivity);

    /// The box in the world round what the torso and the legs draw now, without the head and the arms: what a
    /// blanket over it covers. None when they draw nothing.
    std::optional<Rect> CoveredBounds() const;

    /// Drawn in front of the body and behind the head: the hump of a blanket that it sleeps under, which the blanket
    /// shapes. Hidden when it gets up.
    Ref<ColorFill> Cover() const { return cover; }

    Ref<Object> BodyTransform() const { return bodyTransform; }
    Ref<Object> TorsoTransform() const { return torsoTransform; }
    Ref<Object> HeadTransform() const { return headTransform; }

    void OnLoaded() override;
    void OnLateFrame() override;

    /// The body is upright again.
    Event<> OnRotatedToNormal;

private:
    /// Upright, in the space of the body at its standing size: the boxes round the torso, round the limbs as they lie,
    /// and round the head with what it wears.
    struct Lying {
        Rect torso, limbs, head;
        /// The torso's own sides, without what sticks out of it.
        Rect sides;
        /// The corners of the outlines round the head with what it wears, in the same space.
        std::vector<Vec2> crown;
    };

    Tween TurnBody(float degrees, float scale, float headShift, float headTurn = 0);
    float StandingScale() const { return isChild ? childBodyScale : normalBodyScale; }
    /// With the head turned `headTurn` degrees on its neck.
    Lying SleepingBoxes(float headTurn = 0) const;
    bool IsArm(const Ref<AnimalLimpMovement>& limb) const { return limb == leftArm || limb == rightArm; }

    std::vector<Ref<AnimalLimpMovement>> limps;
    Ref<AnimalLimpMovement> leftArm, rightArm;
    Ref<Object> bodyTransform, torsoTransform, headTransform;
    /// What the torso wears: its sides are those that the body lies on, where a tail sticks out from the bare body.
    Ref<Object> torsoCloth;
    /// The bare body with its tail, which is tucked in above the top of what it lies on.
    Ref<Renderer> bareBody;
    Ref<ColorFill> cover;
    /// While it lies, how far its origin is above the top that it lies on.
    std::optional<float> lyingHeight;
    Ref<EffectController> sleepParticleLeft, sleepParticleRight, sleepParticleStand;
    float sleepTweenDuration = 0.5f;
    float childBodyScale = 0.7f;
    float normalBodyScale = 1;

    AnimalPose currentPose = AnimalPose::Normal;
    bool isChild = false;
    Tween bodyTween;
};
