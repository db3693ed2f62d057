/*
 * Keeps a creature moving through a loop of delayed calls: TryToPlayRandomAnimation picks a list
 * and a wait, PlayAnimationFromList starts one entry, and OnAnimationComplete asks for the next.
 * UpdateVisual supplies currentData from the creature's type and must run before the loop can
 * start. The hand, net and ice flags hold random picks to the idle list, while a tap or release
 * from the ice asks for an active play with no wait.
 */
#include "areas/holiday/forest/ItemWildAnimal.h"

#include "areas/holiday/forest/HolidayButterflyArea.h"
#include "areas/holiday/mountain/HolidayMountainFrozenCube.h"
#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "content/characters/dock/AnimalDock.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/base/Random.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"

void ItemWildAnimal::Describe(Type<ItemWildAnimal>& type) {
    type.Base<ItemDraggable>()
        .Record("QZ.Oddmere.Holiday.WildAnimalSaveData")
        .Saved("wildAnimalType", &ItemWildAnimal::wildAnimalType)
        .Optional("wildAnimalType", &ItemWildAnimal::wildAnimalType)
        .Required("visual", &ItemWildAnimal::visual)
        .Required("svgAnimation", &ItemWildAnimal::svgAnimation)
        .Required("catchingCheckCollider", &ItemWildAnimal::catchingCheckCollider)
        .Optional("treatAreaCollider", &ItemWildAnimal::treatAreaCollider)
        .Optional("treatPoint", &ItemWildAnimal::treatPoint);
}

void ItemWildAnimal::Initialize() {
    ItemDraggable::Initialize();
    svgAnimation->OnComplete.Bind(this, &ItemWildAnimal::OnAnimationComplete);
    UpdateVisual();
    const auto scene = LocalSceneManager::Find();
    if (!scene) return;
    // A creature made after the scene is ready would wait for an event that has already passed, so
    // it starts here. With no scene at all, isInited stays false and nothing is scheduled.
    if (scene->IsInitialized()) {
        isInited = true;
        TryToPlayRandomAnimation(false, false);
    } else {
        scene->OnSceneInitialized.Bind(this, &ItemWildAnimal::OnSceneInitialized);
    }
}

void ItemWildAnimal::OnSceneInitialized() {
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Remove(this, &ItemWildAnimal::OnSceneInitialized);
    isInited = true;
    TryToPlayRandomAnimation(false, false);
}

void ItemWildAnimal::ApplySaveData(std::shared_ptr<SaveData> data) {
    ItemDraggable::ApplySaveData(std::move(data));
    // The save may hold another kind of creature, so picture and colliders are chosen anew.
    UpdateVisual();
}

void ItemWildAnimal::UpdateVisual() {
    currentData = WildAnimalManager::GetWildAnimalData(wildAnimalType);
    // The first frame of the first idle animation is needed as the resting picture. Without it
    // currentData becomes null, which stops later plays, and the colliders stay as they were.
    if (!currentData || currentData->idleAnimations.empty() || currentData->idleAnimations.front().SVGList.empty()) {
        Log::Error("Can't find {}'s svg data.", EnumName(wildAnimalType));
        currentData = nullptr;
        return;
    }
    normalSVG = currentData->idleAnimations.front().SVGList.front();
    visual->SetPicture(normalSVG);
    svgAnimation->Stop();
    svgAnimation->SetFrames({normalSVG});

    // One box serves for touch, net and treat: the picture's bounds, unless the data brings its
    // own collider.
    Rect box = normalSVG.Bounds();
    if (currentData->customCollider) box = Rect::Around(currentData->colliderOffset, currentData->colliderSize);
    FitInputCollider(box);
    catchingCheckCollider->SetRect(box);
    if (treatAreaCollider) treatAreaCollider->SetRect(box);
    if (treatPoint) treatPoint->SetLocalPosition(currentData->treatPosition);
}

void ItemWildAnimal::CancelAnimationInvoke() {
    animationInvoke.Cancel();
    soundInvoke.Cancel();
    animationInvoke = {};
    soundInvoke = {};
}

void ItemWildAnimal::TryToPlayRandomAnimation(bool isForce, bool isActive) {
    // A running animation is not cut short; its completion leads back here.
    if (!isInited || svgAnimation->IsPlaying()) return;
    CancelAnimationInvoke();
    // A kind without data has nothing to play.
    if (!currentData) return;
    bool active = false;
    float wait = 0;
    if (isForce) {
        active = isActive;
    } else {
        // With the upper bound left out, as the list index in PlayAnimationFromList needs, 51 to
        // 99 pass: 49 chances in 100.
        if (!isInHand && !isBeCatched && !isBeFrozen) active = Random::Range(0, 100) > 50;
        wait = Random::Range(2.f, 3.f);
    }
    const auto& list = active ? currentData->activeAnimations : currentData->idleAnimations;
    if (list.empty()) return;
    // The list is looked up again when the wait is over, because UpdateVisual may have changed or
    // cleared currentData meanwhile.
    animationInvoke = CallLater("WildAnimalPlay", wait,
                                {this, [this, active] {
                                     animationInvoke = {};
                                     if (!currentData) return;
                                     PlayAnimationFromList(
                                         active ? currentData->activeAnimations : currentData->idleAnimations, active);
                                 }});
    // Shares the animation's wait so that the two begin together.
    if (active)
        soundInvoke = CallLater("WildAnimalSound", wait, {this, [this] {
                                                              soundInvoke = {};
                                                              PlayActiveSound();
                                                          }});
}

void ItemWildAnimal::PlayAnimationFromList(const std::vector<WildAnimalAnimationData>& list, bool isActive) {
    if (list.empty()) return;
    isPlayingActiveAnimation = isActive;
    const WildAnimalAnimationData& entry = list[Random::Range(0, Count(list))];
    if (entry.SVGList.empty()) return;
    svgAnimation->SetFrames(entry.SVGList);
    const bool loops = entry.loopTimes > 1 || entry.loopTimes == -1;
    svgAnimation->SetWrapMode(loops ? StreetSVGAnimator::WrapMode::LOOP : StreetSVGAnimator::WrapMode::ONCE);
    // A loopTimes of 3 gives LOOP with 2, 1 gives ONCE with 1, and -1 gives LOOP with -1.
    svgAnimation->SetLoops(loops && entry.loopTimes > 1 ? entry.loopTimes - 1 : entry.loopTimes);
    svgAnimation->Restart();
    if (isActive) OnActiveAnimationStart.Raise(this);
}

void ItemWildAnimal::OnAnimationComplete(Ref<StreetSVGAnimator>) {
    if (isPlayingActiveAnimation) {
        // Cleared before the event, so listeners already see the active play as over.
        isPlayingActiveAnimation = false;
        OnActiveAnimationFinished.Raise(this);
    }
    // Back to the resting picture for the two to three seconds before the next play.
    if (normalSVG) visual->SetPicture(normalSVG);
    TryToPlayRandomAnimation(false, false);
}

void ItemWildAnimal::PlayActiveSound() {
    if (IsDocked() || IsSleep() || IsWrapped()) return;
    std::string_view sound;
    if (wildAnimalType == WildAnimalTypes::Cockatoo || wildAnimalType == WildAnimalTypes::Woodpecker)
        sound = "Woods_Bird";
    else if (wildAnimalType == WildAnimalTypes::Bee)
        sound = "Woods_Bee";
    voice.PlayAsItem(sound, Self());
}

bool ItemWildAnimal::IsDocked() const {
    return parentAnimal && parentAnimal->Self()->Parent() && parentAnimal->Self()->GetInParents<AnimalDock>();
}

bool ItemWildAnimal::IsSleep() const {
    return parentAnimal && parentAnimal->GetAnimalLimpManager() &&
           parentAnimal->GetAnimalLimpManager()->CurrentPose() == AnimalPose::Sleep;
}

// Leaves the present holder before entering the new area, so that two areas do not both claim the
// creature. The new pick comes last because OnAttachedToArea sets isBeCatched, which rules out
// active animations.
void ItemWildAnimal::BeCatched(Ref<ActionArea> area) {
    if (Holder()) Holder()->InterruptAction(this);
    area->TriggerAction(this, true);
    CancelAnimationInvoke();
    TryToPlayRandomAnimation(false, false);
}

void ItemWildAnimal::ReleaseFromFrozenCube() {
    isBeFrozen = false;
    TryToPlayRandomAnimation(true, true);
}

void ItemWildAnimal::LeaveCurrentArea() {
    if (parentArea) parentArea->InterruptAction(this);
}

void ItemWildAnimal::HandleOnDragStartSpecificActions() {
    ItemDraggable::HandleOnDragStartSpecificActions();
    // Picking the creature up frees it from net and ice, and isBeDragging keeps the net from
    // taking it until the drag ends.
    isBeCatched = false;
    isBeFrozen = false;
    isBeDragging = true;
}

void ItemWildAnimal::HandleOnDragEndSpecificActions() {
    ItemDraggable::HandleOnDragEndSpecificActions();
    isBeDragging = false;
}

void ItemWildAnimal::OnAttachedToArea(Ref<ActionArea> area) {
    ItemDraggable::OnAttachedToArea(area);
    parentArea = area;
    parentAnimal = area->Self()->GetInParents<Animal>();
    // Both flags are worked out afresh from the area's type, so moving to an ordinary place clears
    // them.
    isBeCatched = area.Is<HolidayButterflyArea>();
    isBeFrozen = area.Is<HolidayMountainFrozenCube>();
}

void ItemWildAnimal::HandleOnAttachedToAnimalHand(Ref<Animal> animal) {
    ItemDraggable::HandleOnAttachedToAnimalHand(animal);
    parentAnimal = animal;
    isInHand = true;
    // Drops a pick made before the creature was held, which may have been an active one; with
    // isInHand already set, the next is idle.
    CancelAnimationInvoke();
    TryToPlayRandomAnimation(false, false);
}

void ItemWildAnimal::HandleOnDetachedFromAnimalHand() {
    ItemDraggable::HandleOnDetachedFromAnimalHand();
    isInHand = false;
}

void ItemWildAnimal::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    // A wrap state that comes from a save starts and stops nothing here.
    if (bySaveData) return;
    if (!wrapped) {
        TryToPlayRandomAnimation(true, true);
        return;
    }
    CancelAnimationInvoke();
    if (normalSVG) visual->SetPicture(normalSVG);
    voice.StopAsItem();
}

void ItemWildAnimal::OnItemTap() {
    ItemDraggable::OnItemTap();
    CancelAnimationInvoke();
    // Has no effect while an animation is still playing.
    TryToPlayRandomAnimation(true, true);
}

void ItemWildAnimal::Reset() {
    ItemDraggable::Reset();
    isInHand = false;
    // Otherwise a play or sound scheduled before the reset would still go off.
    CancelAnimationInvoke();
}
