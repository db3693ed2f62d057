#pragma once

#include "engine/base/Math.h"

union SDL_Event;

/// Hands a touch, mouse, key or text event to the engine's input. On a high-density screen a window has more pixels
/// than the points in which the mouse is reported.
void FeedInput(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels);
