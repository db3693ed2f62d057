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
    /// How many degrees the body leans up a raised back at the head end.
    float recline = 0;
    /// Leaning back, where each leg's hip goes in the body and how far the leg turns from its lying angle to lie along
    /// the top. Seen from the side, the legs lie side by side on the top: the far one's hip comes down beside the near
    /// one's, rather than standing out from the body higher up the back.
    struct Leg {
        Ref<AnimalLimpMovement> limb;
        Vec2 hip{0};
        float turn = 0;
    };
    std::vector<Leg> legs;
    /// Leaning back, the angle at which each arm rests: the near one down along the body with its hand in the lap,
    /// the far one tucked in behind the body, where the arms of one lying flat would lie under it.
    struct Arm {
        Ref<AnimalLimpMovement> limb;
        float angle = 0;
    };
    std::vector<Arm> arms;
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
    /// feet short of the other end; whatever it wears or holds included. Where a back `backLength` long rises `recline`
    /// degrees from the head end, as on a lounger, it leans on that back with its seat in the corner, its legs along
    /// the top, its arms at rest and its head against the back's top, sunk `cushion` into the back.
    LyingLayout LayOn(AnimalSleepDirection direction, float length, float recline = 0, float backLength = 0,
                      float cushion = 0) const;
    /// In that bed, on its back where it has one.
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
        /// The corners of the outlines round the torso, round the head with what it wears and round the arms as they
        /// lie, in the same space.
        std::vector<Vec2> trunk, crown, arms;
        /// Each leg's and each arm's outline in its own space, turned at its joint.
        struct Limb {
            Ref<AnimalLimpMovement> limb;
            Vec2 joint{0};
            float angle = 0;
            std::vector<Vec2> outline;
        };
        std::vector<Limb> legs, sideArms;
    };

    Tween TurnBody(float degrees, float scale, float headShift, float headTurn = 0);
    float StandingScale() const { return isChild ? childBodyScale : normalBodyScale; }
    /// With the head turned `headTurn` degrees on its neck.
    Lying SleepingBoxes(float headTurn = 0) const;
    LyingLayout LeanOn(const Lying& boxes, float side, float length, float recline, float backLength,
                       float cushion) const;
    bool IsArm(const Ref<AnimalLimpMovement>& limb) const { return limb == leftArm || limb == rightArm; }

    std::vector<Ref<AnimalLimpMovement>> limps;
    /// Where each limb joins the body as the rig has it.
    std::vector<std::pair<Ref<AnimalLimpMovement>, Vec2>> joints;
    Vec2 JointOf(const Ref<AnimalLimpMovement>& limb) const;
    void PutLegsBack();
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
