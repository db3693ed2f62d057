/*
 * Watches the slots of a puzzle and, when all of them are taken, throws a hidden item out in an
 * arc. Items settling in the owned areas drive it: one in the hidden area is put out of sight,
 * while one in a slot leads to the completeness check, a short delay and then the release. Nothing
 * counts as a move in the puzzle until the scene has finished initializing, when the slots are
 * emptied.
 */
#include "areas/pets/first_aid/FirstAidCenterFishBonesFrame.h"

#include "common/sound/SoundPlayer.h"
#include "content/items/effects/EffectController.h"
#include "core/areas/ActionAreaAttachSlot.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/timing/Time.h"

namespace {

constexpr float ReleaseDelay = 0.3f;
constexpr float JumpHeight = 1.5f;
constexpr float RiseSeconds = 0.3f;
constexpr float FallSeconds = 0.5f;
constexpr std::string_view ReleaseCall = "TryToReleaseHiddenItem";

} // namespace

void FirstAidCenterFishBonesFrame::Describe(Type<FirstAidCenterFishBonesFrame>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("hiddenArea", &FirstAidCenterFishBonesFrame::hiddenArea)
        .Required("jumpOutArea", &FirstAidCenterFishBonesFrame::jumpOutArea)
        .Required("boneSlots", &FirstAidCenterFishBonesFrame::boneSlots)
        .Required("effect", &FirstAidCenterFishBonesFrame::effect)
        .Required("jumpOutPoint", &FirstAidCenterFishBonesFrame::jumpOutPoint);
}

void FirstAidCenterFishBonesFrame::Initialize() {
    SaveableObjectStatic::Initialize();
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &FirstAidCenterFishBonesFrame::OnSceneInitialized);
}

// Bones left in the frame go back to where they started.
void FirstAidCenterFishBonesFrame::OnSceneInitialized() {
    // Items that settled before this point came with the scene's own set-up, so they made no sound
    // and released nothing.
    isSceneInited = true;
    for (const Ref<ActionAreaAttachSlot>& slot : boneSlots) {
        const Ref<ItemDraggable> bone = slot->FirstItem();
        if (!bone) continue;
        slot->InterruptAction(bone);
        LocalSceneManager::Instance()->NotifyOrphanItem(bone, true);
    }
}

bool FirstAidCenterFishBonesFrame::IsComplete() const {
    return std::ranges::all_of(boneSlots, [](const auto& slot) { return slot->IsSlotTaken(); });
}

void FirstAidCenterFishBonesFrame::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    SaveableObjectStatic::OnItemInPositionInOwnedArea(area, item);
    // Tested ahead of the scene flag, so that a prize put in place while the scene is still
    // loading is hidden too.
    if (area == hiddenArea) {
        item->ToggleObjectChecked(ObjectState::InActiveAndHiding, true);
        return;
    }
    if (!isSceneInited || area == jumpOutArea) return;
    TryToCheckBones();
    LocalSceneManager::Instance()->GetSoundPlayer()->Play("Playground_Puzzle_Insert"_sound, Self());
}

void FirstAidCenterFishBonesFrame::TryToCheckBones() {
    if (!IsComplete()) return;
    // The time starts at -1, so the first completion passes. One at 20 seconds blocks further
    // releases up to and including 25, even if a bone is taken out and put back.
    if (Time::Now() <= nextDropItemTime || hiddenArea->IsEmpty()) return;
    nextDropItemTime = Time::Now() + ReleasePause;
    effect->Play();
    CancelCalls(ReleaseCall);
    CallLater(ReleaseCall, ReleaseDelay, {this, &FirstAidCenterFishBonesFrame::TryToReleaseHiddenItem});
    LocalSceneManager::Instance()->GetSoundPlayer()->Play("Playground_Puzzle_Done"_sound, Self());
}

void FirstAidCenterFishBonesFrame::TryToReleaseHiddenItem() {
    const Ref<ItemDraggable> prize = hiddenArea->FirstItem();
    if (!prize) return;
    prize->ToggleObjectChecked(ObjectState::InActive, true);
    // Noted before the prize changes areas and set again afterwards, so that the jump starts from
    // the frame whatever the new area does to the position.
    const Vec3 from = prize->Self()->Position();
    hiddenArea->InterruptAction(prize);
    jumpOutArea->ForceTriggerAction(prize, Vec2(jumpOutPoint->Position()));
    prize->Self()->SetPosition(from);
    sequence.Kill();
    // With the hidden area at y 2 the prize rises to 3.5 in 0.3 seconds, then drops to the
    // jump-out point in 0.5.
    sequence =
        Tweens::Sequence(this)
            .Append(Tweens::Move(prize->Self(), Axis::Y, hiddenArea->Self()->Position().y + JumpHeight, RiseSeconds)
                        .SetEase(Ease::OutQuad))
            .Append(Tweens::Move(prize->Self(), jumpOutPoint->Position(), FallSeconds).SetEase(Ease::InQuad))
            .OnComplete({this, [this, prize] { OnHiddenItemJumpOver(prize); }});
    ChangeItemLayer(prize);
}

void FirstAidCenterFishBonesFrame::ChangeItemLayer(Ref<ItemDraggable> item) {
    item->Self()->SetParent(jumpOutArea->Self());
    jumpOutArea->SortInArea(item, Vec2(jumpOutPoint->Position()));
}

void FirstAidCenterFishBonesFrame::OnHiddenItemJumpOver(Ref<ItemDraggable> item) {
    sequence = {};
    // The prize may have gone during the flight, so it is checked again before use.
    if (!item) return;
    if (hiddenArea->Holds(item)) hiddenArea->InterruptAction(item);
    jumpOutArea->ForceTriggerAction(item, Vec2(jumpOutPoint->Position()));
    item->ToggleObjectChecked(ObjectState::Active, true);
}
