/*
 * Runs the flower that swallows whatever lands in it: eggs, unicorns and dragons are recycled,
 * other items are bounced out again. TriggerBounce picks the road, and both roads meet in
 * StartAttachProcess, which hides the item, plays the attach animators and leaves the rest to a
 * stored callback 1.5 seconds later. inInteracting is set for that whole time and keeps further
 * items out. The petals belong to the base class, and the idle, attach and end animators take
 * turns with them. A recycled item ends in PetsEggRecycleArea, which accepts only what the flower
 * hands it.
 */
#include "areas/pets/flowers/PetsEggFlowerSlot.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "areas/mall/pet_model/PetVisual.h"
#include "areas/pets/cafe/HatchableEgg.h"
#include "content/items/effects/EffectController.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/VectorSprite.h"

void PetsEggFlowerSlot::Describe(Type<PetsEggFlowerSlot>& type) {
    type.Base<PetsInteractFlowerSlot>()
        .Required("recycleArea", &PetsEggFlowerSlot::recycleArea)
        .Required("attachFinishEffect", &PetsEggFlowerSlot::attachFinishEffect)
        .Required("idleEffect", &PetsEggFlowerSlot::idleEffect)
        .Required("openIdleEffect", &PetsEggFlowerSlot::openIdleEffect)
        .Required("getItemEffect", &PetsEggFlowerSlot::getItemEffect)
        .Required("flyEffect", &PetsEggFlowerSlot::flyEffect)
        .Required("flyTarget", &PetsEggFlowerSlot::flyTarget)
        .Required("idleAnimators", &PetsEggFlowerSlot::idleAnimators)
        .Required("attachAnimators", &PetsEggFlowerSlot::attachAnimators)
        .Required("endAnimators", &PetsEggFlowerSlot::endAnimators)
        .Action("PlayIdleEffect", &PetsEggFlowerSlot::PlayIdleEffect);
}

void PetsEggRecycleArea::Describe(Type<PetsEggRecycleArea>& type) {
    type.Base<ActionAreaDestroy>();
}

// `handed` is set only while Recycle runs, so outside that call every item is refused. The null
// check matters because `handed` is null then, and a null item would compare equal to it.
bool PetsEggRecycleArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return item && item == handed && ActionAreaDestroy::CanItemTriggerArea(item, ignoreActiveStatus);
}

void PetsEggRecycleArea::Recycle(Ref<ItemDraggable> item) {
    handed = item;
    TriggerAction(item, false);
    handed = nullptr;
}

void PetsEggFlowerSlot::Initialize() {
    PetsInteractFlowerSlot::Initialize();
    flyStartPosition = flyEffect->Self()->Position();
    flyEndPosition = flyTarget->Position();
    // The middle point is the halfway point raised by FlyArcHeight: a flight from (0, 0, 0) to (4,
    // 2, 0) passes (2, 6, 0). The path is worked out once, so moving flyTarget later does not
    // change it.
    flyPath = {flyStartPosition, (flyStartPosition + flyEndPosition) / 2.f + Vec3(0, FlyArcHeight, 0), flyEndPosition};
    LocalSceneManager::Instance()->OnSceneInitialized.Bind(this, &PetsEggFlowerSlot::OnSceneInitialized);
}

void PetsEggFlowerSlot::OnSceneInitialized() {
    LocalSceneManager::Instance()->OnSceneInitialized.Remove(this, &PetsEggFlowerSlot::OnSceneInitialized);
    PlayIdleEffect();
}

// Chooses by `open`, so that flag has to be up to date before this or ToggleAnimation is called.
void PetsEggFlowerSlot::PlayIdleEffect() {
    (open ? idleEffect : openIdleEffect)->Stop();
    (open ? openIdleEffect : idleEffect)->Play();
}

// Decides both which items open the petals by hovering and which are recycled. An item that is no
// pet falls back to Cat01, which fails the last test, so it is bounced out like a pet of any other
// kind.
bool PetsEggFlowerSlot::IsInteractable(Ref<ItemDraggable> item) const {
    if (item.Is<HatchableEgg>()) return true;
    const auto pet = item.As<ItemPet>();
    const ItemPetType kind = pet ? pet->GetPetVisual()->GetPetType() : ItemPetType::Cat01;
    return kind == ItemPetType::Unicorn || kind == ItemPetType::Dragon;
}

// Refuses items from the start of TriggerBounce until OnAttachCallback is through, so
// attachCallback never has to serve two items.
bool PetsEggFlowerSlot::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    return !inInteracting && PetsInteractFlowerSlot::CanItemTriggerArea(item, ignoreActiveStatus);
}

bool PetsEggFlowerSlot::CanItemTriggerHooverArea(Ref<ItemDraggable> item) {
    return !inInteracting && PetsInteractFlowerSlot::CanItemTriggerHooverArea(item);
}

// An opening or closing may cut the end animation short. Its handler is unbound here, or it could
// bring the idle animators back on top of the moving petals.
void PetsEggFlowerSlot::OnOpenAnimatorToggle(bool) {
    PlayIdleEffect();
    ShowAll(idleAnimators, false);
    ShowAll(attachAnimators, false);
    for (const Ref<StreetSVGAnimator>& animator : endAnimators) {
        animator->Stop();
        animator->OnComplete.Remove(this, &PetsEggFlowerSlot::OnEndAnimationEnd);
    }
    ShowAll(endAnimators, false);
}

void PetsEggFlowerSlot::OnCloseAnimationFinish() {
    // Rewinding to 0 puts the hidden petals in the closed position, from which the next opening
    // plays.
    ToggleOpenAnimatorRenders(false, 0);
    PlayEndAnimation();
}

void PetsEggFlowerSlot::PlayEndAnimation() {
    // The first animator speaks for the whole list: when it completes, the others are hidden too,
    // even if they are still running.
    if (!endAnimators.empty()) endAnimators.front()->OnComplete.Bind(this, &PetsEggFlowerSlot::OnEndAnimationEnd);
    ShowAll(endAnimators, true);
    for (const Ref<StreetSVGAnimator>& animator : endAnimators) animator->Restart();
}

void PetsEggFlowerSlot::OnEndAnimationEnd() {
    endAnimators.front()->OnComplete.Remove(this, &PetsEggFlowerSlot::OnEndAnimationEnd);
    ShowAll(endAnimators, false);
    ToggleIdleAnimation(true);
}

void PetsEggFlowerSlot::ToggleIdleAnimation(bool on) {
    ShowAll(idleAnimators, on);
    for (const Ref<StreetSVGAnimator>& animator : idleAnimators) on ? animator->Restart() : animator->Stop();
}

void PetsEggFlowerSlot::OnItemPositioned(Ref<ItemDraggable> item) {
    PetsInteractFlowerSlot::OnItemPositioned(item);
    PlayGetItemEffect();
}

void PetsEggFlowerSlot::PlayGetItemEffect() {
    idleEffect->Stop();
    getItemEffect->Play();
    // `open` is read when the call runs, so the effect fits the state the flower has 1.5 seconds
    // from now.
    CallLater("PlayIdleEffect", SwallowSeconds, {this, &PetsEggFlowerSlot::PlayIdleEffect});
}

// An egg or a recyclable pet stays visible until the petals have closed over it; anything else is
// swallowed at once.
void PetsEggFlowerSlot::TriggerBounce(Ref<ItemDraggable> item) {
    inInteracting = true;
    if (IsInteractable(item)) {
        // `open` stays until the swallowing is over.
        ToggleAnimation(false, {this, [this, item] {
                                    StartAttachProcess(item, {this, &PetsEggFlowerSlot::RecycleHatchable});
                                }});
    } else {
        StartAttachProcess(item, {this, [this, item] { DoBounce(item); }});
    }
}

void PetsEggFlowerSlot::StartAttachProcess(Ref<ItemDraggable> item, Callback<> next) {
    attachCallback = std::move(next);
    ToggleOpenAnimatorRenders(false, 0);
    item->ToggleObjectChecked(ObjectState::InActive, true);
    ToggleIdleAnimation(false);
    PlayAttachAnimation();
}

// Starts two independent clocks. The completion of the first animator brings back the idle look,
// while the timed call settles what happens to the item, so the item is dealt with even if there
// are no attach animators.
void PetsEggFlowerSlot::PlayAttachAnimation() {
    if (!attachAnimators.empty())
        attachAnimators.front()->OnComplete.Bind(this, &PetsEggFlowerSlot::OnAttachAnimationEnd);
    ShowAll(attachAnimators, true);
    for (const Ref<StreetSVGAnimator>& animator : attachAnimators) animator->Restart();
    CallLater("OnAttachCallback", SwallowSeconds, {this, &PetsEggFlowerSlot::OnAttachCallback});
}

// The callback is taken out of attachCallback before it runs, so it cannot run twice.
// inInteracting is cleared only afterwards, so the flower still refuses items while the swallowed
// one is sent off.
void PetsEggFlowerSlot::OnAttachCallback() {
    if (const Callback<> next = std::exchange(attachCallback, {})) next();
    inInteracting = false;
    attachFinishEffect->Play();
}

void PetsEggFlowerSlot::OnAttachAnimationEnd() {
    attachAnimators.front()->OnComplete.Remove(this, &PetsEggFlowerSlot::OnAttachAnimationEnd);
    ShowAll(attachAnimators, false);
    // From here on the flower counts as closed, and a hovering egg can open it again.
    open = false;
    ToggleIdleAnimation(true);
}

// Works on the item still held by the slot; if there is none, nothing is recycled and the listener
// hears nothing. The slot's own action is interrupted before the recycle area gets the item, and
// the listener is told after the handover.
void PetsEggFlowerSlot::RecycleHatchable() {
    const Ref<ItemDraggable> item = FirstItem();
    if (!item) return;
    InterruptAction(item);
    recycleArea->Recycle(item);
    if (RecycleDelegate) RecycleDelegate();
    PlayFlyEffect();
}

void PetsEggFlowerSlot::PlayFlyEffect() {
    // A second recycling within the 3 seconds of a flight does not restart the sparkle.
    if (flying) return;
    flying = true;
    flyEffect->Play();
    Tweens::Path(flyEffect->Self(), flyPath, FlySeconds).OnComplete({this, &PetsEggFlowerSlot::OnFlyEnd});
}

void PetsEggFlowerSlot::OnFlyEnd() {
    flyEffect->Stop();
    flyEffect->Self()->SetPosition(flyStartPosition);
    flying = false;
}

void PetsEggFlowerSlot::ShowAll(const std::vector<Ref<StreetSVGAnimator>>& animators, bool on) {
    for (const Ref<StreetSVGAnimator>& animator : animators) animator->SvgRender()->SetEnabled(on);
}
