#pragma once

#include "engine/base/Math.h"
#include "engine/data/Enum.h"

NAMED_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);
/// Escape is the back key.
NAMED_ENUM(Key, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Shift, Control, Alt,
           Backquote, MouseRight, MouseMiddle, RightAlt, A, D, F, G, H, Q, R, S, T, W);

/// One finger in one frame. Positions are pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
    bool isMouse = false;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The frame's touches and keys. The mouse with its left button down is a finger like any other.
namespace Input {

/// The `source` under which the mouse is fed.
inline constexpr std::int64_t MouseSource = -1;

/// Every finger that is down or has just lifted, in the order in which they landed.
/// A finger's id is the lowest that was free when it landed.
const std::vector<Touch>& Touches();
const Touch* FindTouch(int fingerId);
/// The finger that the mouse is in this frame, if any.
const Touch* MouseTouch();
/// Where the mouse is, pressed or not.
Vec2 PointerPosition();
float WheelDelta();

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// Makes the rest of this frame see no press of the key.
void Consume(Key key);
/// What was typed for this frame, in UTF-8.
const std::string& TypedText();

/// While off, only the first finger counts.
bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

// Fed by the platform, the driver and tests; it shows in the next frame. `source` is the feeder's own name for a
// finger. A press and a release between two frames still give Began, then Ended.
void FeedTouchDown(std::int64_t source, Vec2 position);
void FeedTouchMove(std::int64_t source, Vec2 position);
void FeedTouchUp(std::int64_t source);
void FeedPointer(Vec2 position);
void FeedWheel(float delta);
void FeedKey(Key key, bool isDown);
void FeedText(std::string_view text);
/// Ends every touch as Canceled and lets go of the keys.
void CancelAllTouches();

void BeginFrame();

} // namespace Input
