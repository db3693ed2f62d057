/*
 * Turns touches into pointer and drag calls on components. Once per frame the interface step
 * forgets the previous hit answers and routes each touch. A beginning touch picks its receivers,
 * which stay the same in `presses` until the touch is over, wherever the finger goes.
 * IsUnderFinger shares the hit answers, so game code and handlers agree within a frame.
 */
#include "engine/ui/UIPointer.h"

#include "engine/debug/DebugPanel.h"
#include "engine/input/Input.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIGraphics.h"

namespace {

constexpr float DragThresholdPixels = 10;

// The two objects may differ, as with a button inside a scroll area; either may be null.
struct Press {
    Vec2 position{0};
    Ref<Object> pressed, dragged;
    bool isDragging = false;
};

struct Pointers {
    std::map<int, Press> presses;
    /// Decided before any handler runs, which may hide what was touched.
    std::map<int, bool> isOnInterface;
    bool isEnabled = true;
};

PerRun<Pointers> pointers;

// Climbs from the graphic through its parents and returns the object, not the handler. Disabled
// handlers are passed over, so the search goes on above them.
template <class Handler> Ref<Object> Receiver(Ref<UIGraphic> graphic) {
    for (Ref<Object> object = graphic ? graphic->Self() : nullptr; object; object = object->Parent())
        for (const Ref<Handler>& handler : object->GetAll<Handler>())
            if (handler.template Cast<Component>()->IsEnabled()) return object;
    return {};
}

template <class Handler>
void Tell(Ref<Object> object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (const Ref<Handler>& handler : object->GetAll<Handler>())
        if (handler.template Cast<Component>()->IsEnabled()) Guard(handler, [&] { ((*handler).*hook)(event); });
}

void Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        const Ref<UIGraphic> hit = pointers->isEnabled ? UI::HitAt(touch.position) : nullptr;
        pointers->isOnInterface[touch.fingerId] = bool(hit);
        if (hit)
            pointers->presses[touch.fingerId] = {touch.position, Receiver<IPointerHandler>(hit),
                                                 Receiver<IDragHandler>(hit)};
    }
    const auto found = pointers->presses.find(touch.fingerId);
    if (found == pointers->presses.end()) return;
    Press& press = found->second;
    const PointerEvent event{touch.fingerId, touch.position, touch.delta, press.position};

    if (touch.phase == TouchPhase::Began) Tell(press.pressed, &IPointerHandler::OnPointerDown, event);
    if (press.dragged && !press.isDragging && glm::distance(touch.position, press.position) > DragThresholdPixels) {
        press.isDragging = true;
        // The pressed object loses the finger here. Emptying the reference keeps it from getting a
        // second OnPointerUp or a click at the end.
        if (press.pressed != press.dragged)
            Tell(std::exchange(press.pressed, {}), &IPointerHandler::OnPointerUp, event);
        Tell(press.dragged, &IDragHandler::OnDragBegan, event);
    }
    if (press.isDragging && touch.delta != Vec2(0)) Tell(press.dragged, &IDragHandler::OnDragged, event);
    if (!touch.IsOver()) return;

    // Settled before OnPointerUp runs, since that handler may hide or move what lies under the
    // finger. A touch that is over without having Ended gets the up call but no click.
    const bool isClick = touch.phase == TouchPhase::Ended && pointers->isEnabled && !press.isDragging &&
                         Receiver<IPointerHandler>(UI::HitAt(touch.position)) == press.pressed;
    Tell(press.pressed, &IPointerHandler::OnPointerUp, event);
    if (isClick) Tell(press.pressed, &IPointerHandler::OnPointerClick, event);
    if (press.isDragging) Tell(press.dragged, &IDragHandler::OnDragEnded, event);
    pointers->presses.erase(found);
}

const FrameStep pointerStep(FramePhase::Interface, [] {
    pointers->isOnInterface.clear();
    for (const Touch& touch : Input::Touches()) Route(touch);
});

} // namespace

bool UI::IsUnderFinger(int fingerId) {
    const Touch* touch = Input::FindTouch(fingerId);
    if (touch && DebugPanel::AnyCovers(touch->position)) return true;
    if (!touch || !pointers->isEnabled) return false;
    // A caller may ask before a touch has an answer in this frame; the first question then does
    // the hit test, and later ones reuse it.
    const auto [entry, isNew] = pointers->isOnInterface.try_emplace(fingerId);
    if (isNew) entry->second = bool(HitAt(touch->position));
    return entry->second;
}

bool UI::IsInputEnabled() {
    return pointers->isEnabled;
}

// Switching off stops new presses and clicks, but presses already under way still get their drag
// and up calls.
void UI::SetInputEnabled(bool enabled) {
    pointers->isEnabled = enabled;
}
