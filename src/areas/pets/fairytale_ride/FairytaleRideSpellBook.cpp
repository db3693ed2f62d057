/*
 * Opens and shuts the book on a tap and lifts or drops the things lying on its areas to match. The
 * areas feed itemList; opening records where each thing rests and tweens it upwards, and closing
 * uses that record to bring it down. The opening animation hands over to the reading animation
 * when it completes, and the sign effect starts then. Dragging is separate: it raises the book's
 * sorting, and letting go restores it and sends the book back to the position stored in
 * Initialize.
 */
#include "areas/pets/fairytale_ride/FairytaleRideSpellBook.h"

#include "areas/mall/pet_model/ItemPet.h"
#include "areas/pets/fairytale_ride/FairytaleRideSpellBookEffect.h"
#include "common/drag/QZDrag2D.h"
#include "content/characters/Animal.h"
#include "content/props/PropSound.h"
#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/touch/QZTapChecker.h"
#include "engine/base/Random.h"
#include "engine/drawing/SortingGroup.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

namespace {

constexpr int FloatingOrder = 100;
// Two below FloatingOrder on the same Dock layer, so floating things sort above a book being
// carried.
constexpr int CarriedOrder = 98;

} // namespace

void FairytaleRideSpellBook::Describe(Type<FairytaleRideSpellBook>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("bookLoopEffect", &FairytaleRideSpellBook::bookLoopEffect)
        .Optional("canFlyArea", &FairytaleRideSpellBook::canFlyArea)
        .Required("touchEvent", &FairytaleRideSpellBook::touchEvent)
        .Required("drag2D", &FairytaleRideSpellBook::drag2D)
        .Required("floatParentTransform", &FairytaleRideSpellBook::floatParentTransform)
        .Required("openBookAnimation", &FairytaleRideSpellBook::openBookAnimation)
        .Required("readBookAnimation", &FairytaleRideSpellBook::readBookAnimation)
        .Action("OnItemTap", &FairytaleRideSpellBook::OnItemTap);
}

void FairytaleRideSpellBook::Initialize() {
    SaveableObjectStatic::Initialize();
    originalBookLayerId = 0;
    originalBookSorting = 0;
    for (const auto& area : canFlyArea) {
        area->OnItemInPosition.Bind(this, &FairytaleRideSpellBook::OnItemInPosition);
        area->OnItemDetached.Bind(this, &FairytaleRideSpellBook::OnItemDetached);
    }
    touchEvent->OnTap.Bind(this, &FairytaleRideSpellBook::OnTap);
    // Taken before any drag can move the book, as this is the place it returns to.
    defaultPosition = {Self()->Position(), Self()->Rotation()};
    maxLayer = SortingLayerValue(SortingLayer::Dock);
    openBookAnimation->OnComplete.Bind(this, &FairytaleRideSpellBook::OnOpenBookComplete);
    drag2D->OnDragStart.Bind(this, &FairytaleRideSpellBook::Drag2D_OnDragStart);
    drag2D->OnDragEnd.Bind(this, &FairytaleRideSpellBook::Drag2D_OnDragEnd);
    ChangeBookSVG(true);
    bookSortingGroup = Get<SortingGroup>();
    bookLoopEffect->StopEffect();
}

void FairytaleRideSpellBook::OnDestroyed() {
    for (const auto& area : canFlyArea) {
        if (!area) continue;
        area->OnItemInPosition.Remove(this, &FairytaleRideSpellBook::OnItemInPosition);
        area->OnItemDetached.Remove(this, &FairytaleRideSpellBook::OnItemDetached);
    }
    for (const auto& item : itemList) {
        if (!item) continue;
        // The rising tween's callback captures this book and the floating tween loops without end,
        // so both have to stop before the book goes.
        Tweens::Kill(item->Self());
        item->OnItemDragStart.Remove(this, &FairytaleRideSpellBook::OnItemDragStart);
    }
    itemList.clear();
    if (touchEvent) touchEvent->OnTap.Remove(this, &FairytaleRideSpellBook::OnTap);
    if (openBookAnimation) openBookAnimation->OnComplete.Remove(this, &FairytaleRideSpellBook::OnOpenBookComplete);
    if (drag2D) {
        drag2D->OnDragStart.Remove(this, &FairytaleRideSpellBook::Drag2D_OnDragStart);
        drag2D->OnDragEnd.Remove(this, &FairytaleRideSpellBook::Drag2D_OnDragEnd);
    }
    SaveableObjectStatic::OnDestroyed();
}

// Opening and closing

void FairytaleRideSpellBook::OnTap(TapInfo) {
    Self()->SetLocalRotation(Quat(1, 0, 0, 0));
    // Ends a glide home that is still running, so the book opens where it was tapped.
    TryKillSequence();
    OnItemTap();
    PropSound::ScenePlayer()->Play("FairyTailRide_Spellbook_Spells"_sound, Self());
}

void FairytaleRideSpellBook::OnItemTap() {
    isOpened = !isOpened;
    // Opening and closing both play on openBookAnimation, so its picture must be back and the
    // reading animation stopped before either run.
    ChangeBookSVG(true);
    if (isOpened) {
        OpenBook();
        openBookAnimation->SetDirection(true);
        openBookAnimation->Restart();
        PropSound::ScenePlayer()->Play("FairyTailRide_Spellbook_Open"_sound, Self());
    } else {
        CloseBook();
        openBookAnimation->SetDirection(false);
        openBookAnimation->Restart();
        // The sign goes at once on closing, while on opening it waits for OnOpenBookComplete.
        bookLoopEffect->StopEffect();
        PropSound::ScenePlayer()->Play("FairyTailRide_Spellbook_Close"_sound, Self());
    }
}

// Shows one of the two book pictures and hides the other. Showing the reading picture does not
// start its animation; the caller does that.
void FairytaleRideSpellBook::ChangeBookSVG(bool activeOpenSVG) {
    if (const auto renderer = openBookAnimation->Get<VectorSprite>()) renderer->SetEnabled(activeOpenSVG);
    if (const auto renderer = readBookAnimation->Get<VectorSprite>()) renderer->SetEnabled(!activeOpenSVG);
    if (!activeOpenSVG) return;
    readBookAnimation->Stop();
}

void FairytaleRideSpellBook::OnOpenBookComplete(Ref<StreetSVGAnimator>) {
    // Closing runs the same animator backwards, so a completion that arrives with the book shut
    // must not bring in the reading pages.
    if (!isOpened) return;
    ChangeBookSVG(false);
    readBookAnimation->Restart();
    bookLoopEffect->PlayEffect();
}

void FairytaleRideSpellBook::OpenBook() {
    onBookStateChange.Raise(true);
    // Walks a copy, so an area event that changes itemList during the lift cannot invalidate the
    // loop.
    for (const auto& item : std::vector(itemList)) PlayFlyAnimation(item);
}

void FairytaleRideSpellBook::CloseBook() {
    onBookStateChange.Raise(false);
    for (const auto& item : std::vector(itemList)) FallOriginalPosition(item);
}

// The floating things

bool FairytaleRideSpellBook::NeverFloats(const Ref<ItemDraggable>& item) {
    return item.Is<Animal>() || item.Is<ItemPet>();
}

void FairytaleRideSpellBook::OnItemInPosition(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    if (NeverFloats(item)) return;
    itemList.push_back(item);
    // A thing laid down while the book is already open rises at once; otherwise it waits in the
    // list for OpenBook.
    if (isOpened) PlayFlyAnimation(item);
}

void FairytaleRideSpellBook::OnItemDetached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    if (NeverFloats(item)) return;
    if (const auto found = std::ranges::find(itemList, item); found != itemList.end()) itemList.erase(found);
}

// Records the resting place, moves the thing under the floating parent and raises it by a random
// height, after which PlayFloatAnimation takes over.
void FairytaleRideSpellBook::PlayFlyAnimation(Ref<ItemDraggable> item) {
    const Ref<Object> object = item->Self();
    // A second opening while the thing still falls home keeps the height where it rests, not the one in mid-air.
    const auto known = itemsOriginalPosition.find(item);
    // A thing is falling when it has a record, is back under its recorded parent and still has a
    // tween. If it rests at 1 and is passing 3 when the book reopens, the record stays at 1, so
    // the next closing brings it to 1.
    const bool falling =
        known != itemsOriginalPosition.end() && object->Parent() == known->second.parent && Tweens::IsTweening(object);
    if (!falling)
        itemsOriginalPosition[item] = {object->LocalPosition(), item->GetOrderInLayer(), item->GetSortingLayerValue(),
                                       object->Parent()};
    // Comes after the falling test, which needs the old tween still alive.
    Tweens::Kill(object);
    item->SetSortingLayerValueAndOrder(maxLayer, FloatingOrder);
    // The world position is kept so the thing does not jump, but its local height changes with the
    // parent. The target below is therefore worked out after this line.
    object->SetParent(floatParentTransform, Keep::World);
    const float rise = Random::Range(1.5f, 5.5f);
    Tweens::Move(object, Axis::Y, object->LocalPosition().y + rise, Random::Range(0.5f, 2.f), Space::Local)
        .OnComplete({item, [this, item] { PlayFloatAnimation(item); }});
    item->OnItemDragStart.Bind(this, &FairytaleRideSpellBook::OnItemDragStart);
}

// Swings without end between the height reached and a random offset from it: from 4 with an offset
// of 1 it moves between 4 and 5 until the tween is killed.
void FairytaleRideSpellBook::PlayFloatAnimation(Ref<ItemDraggable> item) {
    const Ref<Object> object = item->Self();
    Tweens::Move(object, Axis::Y, object->LocalPosition().y + Random::Range(-1.f, 1.5f), Random::Range(1.5f, 3.5f),
                 Space::Local)
        .SetLoops(Tween::Endless, LoopType::Yoyo);
}

void FairytaleRideSpellBook::FallOriginalPosition(Ref<ItemDraggable> item) {
    const auto known = itemsOriginalPosition.find(item);
    // Without a record the thing was never lifted or has since been picked up, so it stays where
    // it is.
    if (known == itemsOriginalPosition.end()) return;
    const ItemsOriginalData& original = known->second;
    const Ref<Object> object = item->Self();
    Tweens::Kill(object);
    // The recorded height is local to the original parent, so the thing must return there before
    // the tween starts. Only the height is tweened.
    object->SetParent(original.parent, Keep::World);
    Tweens::Move(object, Axis::Y, original.postion.y, 0.5f, Space::Local);
    item->SetSortingLayerValueAndOrder(original.layerValue, original.orderValue);
}

// A thing picked up leaves the book's control: its tween would fight the finger, and its place in
// itemList would let the next opening or closing move it.
void FairytaleRideSpellBook::OnItemDragStart(Ref<ItemDraggable> item) {
    item->OnItemDragStart.Remove(this, &FairytaleRideSpellBook::OnItemDragStart);
    Tweens::Kill(item->Self());
    itemsOriginalPosition.erase(item);
    if (const auto found = std::ranges::find(itemList, item); found != itemList.end()) itemList.erase(found);
}

void FairytaleRideSpellBook::OnItemPlacedBack(Ref<ItemDraggable>) {
    movebackSequence = {};
}

// Carrying the book

void FairytaleRideSpellBook::Drag2D_OnDragStart(Ref<QZDrag>) {
    // A glide home still under way would pull against the finger.
    TryKillSequence();
    if (!bookSortingGroup) return;
    // The exchange yields the old flag, so only the first drag records the sorting. Later drags
    // reuse that record and cannot mistake the carried order of 98 for the original one.
    if (!std::exchange(rememberedSorting, true)) {
        originalBookLayerId = SortingLayerValue(bookSortingGroup->GetSortingLayer());
        originalBookSorting = bookSortingGroup->Order();
    }
    bookSortingGroup->SetSorting(SortingLayer::Dock, CarriedOrder);
}

void FairytaleRideSpellBook::Drag2D_OnDragEnd(Ref<QZDrag>) {
    // Sorting is restored as the glide begins, not when the book arrives.
    if (bookSortingGroup) bookSortingGroup->SetSorting(SortingLayerAt(originalBookLayerId), originalBookSorting);
    MoveBackToInitialPlace();
}

void FairytaleRideSpellBook::MoveBackToInitialPlace() {
    if (!defaultPosition) return;
    // The handle is kept so that a new tap or drag can stop the half-second glide through
    // TryKillSequence.
    movebackSequence = Tweens::Sequence(this).Append(Tweens::Move(Self(), defaultPosition->first, 0.5f));
}

void FairytaleRideSpellBook::TryKillSequence() {
    if (movebackSequence) movebackSequence.Kill();
    movebackSequence = {};
}
