/*
 * Makes the board spring up and settle back, from a tap or from its slot's OnBounce. Bounce puts
 * everything back to rest and starts the Bouncing routine, which awaits the two moves in turn. The
 * hint is dark from the start of a bounce until the board is down again.
 */
#include "areas/pets/amusement_park/PetsParkMechworkGreen.h"

#include "areas/pets/amusement_park/PetsParkHint.h"
#include "content/props/OddmereBounceSlot.h"
#include "content/props/PropSound.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/tweens/Tweens.h"

namespace {
constexpr float HintFrequency = 0.5f;
constexpr float BounceHeight = 1;
constexpr float BounceSeconds = 0.5f;
} // namespace

void PetsParkMechworkGreen::Describe(Type<PetsParkMechworkGreen>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("bounceBoard", &PetsParkMechworkGreen::bounceBoard)
        .Optional("hint", &PetsParkMechworkGreen::hint)
        .Required("tapChecker", &PetsParkMechworkGreen::tapChecker);
}

void PetsParkMechworkGreen::Initialize() {
    SaveableObjectStatic::Initialize();
    originalY = bounceBoard->LocalPosition().y;
    // The slot is optional; its bounces go straight to Bounce and so restart one already running,
    // unlike taps.
    if (const auto slot = GetInChildren<OddmereBounceSlot>(Inactive::Include))
        slot->OnBounce.Bind({this, &PetsParkMechworkGreen::Bounce});
    tapChecker->OnTap.Bind({this, &PetsParkMechworkGreen::HandleOnTap});
    ToggleHint(true);
}

void PetsParkMechworkGreen::ToggleHint(bool on) {
    if (hint) hint->ToggleHint(on, HintFrequency);
}

void PetsParkMechworkGreen::HandleOnTap(TapInfo) {
    // Only the upward move counts as tweening, so a tap while the board is coming down starts a
    // new bounce.
    if (!IsTweening()) Bounce();
}

void PetsParkMechworkGreen::KillTween() {
    bouncing.Cancel();
    bounceTweener.Kill();
}

void PetsParkMechworkGreen::Bounce() {
    ToggleHint(false);
    // The old routine is cancelled before its tweens are killed, so it cannot go on to its return
    // move or light the hint during the new bounce.
    bouncing.Cancel();
    bounceTweener.Kill();
    returnTweener.Kill();
    // A bounce cut short leaves the board off its rest height; x and z are kept.
    bounceBoard->SetLocalPosition(Vec3(bounceBoard->LocalPosition().x, originalY, bounceBoard->LocalPosition().z));
    bouncing = StartRoutine(Bouncing());
    PropSound::ScenePlayer()->Play("General_SpringRider"_sound, Self());
}

Routine PetsParkMechworkGreen::Bouncing() {
    // The elastic ease overshoots the target before settling: from a rest height of 2 the board
    // swings about 3.
    bounceTweener = Tweens::Move(bounceBoard, Axis::Y, originalY + BounceHeight, BounceSeconds, Space::Local)
                        .SetEase(Ease::OutElastic)
                        .SetOwner(this);
    co_await bounceTweener;
    returnTweener = Tweens::Move(bounceBoard, Axis::Y, originalY, BounceSeconds, Space::Local).SetOwner(this);
    co_await returnTweener;
    // Reached only when both moves have been awaited, so an interrupted bounce leaves the hint to
    // the one that replaced it.
    ToggleHint(true);
}

void PetsParkMechworkGreen::OnDestroyed() {
    SaveableObjectStatic::OnDestroyed();
    bounceTweener.Kill();
    returnTweener.Kill();
}
