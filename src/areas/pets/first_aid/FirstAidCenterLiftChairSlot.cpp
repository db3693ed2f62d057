/*
 * A touch slides the whole slot vertically to the height of one of two marker points, and the flag
 * picks which. The flag flips as the move starts, so it names the end being travelled to; touches
 * during the half second of travel are dropped, which keeps flag and destination in step.
 */
#include "areas/pets/first_aid/FirstAidCenterLiftChairSlot.h"

#include "common/sound/SoundPlayer.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr float MoveSeconds = 0.5f;

} // namespace

void FirstAidCenterLiftChairSlot::Describe(Type<FirstAidCenterLiftChairSlot>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Required("upPoint", &FirstAidCenterLiftChairSlot::upPoint)
        .Required("downPoint", &FirstAidCenterLiftChairSlot::downPoint)
        .Action("OnTouch", &FirstAidCenterLiftChairSlot::OnTouch);
}

void FirstAidCenterLiftChairSlot::OnTouch() {
    if (tween.IsActive()) return;
    tween = Tweens::Move(Self(), Axis::Y, (isUpper ? downPoint : upPoint)->Position().y, MoveSeconds).SetOwner(this);
    isUpper = !isUpper;
    LocalSceneManager::Instance()->GetSoundPlayer()->Play("OfficeChair"_sound, Self());
}

void FirstAidCenterLiftChairSlot::OnObjectDestroyed() {
    ActionAreaAttachSlot::OnObjectDestroyed();
    tween.Kill();
}
