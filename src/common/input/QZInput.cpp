/*
 * Turns the engine's finger reports and synthetic fingers into touches that live from OnTouchDown
 * to OnTouchUp. Each frame, Poll matches a report to a live touch by finger id, or takes a record
 * from the pool for a new one. A forced end is queued and carried out by FinishEnding once no
 * event is being raised, so handlers may turn input off safely in the middle of an event.
 */
#include "common/input/QZInput.h"

#include "common/input/TouchSimulators.h"
#include "engine/data/Settings.h"
#include "engine/device/Device.h"
#include "engine/ui/UICanvas.h"

void QZInput::Describe(Type<QZInput>& type) {
    type.Base<Component>();
}

Ref<QZTouch> QZInput::GetTouch(int fingerId) {
    for (const Ref<QZTouch>& touch : Touches())
        if (touch && touch->fingerId == fingerId) return touch;
    return nullptr;
}

void QZInput::OnCreated() {
    for (QZTouch& record : records) touchPool.emplace_back(&record);
    touchList.reserve(maximumTouchesCount);
    if (Device::IsDesktop() && Settings::Get("input.touchSimulators").AsBool()) {
        Self()->Add<QZDoubleTouchSimulator>();
        Self()->Add<QZKeyboardTouchSimulator>();
    }
}

void QZInput::OnFrame() {
    // The owner of a synthetic finger may have gone without lifting it.
    std::erase(touchList, nullptr);
    if (enableInput) UpdateInputInfo();
}

void QZInput::UpdateInputInfo() {
    const bool wasEnabled = enableInput;
    for (const Touch& report : Input::Touches()) {
        // A handler of an earlier finger may have turned input off, and the remaining reports must
        // then start nothing. A direct call made while input was already off reads them all.
        if (wasEnabled && !enableInput) return;
        Poll(report);
        FinishEnding();
    }
}

void QZInput::Poll(const Touch& report) {
    const int fingerId = report.isMouse ? mouseFingerId : report.fingerId;
    const bool isOverUI = UI::IsUnderFinger(report.fingerId);
    Ref<QZTouch> touch = GetTouch(fingerId);

    if (report.phase == TouchPhase::Began) {
        // Synthetic fingers count towards the limit too. With fewer than 16 touches listed, at
        // least one of the 16 records is in the pool, so back is valid. A refused finger has no
        // touch, so its later reports are ignored.
        if (touch || Count(touchList) >= maximumTouchesCount) return;
        touch = touchPool.back();
        touchPool.pop_back();
        touch->Init(fingerId, TouchPhase::Began, report.position, Vec2(0), Time::Delta(), isOverUI, false);
        touchList.push_back(touch);
        Dispatch(OnTouchDown, touch);
    } else if (touch) {
        touch->Report(report.phase, report.position);
        touch->isOverUI = isOverUI;
        Dispatch(report.IsOver() ? OnTouchUp : OnTouching, touch);
        if (report.IsOver()) RemoveTouch(touch);
    }
}

void QZInput::HandleFakeTouch(Ref<QZTouch> touch) {
    const bool isLive = Contains(touchList, touch);
    if (touch->touchPhase == TouchPhase::Began) {
        if (isLive || Count(touchList) >= maximumTouchesCount) return;
        // The caller may use one record for several touches, so the receiver of an earlier landing
        // must not carry over.
        touch->raycastReceiver = nullptr;
        touchList.push_back(touch);
        Dispatch(OnTouchDown, touch);
    } else if (!touch->IsOver()) {
        Dispatch(OnTouching, touch);
    } else if (isLive) {
        Dispatch(OnTouchUp, touch);
        RemoveFirst(touchList, touch);
        RemoveFirst(touchesToEnd, touch);
    }
    FinishEnding();
}

void QZInput::Dispatch(const Event<Ref<QZTouch>>& event, Ref<QZTouch> touch) {
    // A count rather than a flag, because a handler may report a synthetic finger and so nest one
    // event in another.
    ++eventsUnderWay;
    event.Raise(touch);
    --eventsUnderWay;
}

void QZInput::RemoveTouch(Ref<QZTouch> touch) {
    RemoveFirst(touchList, touch);
    // A touch that lifts normally while its forced end is waiting must not get a second OnTouchUp.
    RemoveFirst(touchesToEnd, touch);
    if (!touch) return;
    touch->Reset();
    // Synthetic records belong to their callers, so only this object's own go back to the pool.
    if (std::ranges::any_of(records, [&](const QZTouch& record) { return &record == touch.Get(); }))
        touchPool.push_back(touch);
}

void QZInput::DisableInput() {
    enableInput = false;
    EndAllTouches();
}

void QZInput::EndAllTouches() {
    // A copy, because touchList shrinks while the touches are ended.
    touchesToEnd = touchList;
    FinishEnding();
}

void QZInput::FinishEnding() {
    while (eventsUnderWay == 0 && !touchesToEnd.empty()) {
        const Ref<QZTouch> touch = touchesToEnd.front();
        if (touch) Dispatch(OnTouchUp, touch);
        RemoveTouch(touch);
    }
}
