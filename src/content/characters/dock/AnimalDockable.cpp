/*
 * Decides whether a finger on a docked character scrolls the row or pulls the character out.
 * Dragging is off while it sits in the dock, and a touch is handed to the dock for scrolling; once
 * the finger has moved up far enough, the scroll ends and dragging is allowed. The area calls
 * Release when the character leaves, which undoes what Initialize set up.
 */
#include "content/characters/dock/AnimalDockable.h"

#include "common/drag/QZDrag2D.h"
#include "common/input/QZInput.h"
#include "common/input/QZRaycastReceiver.h"
#include "content/characters/Animal.h"
#include "content/characters/dock/AnimalDock.h"
#include "core/items/ItemTweener.h"
#include "engine/drawing/Screen.h"

namespace {

/// How far up a finger pulls a character before it comes out, as a share of the screen's height.
constexpr float DragLeaveDistance = 1.f / 17;

} // namespace

void AnimalDockable::Describe(Type<AnimalDockable>& type) {
    type.Base<Component>();
}

void AnimalDockable::Initialize(Ref<AnimalDock> dock) {
    animalDock = dock;
    animal = Get<Animal>();
    // The animal is stored before this check because Release needs it for hidden ones too.
    if (animal->IsHidden()) return;
    AllowDrag(false);
    animal->TouchReceiver()->OnTouch.Bind(this, &AnimalDockable::OnTouch);
}

void AnimalDockable::Release() {
    ForgetFinger();
    animal->TouchReceiver()->OnTouch.RemoveAll(this);
    AllowDrag(true);
}

void AnimalDockable::AllowDrag(bool allowed) {
    animal->Drag()->GetSettings().autoStartStop = allowed;
}

void AnimalDockable::OnTouch(const QZRaycastHit& hit) {
    if (fingerID) return;
    fingerID = hit.touch->fingerId;
    touchHeight = hit.touch->touchPosition.y;
    QZInput::Instance()->OnTouching.Bind(this, &AnimalDockable::OnTouching);
    QZInput::Instance()->OnTouchUp.Bind(this, &AnimalDockable::OnTouchUp);
    // The same finger scrolls the row until it has moved up far enough.
    animalDock->OnTouch(hit);
    scaleSequence.Kill();
    scaleSequence = ItemTweener::ScaleUpItemDraggable(animal);
}

void AnimalDockable::OnTouching(Ref<QZTouch> touch) {
    if (touch->fingerId != fingerID) return;
    // On a screen 1700 pixels high, the finger has to rise by more than 100 from where it landed.
    if (touch->touchPosition.y - touchHeight <= Screen::Height() * DragLeaveDistance) return;
    // Ends the scroll first, or the row would go on following the finger that now drags the
    // character.
    animalDock->OnTouchUp(touch);
    AllowDrag(true);
}

void AnimalDockable::OnTouchUp(Ref<QZTouch> touch) {
    if (touch->fingerId == fingerID) OnTouchFinished();
}

void AnimalDockable::OnTouchFinished() {
    // MoveAnimals calls this for the whole row, so an untouched character must be left as it is.
    if (!fingerID) return;
    ForgetFinger();
    AllowDrag(false);
    scaleSequence = ItemTweener::ScaleDownItemDraggable(animal);
}

void AnimalDockable::ForgetFinger() {
    scaleSequence.Kill();
    // The finger is cleared in any case, but QZInput is asked for only if one was held and the
    // program is not quitting.
    if (!std::exchange(fingerID, std::nullopt) || Engine::IsQuitting()) return;
    QZInput::Instance()->OnTouching.RemoveAll(this);
    QZInput::Instance()->OnTouchUp.RemoveAll(this);
}
