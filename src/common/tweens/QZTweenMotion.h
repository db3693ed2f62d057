#pragma once

#include "common/tweens/QZTweenMotionParams.h"

/// Plays one motion on an object, a step in each frame. It ends in the frame after the one that wrote the end value.
Routine QZTweenMotion(Ref<Object> object, QZTweenMotionParams motion);
