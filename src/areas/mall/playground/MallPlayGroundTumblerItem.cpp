/*
 * Switches the toy between an idle clip and a shake clip. A tap starts the shake with its sound
 * and schedules the return to idle; being taken in hand or leaving an area cancels that return and
 * stops the clips.
 */
#include "areas/mall/playground/MallPlayGroundTumblerItem.h"

#include "common/timing/InvokeHelper.h"
#include "engine/animation/ClipPlayer.h"

void MallPlayGroundTumblerItem::Describe(Type<MallPlayGroundTumblerItem>& type) {
    type.Base<ItemDraggable>()
        .Required("currentAnimation", &MallPlayGroundTumblerItem::currentAnimation)
        .Optional("soundName", &MallPlayGroundTumblerItem::soundName);
}

void MallPlayGroundTumblerItem::Initialize() {
    ItemDraggable::Initialize();
    PlayIdle();
}

bool MallPlayGroundTumblerItem::IsShaking() const {
    return currentAnimation->IsPlaying(shakeAnimationName);
}

void MallPlayGroundTumblerItem::PlayIdle() {
    currentAnimation->Play(idleAnimationName);
}

void MallPlayGroundTumblerItem::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    // A toy tapped since it last left an area is not sent back to idle here, which would cut its
    // shake short.
    if (!isTapItem) PlayIdle();
}

void MallPlayGroundTumblerItem::OnItemTap() {
    ItemDraggable::OnItemTap();
    isTapItem = true;
    currentAnimation->Play(shakeAnimationName);
    sound.StopAsItem();
    sound.PlayAsItem(soundName, Self());
    // A second tap restarts the wait: tapped at 0 and again at 3 seconds, the toy goes idle at 8,
    // not at 5.
    cacheEnumerator.Cancel();
    cacheEnumerator = InvokeHelper::Invoke({this, &MallPlayGroundTumblerItem::PlayIdle}, ShakeSeconds);
}

void MallPlayGroundTumblerItem::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    // It stands still in a hand.
    for (const std::string& clip : {idleAnimationName, shakeAnimationName}) {
        // Rewinding and sampling come before the stop, so that the pose held is a clip's start and
        // not the middle of a swing.
        currentAnimation->GetClip(clip).time = 0;
        currentAnimation->Sample(clip);
    }
    currentAnimation->Stop();
    // Otherwise a recent tap would set the toy rocking in the hand.
    cacheEnumerator.Cancel();
}

void MallPlayGroundTumblerItem::OnDetachedFromArea(Ref<ActionArea> area) {
    ItemDraggable::OnDetachedFromArea(area);
    cacheEnumerator.Cancel();
    currentAnimation->Stop();
    isTapItem = false;
    Self()->SetLocalEuler(Vec3(0));
}
