#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

/// The pixels that the run draws on: the window's, or those that the driver pretends to have.
namespace Screen {

/// 1280 by 720 until it is set.
Vec2 Size();
float Width();
float Height();
void SetSize(Vec2 pixels);
Event<>& OnResized();

} // namespace Screen
