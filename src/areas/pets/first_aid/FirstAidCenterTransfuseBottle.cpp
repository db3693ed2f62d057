/*
 * Keeps a bottle on one of several hooks, with positionIndex as the single record of which.
 * Letting go of the bottle picks the nearest hook, and loading a save brings back the stored one;
 * both then go through UpdatePosition, which checks the index before using it. One tween handle
 * carries the slide, so a new drag or a new move replaces the old one.
 */
#include "areas/pets/first_aid/FirstAidCenterTransfuseBottle.h"

#include "common/drag/QZDrag2D.h"
#include "common/sound/SoundPlayer.h"
#include "core/items/ItemTweener.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/tweens/Tweens.h"

void FirstAidCenterTransfuseBottle::Describe(Type<FirstAidCenterTransfuseBottle>& type) {
    type.Base<SaveableObjectStatic>()
        .Record("QZ.Oddmere.Pets.TransfuseBottleData")
        .Saved("positionIndex", &FirstAidCenterTransfuseBottle::positionIndex)
        .Required("pointList", &FirstAidCenterTransfuseBottle::pointList)
        .Required("drag", &FirstAidCenterTransfuseBottle::drag)
        .Optional("positionIndex", &FirstAidCenterTransfuseBottle::positionIndex)
        .Action("PlaySound", &FirstAidCenterTransfuseBottle::PlaySound);
}

void FirstAidCenterTransfuseBottle::Initialize() {
    SaveableObjectStatic::Initialize();
    // KeepIndexInRange falls back to this, so it must be taken before a saved index replaces
    // positionIndex.
    startIndex = positionIndex;
    drag->OnDragStart.Bind(this, &FirstAidCenterTransfuseBottle::HandleOnDragStart);
    drag->OnDragEnd.Bind(this, &FirstAidCenterTransfuseBottle::HandleOnDragEnd);
}

void FirstAidCenterTransfuseBottle::ApplySaveData(std::shared_ptr<SaveData> data) {
    SaveableObjectStatic::ApplySaveData(std::move(data));
    UpdatePosition(true);
}

void FirstAidCenterTransfuseBottle::HandleOnDragStart() {
    // Otherwise a slide still under way would pull the bottle against the drag.
    moveTween.Kill();
}

void FirstAidCenterTransfuseBottle::HandleOnDragEnd() {
    const Vec2 bottle = drag->Self()->Position();
    float nearest = std::numeric_limits<float>::max();
    // Distances of 2, 1 and 1 give index 2. With no hooks the index stays as it was.
    for (int i = 0; i < Count(pointList); ++i) {
        // A later hook at the same distance wins.
        if (const float distance = glm::distance(bottle, Vec2(pointList[i]->Position())); distance <= nearest) {
            nearest = distance;
            positionIndex = i;
        }
    }
    UpdatePosition(false);
}

void FirstAidCenterTransfuseBottle::KeepIndexInRange() {
    if (positionIndex >= 0 && positionIndex < Count(pointList)) return;
    // With three hooks, a saved 5 and a start index of 1 give 1; if the start index does not fit
    // either, 0 is used.
    positionIndex = startIndex >= 0 && startIndex < Count(pointList) ? startIndex : 0;
}

void FirstAidCenterTransfuseBottle::UpdatePosition(bool immediately) {
    KeepIndexInRange();
    // With no hooks even index 0 is out of range, so this must come before the lookup.
    if (pointList.empty()) return;
    const Ref<Object> bottle = drag->Self();
    const Vec2 hook = pointList[positionIndex]->Position();
    moveTween.Kill();
    // The immediate move skips the tween and with it the sound.
    if (immediately) return bottle->SetPosition(hook);
    const float seconds = ItemTweener::GetMoveTime(Vec2(bottle->Position()), hook);
    moveTween = Tweens::Move(bottle, hook, seconds)
                    .SetOwner(this)
                    .OnComplete({this, &FirstAidCenterTransfuseBottle::PlaySound});
}

void FirstAidCenterTransfuseBottle::PlaySound() {
    LocalSceneManager::Instance()->GetSoundPlayer()->Play("DropItem"_sound, Self());
}

void FirstAidCenterTransfuseBottle::OnDestroyed() {
    SaveableObjectStatic::OnDestroyed();
    moveTween.Kill();
}
