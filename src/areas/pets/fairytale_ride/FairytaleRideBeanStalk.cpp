/*
 * Takes a beanstalk round a cycle: grown, chopped until it falls, then grown again by dragging.
 * currentProgress tells the phases apart, with 1 for fully grown, and hovering with the axe counts
 * only then. ShowTheTree raises the mask's height and at the end swaps the drag collider for the
 * chopping area; OnItemHovering tilts the stalk and starts the fall; DelayDisappearBeanStalk
 * resets everything and hands the collider back. The first fall also sends out the treasure box,
 * which the saved isFirstCut remembers.
 */
#include "areas/pets/fairytale_ride/FairytaleRideBeanStalk.h"

#include "areas/pets/fairytale_ride/FairytaleRideGiantAxeItem.h"
#include "common/drag/QZDrag2D.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "core/areas/ActionAreaAttachHover.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/Tweens.h"

namespace {

// Growth beyond this counts as complete and jumps to 1.
constexpr float GrownAt = 0.935f;
constexpr float ChopDegrees = 15;
constexpr float FallAfter = 1;

/// A local z angle, read back between 0 and 360.
float ReadBackAngle(const Ref<Object>& object) {
    // fmod keeps the sign, so -15 stays -15 and becomes 345, while an upright stalk stays at 0.
    const float degrees = std::fmod(object->LocalEuler().z, 360.f);
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

void FairytaleRideBeanStalk::Describe(Type<FairytaleRideBeanStalk>& type) {
    type.Base<SaveableObjectStatic>()
        .Record("QZ.Oddmere.Core.BeanstalkSaveData")
        .Saved("isFirstCut", &FairytaleRideBeanStalk::isFirstCut)
        .Required("beanstalkMask", &FairytaleRideBeanStalk::beanstalkMask)
        .Required("maskDrag", &FairytaleRideBeanStalk::maskDrag)
        .Optional("growEffect", &FairytaleRideBeanStalk::growEffect)
        .Required("dragCollider", &FairytaleRideBeanStalk::dragCollider)
        .Required("cutHover", &FairytaleRideBeanStalk::cutHover)
        .Required("cutBeanStalk", &FairytaleRideBeanStalk::cutBeanStalk)
        .Optional("cutBeanStalkSVG", &FairytaleRideBeanStalk::cutBeanStalkSVG)
        .Optional("minPitch", &FairytaleRideBeanStalk::minPitch)
        .Optional("maxPitch", &FairytaleRideBeanStalk::maxPitch)
        .Optional("cutEffect", &FairytaleRideBeanStalk::cutEffect)
        .Required("treasureBoxAnimation", &FairytaleRideBeanStalk::treasureBoxAnimation)
        .Required("treasureBox", &FairytaleRideBeanStalk::treasureBox);
}

void FairytaleRideBeanStalk::Initialize() {
    SaveableObjectStatic::Initialize();
    // Each visit starts with a grown stalk, so dragging is off. Of this class's state only
    // isFirstCut is saved, not the growth or the tilt.
    dragCollider->SetEnabled(false);
    beanStalkAngle = 0;
    currentAlpha = 1;
    cuttingTime = 0.8f;
    currentProgress = 1;
    maskDrag->OnDragStart.Bind(this, &FairytaleRideBeanStalk::OnDragStart);
    maskDrag->OnDragging.Bind(this, &FairytaleRideBeanStalk::OnDragging);
    maskDrag->OnDragEnd.Bind(this, &FairytaleRideBeanStalk::OnDragEnd);
    cutHover->OnItemIsHovering.Bind(this, &FairytaleRideBeanStalk::OnItemHovering);
    // Kept so that the effect can go back to the foot of the stalk after a fall.
    if (growEffect) effectOriginalY = growEffect->Self()->LocalPosition().y;
    treasureBox->Self()->SetActive(!isFirstCut);
}

void FairytaleRideBeanStalk::OnDestroyed() {
    if (maskDrag) {
        maskDrag->OnDragStart.Remove(this, &FairytaleRideBeanStalk::OnDragStart);
        maskDrag->OnDragging.Remove(this, &FairytaleRideBeanStalk::OnDragging);
        maskDrag->OnDragEnd.Remove(this, &FairytaleRideBeanStalk::OnDragEnd);
    }
    if (cutHover) cutHover->OnItemIsHovering.Remove(this, &FairytaleRideBeanStalk::OnItemHovering);
    SaveableObjectStatic::OnDestroyed();
}

void FairytaleRideBeanStalk::ApplySaveData(std::shared_ptr<SaveData> data) {
    SaveableObjectStatic::ApplySaveData(std::move(data));
    // isFirstCut is a saved field, so the box's visibility is worked out anew once the base class
    // has taken in the record.
    treasureBox->Self()->SetActive(!isFirstCut);
}

// Chopping

void FairytaleRideBeanStalk::OnItemHovering(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    // The progress test also shuts out hovering during the fall, because the fall sets
    // currentProgress to 0.
    if (currentProgress < 1 || !item.Is<FairytaleRideGiantAxeItem>() || item->IsWrapped()) return;
    const float angle = ReadBackAngle(cutBeanStalk);
    // Chops lean the stalk to 345, 330 and so on. Six bring it to 270, the limit, and a seventh to
    // 255, well past it. The fall starts on the hover call after the last chop, not with the chop
    // itself. An angle of 0 is excluded because it means upright.
    if (angle > 0 && angle < 270) {
        cutHover->ToggleArea(ObjectState::InActive, true);
        playDisappearAnimation = true;
        cuttingTime = 0.8f;
        currentProgress = 0;
        PlaySound("FairyTailRide_Beanstalk_Fall"_sound);
        FlyOutTreasureBox();
        CallLater("DelayDisappearBeanStalk", FallAfter, {this, &FairytaleRideBeanStalk::DelayDisappearBeanStalk});
    } else if (cuttingTime >= 1) {
        // Hover time is counted from here to 1, so chops come about a second apart. The first
        // needs only about 0.2 seconds, as the count starts at 0.8.
        cuttingTime = 0;
        beanStalkAngle -= ChopDegrees;
        if (cutEffect) cutEffect->Play();
        PlaySound("FairyTailRide_Beanstalk_Chop"_sound);
        Vec3 euler = cutBeanStalk->LocalEuler();
        // Set from the running total, which goes on as -15, -30, instead of from the angle read
        // back as 345, 330.
        euler.z = beanStalkAngle;
        cutBeanStalk->SetLocalEuler(euler);
    } else {
        cuttingTime += Time::Delta();
    }
}

void FairytaleRideBeanStalk::OnFrame() {
    if (!playDisappearAnimation) return;
    // Loses 1 a second, so the picture is clear just as the reset comes, FallAfter seconds after
    // the fall began.
    currentAlpha -= Time::Delta();
    ChangeBeanStalkAlpha(std::max(currentAlpha, 0.f));
}

void FairytaleRideBeanStalk::ChangeBeanStalkAlpha(float alpha) {
    for (const auto& picture : cutBeanStalkSVG) picture->SetTint(Color(1, 1, 1, alpha));
}

void FairytaleRideBeanStalk::DelayDisappearBeanStalk() {
    currentAlpha = 1;
    playDisappearAnimation = false;
    beanStalkAngle = 0;
    currentProgress = 0;
    // With the mask at height 0, the stalk can be set upright and opaque again below and still has
    // to be grown to show.
    SetProgress(0);
    if (growEffect) {
        Vec3 at = growEffect->Self()->LocalPosition();
        at.y = effectOriginalY;
        growEffect->Self()->SetLocalPosition(at);
    }
    cutBeanStalk->SetLocalRotation(Quat(1, 0, 0, 0));
    dragCollider->SetEnabled(true);
    ChangeBeanStalkAlpha(1);
}

// The treasure box, shaken out by the first fall

void FairytaleRideBeanStalk::FlyOutTreasureBox() {
    // Reads and clears the flag in one step, so later falls leave the box alone.
    if (!std::exchange(isFirstCut, false)) return;
    treasureBoxAnimation->Play(animationName);
    const float length = treasureBoxAnimation->GetClip(animationName).length;
    const Ref<Object> box = treasureBox->Self();
    // Read before the routine moves the box, which has to return to this parent after the flight.
    const Ref<Object> formerParent = box->Parent();
    // The lambda takes parameters instead of capturing: a coroutine keeps copies of its
    // parameters, but captures live in the lambda object, which is gone once this statement ends,
    // while the routine is still waiting.
    StartRoutine([](FairytaleRideBeanStalk* self, Ref<Object> box, Ref<Object> formerParent, float length) -> Routine {
        co_await NextFrame{};
        // Under the animated object, with its local transform reset, the box follows the clip
        // exactly.
        box->SetParent(self->treasureBoxAnimation->Self(), Keep::Local);
        box->SetLocalScale(1);
        box->SetLocalPosition(Vec3(0));
        box->SetLocalRotation(Quat(1, 0, 0, 0));
        box->SetActive(true);
        // The box is inactive for the length of the clip and becomes active only when it is back
        // under its old parent.
        self->treasureBox->ToggleObjectChecked(ObjectState::InActive, true);
        co_await Seconds{length};
        // Keeping the world transform leaves the box where the clip put it down.
        box->SetParent(formerParent, Keep::World);
        self->treasureBox->ToggleObjectChecked(ObjectState::Active, true);
        PropSound::ScenePlayer()->Play("FairyTailRide_Treasure"_sound, box);
    }(this, box, formerParent, length));
}

// Growing

void FairytaleRideBeanStalk::OnDragStart(Ref<QZDrag>) {
    // Starting a drag gives a larger step than moving. In a single drag from 0, the start gives
    // 0.05 and 89 moves bring it to 0.94, past GrownAt.
    ShowTheTree(0.05f);
    if (growEffect) growEffect->Play();
    flute.Play("FairyTailRide_Beanstalk_Flute"_sound, Self());
    growing.Play("FairyTailRide_Beanstalk_Grow"_sound, Self());
}

void FairytaleRideBeanStalk::OnDragging(Ref<QZDrag>) {
    ShowTheTree(0.01f);
}

void FairytaleRideBeanStalk::OnDragEnd(Ref<QZDrag>) {
    StopSound();
}

void FairytaleRideBeanStalk::ShowTheTree(float growValue) {
    currentProgress += growValue;
    if (currentProgress > GrownAt) {
        // From here the stalk can be chopped but not dragged, until the next fall turns this
        // round.
        dragCollider->SetEnabled(false);
        cutHover->ToggleArea(ObjectState::Active, true);
        if (growEffect) growEffect->Stop();
        currentProgress = 1;
        SetProgress(1);
        StopSound();
        return;
    }
    SetProgress(currentProgress);
    if (growEffect) {
        const Ref<Object> tip = growEffect->Self();
        // The effect climbs with the growth, 11.5 units for a progress of 1: a step of 0.01 lifts
        // it by 0.115.
        tip->SetLocalPosition(tip->LocalPosition() + Vec3(0, growValue * 11.5f, 0));
    }
    // The pitch rises in a straight line with the growth; at 0.5 it is halfway between minPitch
    // and maxPitch.
    if (flute.IsTracked()) flute.Player()->SetPitch(flute.Id(), minPitch + currentProgress * (maxPitch - minPitch));
}

void FairytaleRideBeanStalk::SetProgress(float progress) {
    Vec3 scale = beanstalkMask->LocalScale();
    // Only the height changes; the mask's width and depth stay as they are.
    scale.y = progress;
    beanstalkMask->SetLocalScale(scale);
}

int FairytaleRideBeanStalk::PlaySound(std::string_view name) {
    return PropSound::ScenePlayer()->Play(name, Self());
}

void FairytaleRideBeanStalk::StopSound() {
    // Puts the pitch back while the sound is still tracked, before it is stopped. This runs at
    // full growth as well as at the end of a drag, so it has to cope with a flute that no longer
    // plays.
    if (flute.IsTracked()) flute.Player()->SetPitch(flute.Id(), 1);
    flute.Stop();
    growing.Stop();
}
