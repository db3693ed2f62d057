/*
 * Turns the raw touch events of one or more receivers into touch, drag, release and up events for
 * a prop, and reports how far in front the prop is. A touch starts in HandleOnTouch, which stores
 * finger, place and time; the other handlers compare against these until HandleOnTouchUp lets the
 * finger go. OnLoaded settles which reference gives the sorting values, and Initialize relies on
 * that choice.
 */
#include "core/scenes/touch/ObjectTappable.h"

#include "common/input/QZInput.h"
#include "common/input/QZRaycastReceiver.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/sorting/SortedRendererController.h"

void ObjectTappable::Describe(Type<ObjectTappable>& type) {
    type.Base<Component>()
        .Optional("sortingMode", &ObjectTappable::sortingMode)
        .Derived("sortingRenderer", &ObjectTappable::sortingRenderer)
        .Optional("sortedRendererControllerType", &ObjectTappable::sortedRendererControllerType)
        .Derived("sortedRendererController", &ObjectTappable::sortedRendererController)
        .Optional("sortingArea", &ObjectTappable::sortingArea)
        .Optional("orderOffset", &ObjectTappable::orderOffset)
        .Optional("inputReceivers", &ObjectTappable::inputReceivers)
        .Optional("dragEventTriggerDistance", &ObjectTappable::dragEventTriggerDistance)
        .Optional("releaseTimeLimit", &ObjectTappable::releaseTimeLimit)
        .Optional("isEnabled", &ObjectTappable::isEnabled)
        .Action("SetTappable", &ObjectTappable::SetActive)
        .Raises("TouchAction", &ObjectTappable::TouchAction)
        .Raises("TouchDragAction", &ObjectTappable::TouchDragAction)
        .Raises("TouchAndReleaseAction", &ObjectTappable::TouchAndReleaseAction)
        .Raises("TouchUpAction", &ObjectTappable::TouchUpAction);
}

void ObjectTappable::OnLoaded() {
    // A mode that comes from data ends the search here, so the references stay as data set them.
    if (sortingMode) return;
    if (!sortedRendererController && !sortingRenderer)
        sortedRendererController = GetInParents<SortedRendererController>();
    // Reached with an empty controller only when no parent has one. Renderers on inactive children
    // count too.
    if (!sortedRendererController && !sortingRenderer) sortingRenderer = GetInChildren<Renderer>(Inactive::Include);
    // When both references are set, the controller wins.
    sortingMode = sortedRendererController ? ObjectTappableSortingMode::SortedRendererController
                                           : ObjectTappableSortingMode::SortingRenderer;
}

void ObjectTappable::Initialize() {
    if (SortsByController()) InitializeSorting();
    ListenToInputReceivers();
}

void ObjectTappable::InitializeSorting() {
    if (!sortedRendererController) {
        Log::Error("ObjectTappable: no sortedRendererController assigned on {}", Self()->Name());
    } else if (sortedRendererControllerType == SortedRendererControllerType::Own) {
        // The controller is set up before the area sorts this object, because
        // SetSortingLayerValueAndOrder passes what it is given on to that controller. An External
        // controller gets neither step here.
        sortedRendererController->Initialize();
        if (sortingArea) sortingArea->SortInArea(this, Self()->Position());
    }
}

void ObjectTappable::ListenToInputReceivers() {
    if (inputReceivers.empty()) inputReceivers = Self()->GetAll<QZRaycastReceiver>();
    if (inputReceivers.empty()) Log::Info("ObjectTappable : Missing RaycastReceiver!");
    for (const Ref<QZRaycastReceiver>& receiver : inputReceivers) {
        // A listed receiver may be empty and is passed over.
        if (!receiver) continue;
        receiver->OnTouch.Bind(this, &ObjectTappable::HandleOnTouch);
        receiver->OnTouching.Bind(this, &ObjectTappable::HandleOnTouching);
        receiver->OnTouchAndRelease.Bind(this, &ObjectTappable::HandleOnTouchAndRelease);
    }
}

void ObjectTappable::SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) {
    if (SortsByController() && sortedRendererController)
        sortedRendererController->SetSortingLayerAndRelativeSortingOrder(sortingLayerValue, sortingOrder);
}

int ObjectTappable::GetSortingLayerValue() const {
    if (SortsByController()) return sortedRendererController ? sortedRendererController->GetTopSortingLayerValue() : 0;
    return sortingRenderer ? SortingLayerValue(sortingRenderer->GetSortingLayer()) : 0;
}

int ObjectTappable::GetOrderInLayer() const {
    // The offset is added on top of the controller's highest order: an offset of 5 and a top order
    // of 40 give 45. Without a controller the offset stands alone.
    if (SortsByController())
        return orderOffset + (sortedRendererController ? sortedRendererController->GetTopOrderInLayer() : 0);
    return orderOffset + (sortingRenderer ? sortingRenderer->Order() : 0);
}

void ObjectTappable::HandleOnTouch(const QZRaycastHit& hit) {
    // A second finger is ignored until the first is lifted, so the stored place and time belong to
    // one touch.
    if (touchID) return;
    // Listening lasts only as long as the touch; HandleOnTouchUp removes this binding.
    QZInput::Instance()->OnTouchUp.Bind(this, &ObjectTappable::HandleOnTouchUp);
    hasTriggeredDrag = false;
    touchID = hit.touch->fingerId;
    touchPosition = hit.touch->touchPosition;
    touchTime = Time::PreciseNow();
    if (isEnabled) TouchAction.Raise(hit);
}

void ObjectTappable::HandleOnTouching(const QZRaycastHit& hit) {
    // An empty touchID equals no finger, so movement without a followed touch also ends here.
    if (dragEventTriggerDistance < 0 || hasTriggeredDrag || touchID != hit.touch->fingerId) return;
    // The distance is measured from where the touch began and must exceed the limit. With a limit
    // of 20 and a start at (100, 100), a finger at (112, 116) is exactly 20 away and raises
    // nothing, while (115, 120) is 25 away and does. The flag is set even while disabled, so
    // enabling the prop later in the same touch raises no late drag.
    hasTriggeredDrag = glm::distance(hit.touch->touchPosition, touchPosition) > dragEventTriggerDistance;
    if (hasTriggeredDrag && isEnabled) TouchDragAction.Raise(hit);
}

void ObjectTappable::HandleOnTouchAndRelease(const QZRaycastHit& hit) {
    // An empty touchID is let through, so a release still counts when HandleOnTouchUp has already
    // cleared the finger. touchTime outlives that clearing for the same reason.
    const bool isAnotherFinger = touchID && touchID != hit.touch->fingerId;
    if (isEnabled && !isAnotherFinger && float(Time::PreciseNow() - touchTime) <= releaseTimeLimit)
        TouchAndReleaseAction.Raise(hit);
}

void ObjectTappable::HandleOnTouchUp(Ref<QZTouch> touch) {
    if (touchID != touch->fingerId) return;
    QZInput::Instance()->OnTouchUp.Remove(this, &ObjectTappable::HandleOnTouchUp);
    // The finger is let go even while the prop is disabled; otherwise it would ignore later
    // touches once enabled again.
    touchID.reset();
    if (isEnabled) TouchUpAction.Raise(touch);
}
