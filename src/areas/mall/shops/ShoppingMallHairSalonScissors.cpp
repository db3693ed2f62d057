/*
 * Runs two things during a drag: blades that open and shut without pause, and a sound that plays
 * only while they are over hair. Open and Close call each other through the right blade's tween
 * for as long as animate is set. IsDraggingOverAnimals limits starting and stopping the sound to
 * the moments when the blades enter or leave hair.
 */
#include "areas/mall/shops/ShoppingMallHairSalonScissors.h"

#include "core/areas/character/ActionAreaChangeHair.h"
#include "core/sorting/SortedRaycaster.h"
#include "engine/base/Log.h"
#include "engine/tweens/Tweens.h"

namespace {
// The time for one way, so opening and shutting again takes 1 second.
constexpr float BladeSeconds = 0.5f;
/// The blades cut a little above the handles.
constexpr float CutHeight = 3;
} // namespace

void ShoppingMallHairSalonScissors::Describe(Type<ShoppingMallHairSalonScissors>& type) {
    type.Base<ItemHairCutter>()
        .Required("leftSide", &ShoppingMallHairSalonScissors::leftSide)
        .Required("rightSide", &ShoppingMallHairSalonScissors::rightSide);
}

void ShoppingMallHairSalonScissors::HandleOnDragStartSpecificActions() {
    ItemHairCutter::HandleOnDragStartSpecificActions();
    ToggleCuttingAnimation(true);
}

void ShoppingMallHairSalonScissors::HandleOnDraggingSpecificActions() {
    ItemHairCutter::HandleOnDraggingSpecificActions();
    // The ray starts at the blades: with the scissors at y 10 it looks for hair at y 13.
    const Vec2 blades = Vec2(Self()->Position()) + Vec2(0, CutHeight);
    const bool overHair =
        !SortedRaycaster::RaycastForwardUnsorted<ActionAreaChangeHair>(blades, LayerMask::All()).empty();
    if (overHair && !IsDraggingOverAnimals) {
        Log::Info("startItem_Scissors");
        IsDraggingOverAnimals = true;
        sound.PlayAsItem(std::string_view(itemUseSound), Self());
    } else if (!overHair && IsDraggingOverAnimals) {
        Log::Info("stopItem_Scissors");
        IsDraggingOverAnimals = false;
        StopSound();
    }
}

void ShoppingMallHairSalonScissors::HandleOnDragEndSpecificActions() {
    ItemHairCutter::HandleOnDragEndSpecificActions();
    ToggleCuttingAnimation(false);
    // Needed when the drag ends over hair, because no later move would stop the sound.
    if (IsDraggingOverAnimals) {
        IsDraggingOverAnimals = false;
        StopSound();
    }
}

void ShoppingMallHairSalonScissors::ToggleCuttingAnimation(bool on) {
    // Set before the call, since Open does nothing without it and Close uses it to decide whether
    // to open again.
    animate = on;
    on ? Open() : Close();
}

void ShoppingMallHairSalonScissors::Open() {
    if (!animate) return;
    // The old tweens go first, or two of them would turn the same blade at once.
    leftTween.Kill();
    rightTween.Kill();
    leftTween =
        Tweens::Rotate(leftSide, Vec3(0, 0, leftRotation), BladeSeconds, Turn::Shortest, Space::Local).SetOwner(this);
    // Both blades take equally long, so one completion call is enough; one on each would start
    // Close twice.
    rightTween = Tweens::Rotate(rightSide, Vec3(0, 0, rightRotation), BladeSeconds, Turn::Shortest, Space::Local)
                     .SetOwner(this)
                     .OnComplete({this, &ShoppingMallHairSalonScissors::Close});
}

void ShoppingMallHairSalonScissors::Close() {
    leftTween.Kill();
    rightTween.Kill();
    leftTween = Tweens::Rotate(leftSide, Vec3(0), BladeSeconds, Turn::Shortest, Space::Local).SetOwner(this);
    rightTween = Tweens::Rotate(rightSide, Vec3(0), BladeSeconds, Turn::Shortest, Space::Local).SetOwner(this);
    // With animate off no follow-up is attached: the blades swing shut once more and stay so.
    if (animate) rightTween = rightTween.OnComplete({this, &ShoppingMallHairSalonScissors::Open});
}

void ShoppingMallHairSalonScissors::StopSound() {
    sound.StopAsItem();
}

void ShoppingMallHairSalonScissors::Reset() {
    ItemHairCutter::Reset();
    animate = false;
    IsDraggingOverAnimals = false;
    StopSound();
    // Stopped before the angles are set, or a running tween would turn the blades away from zero
    // again.
    leftTween.Kill();
    rightTween.Kill();
    leftSide->SetLocalEuler(Vec3(0));
    rightSide->SetLocalEuler(Vec3(0));
}

void ShoppingMallHairSalonScissors::OnObjectDestroyed() {
    // The right tween may carry a call back into this object, so both end before the base class
    // tears it down.
    leftTween.Kill();
    rightTween.Kill();
    ItemHairCutter::OnObjectDestroyed();
}
