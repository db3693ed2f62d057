/*
 * Runs the mole game from coin to tickets. A coin sends the moles down, the game starts once all
 * of them rest, OnTimeOver lets them come to rest again, and GameOver then prints the tickets and
 * reopens the coin slot. curState says where the machine stands and nextState where it is heading;
 * OnMoleRested reads the pair to decide what a resting mole means. The moles report back through
 * OnMoleRested and OnMoleBeHit, and ask IsRuning how to behave.
 */
#include "areas/mall/arcade/MallArcadeMoleMachine.h"

#include "areas/mall/arcade/ArcadeCoinAttachArea.h"
#include "areas/mall/arcade/ItemMoleMachineHammer.h"
#include "areas/mall/arcade/MallArcadeMoleMachineItemMole.h"
#include "areas/mall/arcade/MallArcadeTicketOutputer.h"
#include "areas/mall/arcade/MallArcadeTimer.h"
#include "common/sound/SoundName.h"
#include "common/sound/SoundPlayer.h"
#include "core/scenes/LocalSceneManager.h"

namespace {

constexpr int OneTicketUpTo = 5;
constexpr int TwoTicketsUpTo = 10;

} // namespace

void MallArcadeMoleMachine::Describe(Type<MallArcadeMoleMachine>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("timer", &MallArcadeMoleMachine::timer)
        .Required("coinArea", &MallArcadeMoleMachine::coinArea)
        .Required("ticketOutputer", &MallArcadeMoleMachine::ticketOutputer)
        .Required("moleList", &MallArcadeMoleMachine::moleList)
        .Action("OnTimeOver", &MallArcadeMoleMachine::OnTimeOver)
        .Action("OnCoinInside", &MallArcadeMoleMachine::OnCoinInside);
}

int MallArcadeMoleMachine::TicketsFor(int score) {
    // Both bounds are inclusive: scores 0 to 5 print one ticket, 6 to 10 two, and 11 or more
    // three.
    return score <= OneTicketUpTo ? 1 : score <= TwoTicketsUpTo ? 2 : 3;
}

void MallArcadeMoleMachine::Initialize() {
    SaveableObjectStatic::Initialize();
    curState = nextState = MallArcadeMachineState::Idle;
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &MallArcadeMoleMachine::OnSceneInitialized);
}

void MallArcadeMoleMachine::OnSceneInitialized() {
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &MallArcadeMoleMachine::OnSceneInitialized);
    coinArea->OnCoinInside.Bind(this, &MallArcadeMoleMachine::OnCoinInside);
    moleInvokeDic.clear();
    for (const auto& mole : moleList) moleInvokeDic[mole] = {};
    StartIdleMoving();
}

void MallArcadeMoleMachine::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    SaveableObjectStatic::OnItemAttachedToOwnedArea(area, item);
    // The machine's x becomes the line at which the hammer changes its swing side.
    if (const auto hammer = item.As<ItemMoleMachineHammer>()) hammer->SetSwitchPoint(Self()->Position());
}

void MallArcadeMoleMachine::StartIdleMoving() {
    for (const auto& mole : moleList) PlayIdleAnimation(mole);
}

void MallArcadeMoleMachine::StopIdleMoving() {
    idleInvoke.Cancel();
    // This cancels starts that are still waiting here; moles already moving are brought down by
    // their own Reset.
    for (auto& [mole, call] : moleInvokeDic) call.Cancel();
}

void MallArcadeMoleMachine::PlayIdleAnimation(Ref<MallArcadeMoleMachineItemMole> mole) {
    Pending& call = moleInvokeDic[mole];
    call.Cancel();
    // This delay of 1 to 3 seconds comes on top of the wait that the mole draws for itself in
    // StartMoving. The mole may be gone by then, hence the check inside.
    call = CallLater("IdleMole", Random::Range(MinIdleStart, MaxIdleStart), {this, [mole] {
                                                                                 if (mole) mole->StartMoving();
                                                                             }});
}

void MallArcadeMoleMachine::OnCoinInside() {
    // Once a coin is accepted curState stays away from Idle until GameOver, so a repeated event in
    // between changes nothing.
    if (curState != MallArcadeMachineState::Idle || nextState == MallArcadeMachineState::Running) return;
    curState = MallArcadeMachineState::WaitingForRest;
    nextState = MallArcadeMachineState::Running;
    StopIdleMoving();
    // Every mole is sent down before the game may start: a mole already resting says so at once, and a game started
    // then would have its later moles' first pop-ups cancelled by their own reset.
    resetting = true;
    for (const auto& mole : moleList) mole->Reset();
    resetting = false;
    // If all moles were resting already, their reports arrived while resetting was set and were
    // dropped. No further report would come, so the game has to be started from here.
    if (AllMolesIdle()) StartGame();
}

bool MallArcadeMoleMachine::AllMolesIdle() const {
    // An empty entry counts as idle, so a mole that is gone cannot hold up the start or the end of
    // a game.
    return std::ranges::all_of(moleList,
                               [](const auto& each) { return !each || each->CurrentState() == ItemMoleState::Idle; });
}

void MallArcadeMoleMachine::OnMoleRested(Ref<MallArcadeMoleMachineItemMole> mole) {
    if (resetting) return;
    // Heading for Running, the last mole to rest starts the game; heading for Idle after the time
    // is up, the last one ends it. Outside a game, the mole that just rested is scheduled again
    // without waiting for the others.
    const bool allIdle = AllMolesIdle();
    if (allIdle && nextState == MallArcadeMachineState::Running) return StartGame();
    if (allIdle && curState == MallArcadeMachineState::WaitingForRest && nextState == MallArcadeMachineState::Idle)
        return GameOver();
    if (curState == MallArcadeMachineState::Idle && nextState == MallArcadeMachineState::Idle) PlayIdleAnimation(mole);
}

void MallArcadeMoleMachine::StartGame() {
    // The score is cleared here and not in GameOver, so the last result stays readable between
    // games.
    score = 0;
    curState = MallArcadeMachineState::Running;
    nextState = MallArcadeMachineState::WaitingForRest;
    for (const auto& mole : moleList) mole->StartMoving();
    timer->SetCutdownTime(GameSeconds);
    timer->StartCutDown();
    if (const auto scene = LocalSceneManager::Find())
        scene->GetSoundPlayer()->Play("WhackAMole_Activate"_sound, Self());
}

void MallArcadeMoleMachine::OnTimeOver() {
    // Both states must be set before the loop: a hiding mole reports its rest from within
    // StopMoving, and if it is the last one, OnMoleRested has to see this pair to call GameOver.
    curState = MallArcadeMachineState::WaitingForRest;
    nextState = MallArcadeMachineState::Idle;
    // Moles that are out of their holes carry on down by themselves. They can still be hit and
    // counted on the way, and the tickets wait for the last of them.
    for (const auto& mole : moleList) mole->StopMoving();
}

void MallArcadeMoleMachine::GameOver() {
    curState = nextState = MallArcadeMachineState::Idle;
    ticketOutputer->PrintTicket(TicketsFor(score));
    idleInvoke.Cancel();
    // A coin within these 3 seconds cancels the restart through StopIdleMoving.
    idleInvoke = CallLater("IdleRestart", IdleRestartSeconds, {this, &MallArcadeMoleMachine::StartIdleMoving});
    coinArea->SetAreaEnable(true);
}
