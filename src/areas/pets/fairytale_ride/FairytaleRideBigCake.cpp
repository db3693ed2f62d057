/*
 * Runs the cake on one flag, isUnlocked, which picks the box shape copied into the live collider
 * and decides whether the slice areas are on. Setting the flag or loading a record updates the
 * collider at once, while the areas are refreshed when the scene is initialized, when the cake
 * turns Active or when its wrapping comes off. A slice that is attached or detached toggles only
 * the area at its own index. Loading merges up to two records so that an earlier unlock survives.
 */
#include "areas/pets/fairytale_ride/FairytaleRideBigCake.h"

#include "areas/pets/fairytale_ride/FairytaleRideBigCakePiece.h"
#include "core/areas/ActionArea.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/physics/Collider.h"
#include "shell/game/services/OddmerePlayerPrefsHelper.h"

void FairytaleRideBigCake::Describe(Type<FairytaleRideBigCake>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Pets.FairytaleRideBigCakeSaveData")
        .Saved("isUnlock", &FairytaleRideBigCake::isUnlocked)
        .Required("currentCollider", &FairytaleRideBigCake::currentCollider)
        .Required("lockedCollider", &FairytaleRideBigCake::lockedCollider)
        .Required("unlockedCollider", &FairytaleRideBigCake::unlockedCollider)
        .Optional("itemAreaList", &FairytaleRideBigCake::itemAreaList)
        .Action("UnlockCake", &FairytaleRideBigCake::UnlockCake);
}

void FairytaleRideBigCake::Initialize() {
    ItemDraggable::Initialize();
    UpdateCollider();
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &FairytaleRideBigCake::OnSceneInited);
}

void FairytaleRideBigCake::OnObjectDestroyed() {
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &FairytaleRideBigCake::OnSceneInited);
    ItemDraggable::OnObjectDestroyed();
}

void FairytaleRideBigCake::OnSceneInited() {
    // A cake that is hiding now is left alone; ToggleObject refreshes its areas once it turns
    // Active.
    if (CurrentState() != ObjectState::InActiveAndHiding) UpdateAllItemAreaState();
}

void FairytaleRideBigCake::SetUnlocked(bool unlocked) {
    isUnlocked = unlocked;
    UpdateCollider();
}

void FairytaleRideBigCake::UpdateCollider() {
    const Ref<BoxCollider> shape = isUnlocked ? unlockedCollider : lockedCollider;
    // Only size and offset are copied, so the live collider stays the same object in both states.
    currentCollider->SetSize(shape->Size());
    currentCollider->SetOffset(shape->Offset());
}

void FairytaleRideBigCake::UpdateAllItemAreaState() {
    for (int i = 0; i < int(itemAreaList.size()); ++i) UpdateItemAreaState(i, isUnlocked);
}

void FairytaleRideBigCake::UpdateItemAreaState(int index, bool isEnable) {
    // An index outside the list, an empty entry or a wrapped cake makes this do nothing: with six
    // areas, index 6 is ignored.
    if (IsWrapped() || index < 0 || index >= int(itemAreaList.size()) || !itemAreaList[index]) return;
    itemAreaList[index]->ToggleArea(isEnable ? ObjectState::Active : ObjectState::InActive, true);
}

void FairytaleRideBigCake::ToggleObject(ObjectState state, bool withChildren) {
    // Read before the base call, which may change the current state.
    const ObjectState old = CurrentState();
    const bool hiding = old == ObjectState::InActiveAndHiding || state == ObjectState::InActiveAndHiding;
    // Children are included only when the cake enters or leaves InActiveAndHiding. Going from
    // Active to InActive passes false even if the caller asked for true.
    ItemDraggable::ToggleObject(state, withChildren && hiding);
    if (state == ObjectState::Active) UpdateAllItemAreaState();
}

void FairytaleRideBigCake::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    // UpdateItemAreaState refuses to work on a wrapped cake, so the areas have to catch up here.
    if (!wrapped) UpdateAllItemAreaState();
}

void FairytaleRideBigCake::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    // A slice with index 2 turns off itemAreaList[2], the place it now fills; other items change
    // no area.
    if (const auto piece = item.As<FairytaleRideBigCakePiece>()) UpdateItemAreaState(piece->FoodSVGIndex(), false);
}

void FairytaleRideBigCake::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    if (const auto piece = item.As<FairytaleRideBigCakePiece>()) UpdateItemAreaState(piece->FoodSVGIndex(), true);
}

void FairytaleRideBigCake::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    // The event is static, so its listeners hear of any locked, unwrapped cake, not of one they
    // chose.
    if (!isUnlocked && !IsWrapped()) OnDragStateChange.Raise(true);
}

void FairytaleRideBigCake::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    if (!isUnlocked && !IsWrapped()) OnDragStateChange.Raise(false);
}

void FairytaleRideBigCake::ApplySaveData(std::shared_ptr<SaveData> data) {
    // Only in the very first run does the record alone decide, once in the life of the cake.
    if (OddmerePlayerPrefsHelper::Instance().firstRunEver && !isReloadData) {
        // Marks the forced lock as done, so a later load in the same first run does not lock the
        // cake again.
        isReloadData = true;
        isUnlocked = false;
    }
    // An eaten cake goes home with its default record, but the record that it carried as an orphan has the giant's
    // unlock, and an unlock is never taken back.
    if (const std::shared_ptr<SaveData> carried = OwnRecord(); carried && carried != data) {
        ReadContext context;
        // ReadSaved can overwrite isUnlocked, a saved field, so the old value is kept aside and
        // merged back in below.
        const bool wasUnlocked = isUnlocked;
        GetType().ReadSaved(dynamic_cast<void*>(this), carried->declared, context);
        isUnlocked = isUnlocked || wasUnlocked;
    }
    // Taken anew after the carried record was merged. If that record said true and the incoming
    // one says false, the result is false || true, so the cake stays unlocked.
    const bool wasUnlocked = isUnlocked;
    ItemDraggable::ApplySaveData(std::move(data));
    isUnlocked = isUnlocked || wasUnlocked;
    // The collider follows last, once the merged flag is final.
    UpdateCollider();
}

void FairytaleRideBigCake::Reset() {
    ItemDraggable::Reset();
    // Allows the first-run lock in ApplySaveData to happen once more after a reset.
    isReloadData = false;
}
