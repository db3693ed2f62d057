/*
 * Swaps between a still picture and several animated ones, each with its own renderer. While the
 * tree is idle, a timer picks a random fidget; a happy turn stops the timer and chains a left turn
 * into a right one. The left turn serves both, so its completion handler decides what follows and
 * must be changed along with the mode. Starting a new picture means hiding all renderers and
 * pausing all animators first.
 */
#include "areas/pets/resort/PetResortDoorTree.h"

#include "common/sound/SoundPlayer.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/Renderer.h"

void PetResortDoorTree::Describe(Type<PetResortDoorTree>& type) {
    type.Base<ObjectInitializer>()
        .Required("earAnimation", &PetResortDoorTree::earAnimation)
        .Required("turnLeftAnimation", &PetResortDoorTree::turnLeftAnimation)
        .Required("turnRightAnimation", &PetResortDoorTree::turnRightAnimation)
        .Required("riseHandAnimation", &PetResortDoorTree::riseHandAnimation)
        .Required("realeseHandAnimation", &PetResortDoorTree::realeseHandAnimation)
        .Required("normalSVG", &PetResortDoorTree::normalSVG)
        .Optional("IntervalTime", &PetResortDoorTree::IntervalTime)
        .Action("PlayHappyAnimation", &PetResortDoorTree::PlayHappyAnimation)
        .Action("StopAllAnimation", &PetResortDoorTree::StopAllAnimation);
}

void PetResortDoorTree::Initialize() {
    ObjectInitializer::Initialize();
    // The renderers sit on the same objects as the animators, and must be fetched before
    // DisableAllSVG can hide them.
    earSVG = earAnimation->Self()->Get<Renderer>();
    turnLeftSVG = turnLeftAnimation->Self()->Get<Renderer>();
    turnRightSVG = turnRightAnimation->Self()->Get<Renderer>();
    riseHandSVG = riseHandAnimation->Self()->Get<Renderer>();
    realeseHandSVG = realeseHandAnimation->Self()->Get<Renderer>();
    DisableAllSVG();
    normalSVG->SetEnabled(true);
    currentTreeState = TreeStateEnum::Idle;
}

void PetResortDoorTree::OnFrame() {
    // Time doesn't build up outside Idle, so a happy tree is never interrupted by a fidget.
    if (currentTreeState != TreeStateEnum::Idle) return;
    addTime += Time::Delta();
    if (addTime <= IntervalTime) return;
    addTime = 0;
    PlayRandomIdleAnimation();
}

void PetResortDoorTree::DisableAllSVG() {
    // Renderers fetched from the animators may be null, hence the check.
    for (const auto& renderer : {normalSVG, earSVG, turnLeftSVG, turnRightSVG, riseHandSVG, realeseHandSVG})
        if (renderer) renderer->SetEnabled(false);
}

bool PetResortDoorTree::IsStill() const {
    return normalSVG->IsEnabled();
}

// A draw below 1 shows the still tree: were the upper bound taken in, the draw could come out at 3 and no picture
// at all would show.
void PetResortDoorTree::PlayRandomIdleAnimation() {
    // A draw of 0.4 keeps the still tree, 1.4 moves the ears and 2.4 turns the tree left.
    const float r = Random::Range(0.f, 3.f);
    DisableAllSVG();
    StopAllAnimation();
    if (r < 1) {
        normalSVG->SetEnabled(true);
    } else if (r < 2) {
        PlayAnimation(earSVG, earAnimation);
    } else {
        // Ping-pong brings the turn back to where it began, so the still picture can follow it.
        // The happy turn sets ONCE on the same animator, so the mode has to be set at each use.
        turnLeftAnimation->SetWrapMode(StreetSVGAnimator::WrapMode::PING_PONG);
        turnLeftAnimation->SetDirection(true);
        turnLeftAnimation->OnComplete.Bind(this, &PetResortDoorTree::OnTurnLeftIdleDone);
        PlayAnimation(turnLeftSVG, turnLeftAnimation);
    }
}

void PetResortDoorTree::OnTurnLeftIdleDone(Ref<StreetSVGAnimator>) {
    // The handler serves one turn only; left bound, it would answer later turns of the shared
    // animator too.
    turnLeftAnimation->OnComplete.Remove(this, &PetResortDoorTree::OnTurnLeftIdleDone);
    normalSVG->SetEnabled(true);
}

void PetResortDoorTree::PlayHappyAnimation() {
    turnLeftAnimation->SetWrapMode(StreetSVGAnimator::WrapMode::ONCE);
    turnLeftAnimation->SetDirection(true);
    currentTreeState = TreeStateEnum::Happy;
    addTime = 0;
    DisableAllSVG();
    StopAllAnimation();
    // An idle turn may have been cut short with its handler still bound. Left there, it would
    // bring up the still picture in the middle of the happy turn.
    turnLeftAnimation->OnComplete.Remove(this, &PetResortDoorTree::OnTurnLeftIdleDone);
    turnLeftAnimation->OnComplete.Bind(this, &PetResortDoorTree::OnTurnLeftHappyDone);
    PlayAnimation(turnLeftSVG, turnLeftAnimation);
    LocalSceneManager::Instance()->GetSoundPlayer()->Play("PetResort_CatTree_Animate"_sound, Self());
}

void PetResortDoorTree::OnTurnLeftHappyDone(Ref<StreetSVGAnimator>) {
    turnLeftAnimation->OnComplete.Remove(this, &PetResortDoorTree::OnTurnLeftHappyDone);
    // The left picture must go before the right one shows, or both would be drawn together. The
    // state stays Happy afterwards, until SetTreeState changes it.
    if (turnLeftSVG) turnLeftSVG->SetEnabled(false);
    PlayAnimation(turnRightSVG, turnRightAnimation);
}

void PetResortDoorTree::SetTreeState(TreeStateEnum state) {
    currentTreeState = state;
    // Setting Happy this way only holds back the fidgets; PlayHappyAnimation is what starts the
    // turn.
    if (state != TreeStateEnum::Idle) return;
    addTime = 0;
    StopAllAnimation();
    DisableAllSVG();
    normalSVG->SetEnabled(true);
}

void PetResortDoorTree::StopAllAnimation() {
    // Pausing doesn't hide anything, so callers that change the picture also call DisableAllSVG.
    for (const auto& animator :
         {earAnimation, turnLeftAnimation, turnRightAnimation, riseHandAnimation, realeseHandAnimation})
        animator->Pause();
}

void PetResortDoorTree::PlayAnimation(Ref<Renderer> renderer, Ref<StreetSVGAnimator> animator) {
    // Rewound before it is shown, so a paused animation doesn't flash the frame it stopped on.
    animator->ResetFrame();
    animator->Restart();
    if (renderer) renderer->SetEnabled(true);
}

void PetResortDoorTree::OnDestroyed() {
    // Either handler may still be waiting on an unfinished turn, so both are removed before the
    // tree goes.
    turnLeftAnimation->OnComplete.Remove(this, &PetResortDoorTree::OnTurnLeftIdleDone);
    turnLeftAnimation->OnComplete.Remove(this, &PetResortDoorTree::OnTurnLeftHappyDone);
    ObjectInitializer::OnDestroyed();
}
