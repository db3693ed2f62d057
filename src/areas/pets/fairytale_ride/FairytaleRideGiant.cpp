/*
 * Drives a giant as a small state machine, with giantState choosing which animation is visible.
 * Harp, cake and spell book events, together with a distance check on each frame, move him between
 * Idle and WeakUp; taps and refusals play out and return to Idle through completion handlers. An
 * item reaching his mouth starts the first meal, whose end runs AteCakeAppearMonster, then
 * DelayAppearMonster, then a last step that clears isFirstEatCake and drops the listeners. That
 * flag is saved, so on a later load he is already gone.
 */
#include "areas/pets/fairytale_ride/FairytaleRideGiant.h"

#include "areas/pets/fairytale_ride/FairytaleRideBigCake.h"
#include "areas/pets/fairytale_ride/FairytaleRideBigCakePiece.h"
#include "areas/pets/fairytale_ride/FairytaleRideGiantAnimation.h"
#include "areas/pets/fairytale_ride/FairytaleRideHarp.h"
#include "areas/pets/fairytale_ride/FairytaleRideSpellBook.h"
#include "content/characters/Animal.h"
#include "content/characters/SecretAnimalHolder.h"
#include "content/items/effects/EffectController.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionAreaAttachSlot.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/tweens/Tweens.h"

namespace {

// Names under which the two delayed steps after the meal are scheduled.
constexpr std::string_view AppearCall = "DelayAppearMonster";
constexpr std::string_view FinishCall = "FinishFirstMeal";

} // namespace

// Of the fields listed here only isFirstEatCake is saved. The mood, the harp and book flags and
// cakeItem are rebuilt during play.
void FairytaleRideGiant::Describe(Type<FairytaleRideGiant>& type) {
    type.Base<SaveableObjectStatic>()
        .Record("QZ.Oddmere.Core.GiantEatCakeSaveData")
        .Saved("isFirstEatCake", &FairytaleRideGiant::isFirstEatCake)
        .Required("bodyIdleAnimation", &FairytaleRideGiant::bodyIdleAnimation)
        .Required("idleAnimation", &FairytaleRideGiant::idleAnimation)
        .Required("tapAnimation", &FairytaleRideGiant::tapAnimation)
        .Required("wakeUpAnimation", &FairytaleRideGiant::wakeUpAnimation)
        .Required("donEatAnimation", &FairytaleRideGiant::donEatAnimation)
        .Required("firstEatAnimation", &FairytaleRideGiant::firstEatAnimation)
        .Required("secondEatAnimation", &FairytaleRideGiant::secondEatAnimation)
        .Required("giantArea", &FairytaleRideGiant::giantArea)
        .Required("tapChecker", &FairytaleRideGiant::tapChecker)
        .Required("spellBook", &FairytaleRideGiant::spellBook)
        .Required("harp", &FairytaleRideGiant::harp)
        .Required("mouthArea", &FairytaleRideGiant::mouthArea)
        .Required("hideMonsterArea", &FairytaleRideGiant::hideMonsterArea)
        .Required("giantRoot", &FairytaleRideGiant::giantRoot)
        .Required("hideMonsterFallPoint", &FairytaleRideGiant::hideMonsterFallPoint)
        .Optional("appearMonterEffect", &FairytaleRideGiant::appearMonterEffect)
        .Optional("animalHolder", &FairytaleRideGiant::animalHolder)
        .Action("GiantEatCake", &FairytaleRideGiant::GiantEatCake)
        .Action("RemoveListener", &FairytaleRideGiant::RemoveListener);
}

void FairytaleRideGiant::Initialize() {
    SaveableObjectStatic::Initialize();
    SwitchAnimationSVG(GiantStateEnum::Idle);
    // Once the first meal is over nothing is bound, so listening stays false and RemoveListener
    // has nothing to undo.
    if (!isFirstEatCake) return;
    tapChecker->OnTap.Bind(this, &FairytaleRideGiant::TapChecker_OnTap);
    idleAnimation->PlayAnimation();
    spellBook->OnBookStateChange().Bind(this, &FairytaleRideGiant::OnBookStateChange);
    harp->OnHarpStateChange().Bind(this, &FairytaleRideGiant::OnHarpStateChange);
    mouthArea->OnItemAttached.Bind(this, &FairytaleRideGiant::MouthArea_OnItemAttached);
    mouthArea->OnItemInPosition.Bind(this, &FairytaleRideGiant::MouthArea_OnItemInPosition);
    FairytaleRideBigCake::OnDragStateChange.Bind(this, &FairytaleRideGiant::OnCakeDragStateChange);
    FairytaleRideBigCakePiece::OnDragStateChange.Bind(this, &FairytaleRideGiant::OnCakeDragStateChange);
    // The harp's event tells only of changes, so its present state has to be read once here.
    // Otherwise a harp that already plays would count as silent, and DonEatAnimation would refuse
    // to let him settle.
    isOpenHarp = harp->IsOn();
    listening = true;
}

void FairytaleRideGiant::RemoveListener() {
    // Clearing the flag as it is read makes repeated calls harmless. That matters because the end
    // of the meal, loaded save data, the RemoveListener action and OnDestroyed can each come here.
    if (!std::exchange(listening, false)) return;
    if (tapChecker) tapChecker->OnTap.Remove(this, &FairytaleRideGiant::TapChecker_OnTap);
    if (spellBook) spellBook->OnBookStateChange().Remove(this, &FairytaleRideGiant::OnBookStateChange);
    if (harp) harp->OnHarpStateChange().Remove(this, &FairytaleRideGiant::OnHarpStateChange);
    if (mouthArea) {
        mouthArea->OnItemAttached.Remove(this, &FairytaleRideGiant::MouthArea_OnItemAttached);
        mouthArea->OnItemInPosition.Remove(this, &FairytaleRideGiant::MouthArea_OnItemInPosition);
    }
    // These two events belong to the cake classes, not to one cake, so they can outlive this giant
    // and must not keep a handler that points to him.
    FairytaleRideBigCake::OnDragStateChange.Remove(this, &FairytaleRideGiant::OnCakeDragStateChange);
    FairytaleRideBigCakePiece::OnDragStateChange.Remove(this, &FairytaleRideGiant::OnCakeDragStateChange);
}

void FairytaleRideGiant::OnDestroyed() {
    RemoveListener();
    SaveableObjectStatic::OnDestroyed();
}

// The base call comes first because the lines below read isFirstEatCake, which is part of the
// saved record. When the meal is already over, the listeners that Initialize may have bound are
// taken off again.
void FairytaleRideGiant::ApplySaveData(std::shared_ptr<SaveData> data) {
    SaveableObjectStatic::ApplySaveData(std::move(data));
    ShowGone(!isFirstEatCake);
    if (!isFirstEatCake) {
        SwitchAnimationSVG(GiantStateEnum::None);
        RemoveListener();
    }
}

// The giant and giantArea are never active together: one is switched on exactly when the other is
// switched off.
void FairytaleRideGiant::ShowGone(bool gone) {
    giantRoot->SetActive(!gone);
    giantArea->SetActive(gone);
}

// Moods

Ref<FairytaleRideGiantAnimation> FairytaleRideGiant::AnimationOf(GiantStateEnum state) const {
    switch (state) {
    case GiantStateEnum::Idle: return idleAnimation;
    case GiantStateEnum::Tap: return tapAnimation;
    case GiantStateEnum::WeakUp: return wakeUpAnimation;
    case GiantStateEnum::DonEat: return donEatAnimation;
    case GiantStateEnum::FirstEat: return firstEatAnimation;
    case GiantStateEnum::SecondeEat: return secondEatAnimation;
    case GiantStateEnum::None: return nullptr;
    }
    // Reached only by a value that is none of the named states; it is treated like None.
    return nullptr;
}

// The only place that sets giantState, so state and picture change together. The other animations
// are stopped and hidden, and for None, which has no animation, all six are. This makes the chosen
// one visible but does not start it; callers follow with PlayAnimation.
void FairytaleRideGiant::SwitchAnimationSVG(GiantStateEnum state) {
    giantState = state;
    const Ref<FairytaleRideGiantAnimation> shown = AnimationOf(state);
    for (const auto& animation :
         {idleAnimation, tapAnimation, wakeUpAnimation, donEatAnimation, firstEatAnimation, secondEatAnimation})
        if (animation != shown) animation->SetAnimationActiveState(false);
    if (shown) shown->SetAnimationActiveState(true);
    BodyIdleAnimationState(state);
}

// The body moves only in Idle. In the other states it is held on frame 0, so that the mood
// animation plays over a still body.
void FairytaleRideGiant::BodyIdleAnimationState(GiantStateEnum state) {
    if (state == GiantStateEnum::Idle) {
        bodyIdleAnimation->Restart();
    } else {
        bodyIdleAnimation->Stop();
        bodyIdleAnimation->UpdateFrame(0);
    }
}

// The flag picks the side of the limit to test: with the book 12 away and a limit of 10, true
// gives true and false gives false. Both tests are strict, so at exactly 10 neither holds and the
// giant keeps the mood he is in.
bool FairytaleRideGiant::CheckSpellBookDistance(bool isWeakUp, float activeDistance) const {
    const float distance = glm::distance(Self()->Position(), spellBook->Self()->Position());
    return isWeakUp ? distance > activeDistance : distance < activeDistance;
}

void FairytaleRideGiant::OnFrame() {
    // Distance matters only while the book is open; the harp and the cakes reach him through their
    // own events.
    if (!isOpenSpellBook) return;
    if (giantState == GiantStateEnum::Idle && CheckSpellBookDistance(false, WakeDistance))
        WakeUpWantToEat();
    else if (giantState == GiantStateEnum::WeakUp && CheckSpellBookDistance(true, WakeDistance))
        DonEatAnimation();
}

void FairytaleRideGiant::WakeUpWantToEat() {
    SwitchAnimationSVG(GiantStateEnum::WeakUp);
    wakeUpAnimation->PlayAnimation();
    PropSound::ScenePlayer()->Play("FairyTailRide_Giant_Wake"_sound, Self());
}

// He goes back to sleep only when nothing keeps him awake: the harp must play, no cake may be in
// hand, and an open book must not be near. If one of these fails he simply stays in WeakUp. The
// handlers therefore update their flag before calling this.
void FairytaleRideGiant::DonEatAnimation() {
    if (!isOpenHarp || isDragCake) return;
    if (isOpenSpellBook && CheckSpellBookDistance(false, WakeDistance)) return;
    SwitchAnimationSVG(GiantStateEnum::DonEat);
    // When the refusal has played out, PlayIdleAnimation puts him back to Idle, where he can be
    // woken again.
    donEatAnimation->PlayAnimation(Callback<Ref<StreetSVGAnimator>>{this, &FairytaleRideGiant::PlayIdleAnimation});
    PropSound::ScenePlayer()->Play("FairyTailRide_Giant_Refuse"_sound, Self());
}

void FairytaleRideGiant::FirstEatAnimation() {
    SwitchAnimationSVG(GiantStateEnum::FirstEat);
    firstEatAnimation->PlayAnimation(Callback<Ref<StreetSVGAnimator>>{this, &FairytaleRideGiant::AteCakeAppearMonster});
}

// Takes the shape of a completion handler, so it can be chained after another animation; a null
// animator means it was called directly. Unlike the first meal, this one ends in Idle and leaves
// isFirstEatCake as it is.
void FairytaleRideGiant::SecondEatAnimation(Ref<StreetSVGAnimator> animator) {
    if (animator) animator->OnComplete.Remove(this, &FairytaleRideGiant::SecondEatAnimation);
    SwitchAnimationSVG(GiantStateEnum::SecondeEat);
    secondEatAnimation->PlayAnimation(Callback<Ref<StreetSVGAnimator>>{this, &FairytaleRideGiant::PlayIdleAnimation});
}

// Starts the meal without an item; does nothing once the first meal is over.
void FairytaleRideGiant::GiantEatCake() {
    if (isFirstEatCake) FirstEatAnimation();
}

void FairytaleRideGiant::PlayIdleAnimation(Ref<StreetSVGAnimator> animator) {
    // PlayAnimation adds its callback anew on each call, so the handler removes itself when it
    // fires. Otherwise the next tap or refusal would call it twice.
    if (animator) animator->OnComplete.Remove(this, &FairytaleRideGiant::PlayIdleAnimation);
    SwitchAnimationSVG(GiantStateEnum::Idle);
    idleAnimation->PlayAnimation();
}

void FairytaleRideGiant::TapChecker_OnTap(TapInfo) {
    // Busy with something else, he grumbles rather than say nothing.
    if (giantState != GiantStateEnum::Idle)
        return void(PropSound::ScenePlayer()->Play("FairyTailRide_Giant_Refuse"_sound, Self()));
    SwitchAnimationSVG(GiantStateEnum::Tap);
    tapAnimation->PlayAnimation(Callback<Ref<StreetSVGAnimator>>{this, &FairytaleRideGiant::PlayIdleAnimation});
    PropSound::ScenePlayer()->Play("FairyTailRide_Giant_Tap"_sound, Self());
}

// What wakes him

void FairytaleRideGiant::OnBookStateChange(bool isOpen) {
    isOpenSpellBook = isOpen;
}

// Silence wakes him and music lets him settle. Other moods are not interrupted; the flag is stored
// all the same, for the next check in DonEatAnimation.
void FairytaleRideGiant::OnHarpStateChange(bool isOpen) {
    isOpenHarp = isOpen;
    if (giantState == GiantStateEnum::Idle && !isOpen)
        WakeUpWantToEat();
    else if (giantState == GiantStateEnum::WeakUp && isOpen)
        DonEatAnimation();
}

// Shared by the whole cake and its pieces: picking up either one wakes him, and letting go gives
// him the chance to settle.
void FairytaleRideGiant::OnCakeDragStateChange(bool bDrag) {
    isDragCake = bDrag;
    if (giantState == GiantStateEnum::Idle && bDrag)
        WakeUpWantToEat();
    else if (giantState == GiantStateEnum::WeakUp && !bDrag)
        DonEatAnimation();
}

// Feeding

void FairytaleRideGiant::MouthArea_OnItemAttached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    // A second bite during the first meal is eaten too, but the meal ends, and lets its guests out, only once.
    if (isFirstEatCake && giantState != GiantStateEnum::FirstEat) FirstEatAnimation();
    // The item shrinks to nothing in 0.7 seconds while it travels into the mouth.
    Tweens::Scale(item->Self(), 0, 0.7f);
}

void FairytaleRideGiant::MouthArea_OnItemInPosition(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    // The cake of this meal is kept, whatever else he swallows with it.
    if (const auto cake = item.As<FairytaleRideBigCake>()) cakeItem = cake;
    // The item is released from the mouth, so the slot does not go on holding something that has
    // been eaten.
    mouthArea->InterruptAction(item);
    FindAllDestroyedItems(item);
    // The shrinking may still be running when the item arrives, so it is ended before the object
    // is switched off.
    Tweens::Kill(item->Self());
    item->Self()->SetActive(false);
}

// Reports the item to the scene, then goes down through whatever its own areas hold. A tray with a
// cake that holds a candle gives three reports: tray, cake, candle. Held objects that are not
// draggable items are passed over, along with anything they hold.
void FairytaleRideGiant::FindAllDestroyedItems(Ref<ItemDraggable> item) {
    if (const auto scene = LocalSceneManager::Find()) scene->NotifyOrphanItem(item, false);
    for (const auto& area : item->GetSaveableAreas())
        for (const auto& held : area->PossessedObjects())
            if (const auto heldItem = held.As<ItemDraggable>()) FindAllDestroyedItems(heldItem);
}

void FairytaleRideGiant::AteCakeAppearMonster(Ref<StreetSVGAnimator> animator) {
    if (animator) animator->OnComplete.Remove(this, &FairytaleRideGiant::AteCakeAppearMonster);
    if (appearMonterEffect) appearMonterEffect->Play();
    PropSound::ScenePlayer()->Play("FairyTailRide_Giant_Shrink"_sound, Self());
    // The effect and the shrinking sound get 0.4 seconds before the giant vanishes. giantState is
    // still FirstEat meanwhile, so another bite does not start the meal again.
    CallLater(AppearCall, 0.4f, {this, &FairytaleRideGiant::DelayAppearMonster});
}

void FairytaleRideGiant::DelayAppearMonster() {
    PropSound::ScenePlayer()->Play("FairyTailRide_Giant_Reveal"_sound, Self());
    ShowGone(true);
    // Empty when he ate only a piece or some other item. Taking the reference out also keeps the
    // same cake from being handled a second time.
    if (const auto cake = std::exchange(cakeItem, nullptr)) {
        cake->SetUnlocked(true);
        // The scene holds the eaten cake until it goes home; its record there must carry the unlock.
        if (const auto scene = LocalSceneManager::Find()) scene->NotifyOrphanItem(cake, false);
    }
    const auto held = hideMonsterArea->PossessedObjects();
    if (!held.empty()) {
        // Only the first object in the hiding place is considered, and only if it is an animal; an
        // empty place is fine.
        if (const auto monster = held.front().As<Animal>()) {
            monster->SetIsHidden(false);
            const Vec3 fall = hideMonsterFallPoint->Position();
            // The monster is moved to the fall point before it leaves its slot, and then tries to
            // attach from that same point, so it drops from there and not from where it was
            // hidden.
            monster->Self()->SetPosition(fall);
            hideMonsterArea->InterruptAction(monster);
            monster->TryToAttach({}, Vec2(fall), true);
        }
    }
    if (animalHolder) animalHolder->ReleaseAnimal(0.1f);
    // The flag is cleared 0.1 seconds after the reveal, which is 0.5 seconds after the eating
    // animation ends. From then on the state is None, no animation is shown and no event reaches
    // him.
    CallLater(FinishCall, 0.1f, {this, [this] {
                                     isFirstEatCake = false;
                                     SwitchAnimationSVG(GiantStateEnum::None);
                                     RemoveListener();
                                 }});
}
