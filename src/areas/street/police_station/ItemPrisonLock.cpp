/*
 * Drives a lock whose state follows an animation played forwards to open and backwards to close.
 * An accepted key in the slot starts the opening; when the animation completes, its direction
 * decides what comes next. Opening hands the key back and raises the event, while closing shakes
 * the lock and then makes the key slot active again. The two requests do nothing while the
 * animation is playing.
 */
#include "areas/street/police_station/ItemPrisonLock.h"

#include "common/sound/SoundPlayer.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionAreaAttachSlot.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

namespace {

// One swing: the angle to reach and the time it takes.
struct ShakeStep {
    float degrees;
    float seconds;
};

constexpr float ShakeDelaySeconds = 0.1f;
// The swings change sides and shrink until they end at 0, the rest angle. The first takes 0.085 s,
// half of a later one, as it starts from the middle. With the delay the whole shake lasts 0.1 +
// 0.085 + 4 * 0.17 = 0.865 s.
constexpr std::array<ShakeStep, 5> ShakeSteps{{{20, 0.085f}, {-16, 0.17f}, {6, 0.17f}, {-3, 0.17f}, {0, 0.17f}}};

} // namespace

void ItemPrisonLock::Describe(Type<ItemPrisonLock>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Street.LockSaveData")
        .Saved("isUnlocked", &ItemPrisonLock::isUnlocked)
        .Required("svgRender", &ItemPrisonLock::svgRender)
        .Required("animator", &ItemPrisonLock::animator)
        .Required("keySlot", &ItemPrisonLock::keySlot)
        .Required("shakePivot", &ItemPrisonLock::shakePivot)
        .Action("Lock", &ItemPrisonLock::Lock)
        .Action("UnLock", &ItemPrisonLock::UnLock)
        .Raises("onUnlockFinished", &ItemPrisonLock::onUnlockFinished);
}

void ItemPrisonLock::Initialize() {
    ItemDraggable::Initialize();
    animator->OnComplete.Bind(this, &ItemPrisonLock::OnAnimationFinished);
}

bool ItemPrisonLock::IsAnimating() const {
    return animator->IsPlaying();
}

// The lock counts as locked from the moment the closing starts, unlike in UnLock, where the flag
// waits for the end of the animation.
void ItemPrisonLock::Lock() {
    if (IsAnimating()) return;
    animator->SetDirection(false);
    animator->Restart();
    isUnlocked = false;
    PlayLockSound("SFX_Prison_Lock_Attach"_sound);
}

void ItemPrisonLock::UnLock() {
    if (IsAnimating()) return;
    animator->SetDirection(true);
    // isUnlocked stays false here: OnAnimationFinished sets it, so the lock still holds while it
    // is falling open.
    animator->Restart();
    PlayLockSound("SFX_Prison_Lock_Falls"_sound);
}

void ItemPrisonLock::PlayLockSound(std::string_view name) {
    if (const auto scene = LocalSceneManager::Find(); scene && scene->GetSoundPlayer())
        scene->GetSoundPlayer()->Play(name, Self());
}

void ItemPrisonLock::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemInPositionInOwnedArea(area, item);
    // Only the key's own kind opens it: whatever else lands in the hole, a stain or a crumb, does nothing.
    if (area != keySlot || !keySlot->IsItemIdAccepted(item)) return;
    // The slot is shut before the animation starts, so that it takes no second key meanwhile. The
    // shake after the next locking opens it again.
    area->ToggleArea(ObjectState::InActive, true);
    UnLock();
}

void ItemPrisonLock::OnAnimationFinished(Ref<StreetSVGAnimator> finished) {
    // The direction is the only record of which request was running: true came from UnLock, false
    // from Lock.
    isUnlocked = finished->Direction();
    if (!isUnlocked) return Shake();
    if (const Ref<ItemDraggable> key = keySlot->FirstItem()) {
        // The key is freed from the slot first and then looks for a new place. Listeners hear of
        // the unlocking only after that.
        keySlot->InterruptAction(key);
        key->TryToAttach();
    }
    onUnlockFinished.Raise();
}

void ItemPrisonLock::Shake() {
    // A shake still running is dropped, so that two sequences never turn the same pivot.
    sequence.Kill();
    sequence = Tweens::Sequence(Self()).AppendInterval(ShakeDelaySeconds);
    for (const ShakeStep& step : ShakeSteps)
        sequence.Append(Tweens::Rotate(shakePivot, {0, 0, step.degrees}, step.seconds, Turn::Shortest, Space::Local)
                            .SetEase(Ease::Linear));
    sequence.OnComplete({this, &ItemPrisonLock::ActivateKeySlot});
}

void ItemPrisonLock::ActivateKeySlot() {
    keySlot->ToggleArea(ObjectState::Active, true);
}

void ItemPrisonLock::ToggleObject(ObjectState state, bool withChildren) {
    ItemDraggable::ToggleObject(state, withChildren);
    // The slot's state runs opposite to the lock's own: it is active only when the lock becomes
    // InActive and is still locked. An unlocked lock gets an inactive slot in either case.
    keySlot->ToggleArea(state == ObjectState::InActive && !isUnlocked ? ObjectState::Active : ObjectState::InActive,
                        true);
}

void ItemPrisonLock::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // The animator is put straight on the frame that fits the restored flag, the last for unlocked
    // and the first for locked, instead of playing its way there.
    animator->Pause();
    animator->SetDirection(isUnlocked);
    animator->SetProgress(isUnlocked ? animator->Duration() : 0);
    isUnlocked ? animator->LastFrame() : animator->UpdateFrame(0);
}

void ItemPrisonLock::OnObjectDestroyed() {
    sequence.Kill();
}
