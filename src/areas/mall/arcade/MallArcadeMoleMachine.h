#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

class ArcadeCoinAttachArea;
class MallArcadeMoleMachineItemMole;
class MallArcadeTicketOutputer;
class MallArcadeTimer;

NAMED_ENUM(MallArcadeMachineState, Idle, Running, WaitingForRest);

/// The mole machine. Between games its moles pop up now and then; a coin starts a game of twenty seconds, each mole
/// that the hammer catches counts, and at the end the printer gives one to three tickets.
class MallArcadeMoleMachine : public SaveableObjectStatic {
public:
    static constexpr float GameSeconds = 20;
    static constexpr float IdleRestartSeconds = 3;
    static constexpr float MinIdleStart = 1;
    static constexpr float MaxIdleStart = 3;

    static void Describe(Type<MallArcadeMoleMachine>& type);
    /// What a game of that score prints.
    static int TicketsFor(int score);

    void Initialize() override;
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;

    void OnCoinInside();
    void OnTimeOver();
    void OnMoleRested(Ref<MallArcadeMoleMachineItemMole> mole);
    void StartIdleMoving();
    void StopIdleMoving();
    void PlayIdleAnimation(Ref<MallArcadeMoleMachineItemMole> mole);
    void StartGame();
    void GameOver();
    void OnMoleBeHit() { ++score; }

    bool IsRuning() const { return curState == MallArcadeMachineState::Running; }
    MallArcadeMachineState MachineState() const { return curState; }
    int Score() const { return score; }
    const std::vector<Ref<MallArcadeMoleMachineItemMole>>& Moles() const { return moleList; }

private:
    void OnSceneInitialized();
    bool AllMolesIdle() const;

    Ref<MallArcadeTimer> timer;
    Ref<ArcadeCoinAttachArea> coinArea;
    Ref<MallArcadeTicketOutputer> ticketOutputer;
    std::vector<Ref<MallArcadeMoleMachineItemMole>> moleList;
    std::map<Ref<MallArcadeMoleMachineItemMole>, Pending> moleInvokeDic;
    int score = 0;
    bool resetting = false;
    Pending idleInvoke;
    MallArcadeMachineState curState = MallArcadeMachineState::Idle;
    MallArcadeMachineState nextState = MallArcadeMachineState::Idle;
};
