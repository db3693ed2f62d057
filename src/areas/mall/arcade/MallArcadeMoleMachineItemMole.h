#pragma once

#include "content/props/PropSound.h"
#include "core/scenes/objects/ObjectInitializer.h"

class MallArcadeMoleMachine;
class SVGFrameAnimator;
class StreetSVGAnimator;

NAMED_ENUM(ItemMoleState, Idle, Hiding, MovingUp, Stay, Dizziness, MovingDown);

/// A mole of the mole machine: it pops up out of its hole, bobs, laughs and goes down again, unless the hammer
/// catches it first.
class MallArcadeMoleMachineItemMole : public ObjectInitializer {
public:
    // At rest a mole peeks over its rim up to its eyes.
    static constexpr float HoleDepth = 0.6f;
    static constexpr float HitDepth = 0.3f;

    NESTED_ENUM(Frame, Normal, Blink, Laugh, Dizzy);

    static void Describe(Type<MallArcadeMoleMachineItemMole>& type);

    void Initialize() override;

    void StartMoving();
    void StopMoving();
    void Reset();
    void MoveUp();
    void MoveDown();
    void OnHit();
    bool CanSelfBeHit() const;
    void Laugh();
    ItemMoleState CurrentState() const { return currentState; }

private:
    void OnSceneInitialized();
    void OnTop();
    void OnBottom();
    void SetFrame(Frame frame);
    void Schedule(float seconds, Callback<> call);
    float RandomWait() const;
    bool IsMachineRunning() const;

    Ref<MallArcadeMoleMachine> parent;
    Ref<SVGFrameAnimator> frameAnimator;
    std::vector<Ref<StreetSVGAnimator>> effectList;
    float minInterval = 0;
    float maxInterval = 1.5f;
    bool canBeHit = false;
    float topY = 0;
    float bottomY = 0;
    float hitCheckY = 0;
    ItemMoleState currentState = ItemMoleState::Idle;
    Pending currentInvoke;
    Tween sequence;
    Tween move;
    PropSound laugh;
};
