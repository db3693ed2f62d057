/*
 * Turns what the platform feeds between two frames into the touches, keys, text and wheel that a
 * frame shows. The Feed functions write to the fingers and to `fed`; BeginFrame then moves `fed`
 * to `shown`, forgets the fingers whose end was shown and advances the others by one step. Held
 * keys and the pointer position skip that hand-over and change as soon as they are fed.
 */
#include "engine/input/Input.h"

#include "engine/base/PerRun.h"

#include <bitset>

namespace {

using Keys = std::bitset<64>;

// `shown` is empty until the finger's first frame. `ending` is set when it lifts, but the finger
// stays in the list until a frame has shown that end.
struct Finger {
    std::int64_t source = 0;
    Vec2 landed{0};
    Vec2 latest{0};
    std::optional<TouchPhase> ending;
    std::optional<Touch> shown;
};

/// What happens between two frames.
struct Happenings {
    Keys pressed, released;
    std::string text;
    float wheel = 0;
};

struct State {
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    Keys held;
    Happenings fed, shown;
    bool isMultiTouch = true;
};

PerRun<State> state;

// A source can have a lifted finger still waiting to be shown beside a new one that is down; only
// the latter may move or lift.
Finger* FindDown(std::int64_t source) {
    for (Finger& finger : state->fingers)
        if (finger.source == source && !finger.ending) return &finger;
    return nullptr;
}

// With ids 0 and 2 shown, this gives 1. Fingers not shown yet hold no id.
int FreeId() {
    int id = 0;
    while (std::ranges::any_of(state->fingers, [&](const Finger& f) { return f.shown && f.shown->fingerId == id; }))
        ++id;
    return id;
}

// The first step shows Began where the finger landed, even if it has moved or lifted since, and
// the next one catches up: landed at (10, 10) and now at (14, 10), it gives Began at (10, 10),
// then Moved by (4, 0). An ending takes precedence over Moved and Stationary.
void Advance(Finger& finger) {
    if (!finger.shown) {
        finger.shown = Touch{FreeId(), TouchPhase::Began, finger.landed, {}, finger.source == Input::MouseSource};
        return;
    }
    Touch& touch = *finger.shown;
    touch.delta = finger.latest - touch.position;
    touch.position = finger.latest;
    touch.phase = finger.ending.value_or(touch.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved);
}

} // namespace

namespace Input {

const std::vector<Touch>& Touches() {
    return state->touches;
}

const Touch* FindTouch(int fingerId) {
    const auto found = std::ranges::find(state->touches, fingerId, &Touch::fingerId);
    return found == state->touches.end() ? nullptr : &*found;
}

const Touch* MouseTouch() {
    for (const Finger& finger : state->fingers)
        if (finger.source == MouseSource && finger.shown) return FindTouch(finger.shown->fingerId);
    return nullptr;
}

Vec2 PointerPosition() {
    return state->pointer;
}
float WheelDelta() {
    return state->shown.wheel;
}
bool IsHeld(Key key) {
    return state->held[int(key)];
}
bool WasPressed(Key key) {
    return state->shown.pressed[int(key)];
}
bool WasReleased(Key key) {
    return state->shown.released[int(key)];
}
void Consume(Key key) {
    // Only this frame's events are cleared; IsHeld still answers true while the key is down.
    state->shown.pressed[int(key)] = state->shown.released[int(key)] = false;
}
const std::string& TypedText() {
    return state->shown.text;
}
bool IsMultiTouchEnabled() {
    return state->isMultiTouch;
}
void SetMultiTouchEnabled(bool enabled) {
    state->isMultiTouch = enabled;
}

void FeedTouchDown(std::int64_t source, Vec2 position) {
    // Lifting first keeps at most one finger down for each source, even when a release was never
    // fed.
    FeedTouchUp(source);
    const bool isAnotherDown = std::ranges::any_of(state->fingers, [](const Finger& f) { return !f.ending; });
    // A finger refused here is not stored, so its later moves and its release find nothing and do
    // nothing.
    if (state->isMultiTouch || !isAnotherDown) state->fingers.push_back({source, position, position, {}, {}});
}

void FeedTouchMove(std::int64_t source, Vec2 position) {
    if (Finger* finger = FindDown(source)) finger->latest = position;
}

void FeedTouchUp(std::int64_t source) {
    if (Finger* finger = FindDown(source)) finger->ending = TouchPhase::Ended;
}

void FeedPointer(Vec2 position) {
    state->pointer = position;
}
void FeedWheel(float delta) {
    state->fed.wheel += delta;
}

// A tap between two frames sets both bits, so the frame shows a press and a release though the key
// is no longer held.
void FeedKey(Key key, bool isDown) {
    state->held[int(key)] = isDown;
    (isDown ? state->fed.pressed : state->fed.released)[int(key)] = true;
}

void FeedText(std::string_view text) {
    state->fed.text += text;
}

void CancelAllTouches() {
    // Nobody has seen these begin, so they go without a Canceled.
    std::erase_if(state->fingers, [](const Finger& finger) { return !finger.shown; });
    for (Finger& finger : state->fingers) finger.ending = finger.ending.value_or(TouchPhase::Canceled);
    state->fed.released |= std::exchange(state->held, {});
}

void BeginFrame() {
    state->shown = std::exchange(state->fed, {});
    // Before the advance, so that an end is shown for exactly one frame and its id is free for a
    // finger that begins in this one.
    std::erase_if(state->fingers, [](const Finger& finger) { return finger.shown && finger.shown->IsOver(); });
    state->touches.clear();
    for (Finger& finger : state->fingers) {
        Advance(finger);
        state->touches.push_back(*finger.shown);
    }
}

} // namespace Input
