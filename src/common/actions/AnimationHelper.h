#pragma once

#include "engine/animation/ClipPlayer.h"

/// Operations on all the clips of a player. Times are seconds; a percentage runs from 0 to 1.
namespace QZCommon::AnimationHelper {

void SetPlaySpeed(Ref<ClipPlayer> animation, float speed);
/// Only for the clip of that name or, with `invert`, for all others.
void SetPlaySpeed(Ref<ClipPlayer> animation, float speed, std::string_view clipName, bool invert = false);

// These show that pose and stop.
void SetToTime(Ref<ClipPlayer> animation, float time);
void SetToPercentage(Ref<ClipPlayer> animation, float percentage);
void SetToEnd(Ref<ClipPlayer> animation);

void SetToTimeAndPlay(Ref<ClipPlayer> animation, float time);
void SetToPercentageAndPlay(Ref<ClipPlayer> animation, float percentage, float speed = 1);

} // namespace QZCommon::AnimationHelper
