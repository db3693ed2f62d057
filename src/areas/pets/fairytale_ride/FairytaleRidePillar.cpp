/*
 * Runs a small hide-and-seek: a tap raises the stone, the cat is shown or hidden at the top of the
 * move, and the stone comes down again. The tap flips haveCat at once, while the visible cat
 * follows only in SetCatState, halfway through the sequence. isMoving guards the whole run from
 * the tap to FinishMove. Separately, the up and down drawings can be swapped and replayed through
 * PlayAnimation and RewindAnimation.
 */
#include "areas/pets/fairytale_ride/FairytaleRidePillar.h"

#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

void FairytaleRidePillar::Describe(Type<FairytaleRidePillar>& type) {
    type.Base<SaveableObjectStatic>()
        .Optional("upSVGAnimation", &FairytaleRidePillar::upSVGAnimation)
        .Optional("downSVGAnimation", &FairytaleRidePillar::downSVGAnimation)
        .Optional("catAnimation", &FairytaleRidePillar::catAnimation)
        .Required("tapChecker", &FairytaleRidePillar::tapChecker)
        .Required("stone", &FairytaleRidePillar::stone)
        .Required("cat", &FairytaleRidePillar::cat)
        .Required("moveEndPoint", &FairytaleRidePillar::moveEndPoint)
        .Optional("haveCat", &FairytaleRidePillar::haveCat);
}

void FairytaleRidePillar::Initialize() {
    SaveableObjectStatic::Initialize();
    SwitchSVGState(false);
    // Both heights are read once, while the stone is at rest; read during a move, the stone would
    // settle at the wrong height.
    moveEndPositionY = moveEndPoint->Position().y;
    moveOriginalY = stone->Position().y;
    cat->SetActive(haveCat);
    tapChecker->OnTap.Bind(this, &FairytaleRidePillar::TapChecker_OnTap);
}

void FairytaleRidePillar::OnDestroyed() {
    if (tapChecker) tapChecker->OnTap.Remove(this, &FairytaleRidePillar::TapChecker_OnTap);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRidePillar::SwitchSVGState(bool isDown) {
    const auto show = [](const Ref<StreetSVGAnimator>& animator, bool on) {
        // The animators are optional in the data, so a missing one is passed over.
        if (!animator) return;
        if (const auto renderer = animator->Get<VectorSprite>()) renderer->SetEnabled(on);
    };
    show(downSVGAnimation, isDown);
    show(upSVGAnimation, !isDown);
}

void FairytaleRidePillar::PlayAnimation() {
    if (!upSVGAnimation) return;
    // The drawing is made visible before its animation restarts, and the other one is hidden.
    SwitchSVGState(false);
    upSVGAnimation->Restart();
}

void FairytaleRidePillar::RewindAnimation() {
    if (!downSVGAnimation) return;
    SwitchSVGState(true);
    downSVGAnimation->Restart();
}

void FairytaleRidePillar::TapChecker_OnTap(TapInfo) {
    // A second tap during the run would flip haveCat again before the cat is swapped, so it is
    // ignored.
    if (isMoving) return;
    isMoving = true;
    haveCat = !haveCat;
    PropSound::ScenePlayer()->Play("EnchantedCafe_Burrow_Open"_sound, Self());
    // Two seconds up, the swap, two seconds down: about four seconds until the next tap counts.
    Tweens::Sequence(this)
        .Append(MoveStone(moveEndPositionY))
        .AppendCallback({this, &FairytaleRidePillar::SetCatState})
        .Append(MoveStone(moveOriginalY))
        .OnComplete({this, &FairytaleRidePillar::FinishMove});
}

Tween FairytaleRidePillar::MoveStone(float y) {
    return Tweens::Move(stone, Axis::Y, y, 2);
}

void FairytaleRidePillar::SetCatState() {
    cat->SetActive(haveCat);
    PropSound::ScenePlayer()->Play("EnchantedCafe_Burrow_Close"_sound, Self());
}

void FairytaleRidePillar::FinishMove() {
    isMoving = false;
    Tweens::Kill(stone);
    // The cat's animation starts only when the stone is back and a cat was left there.
    if (haveCat && catAnimation) catAnimation->Restart();
}
