#pragma once

#include "engine/data/Enum.h"

NAMED_ENUM(QZTweenEaseType, LinearNone, LinearEaseIn, LinearEaseOut, LinearEaseInOut, BounceIn, BounceOut, BounceInOut,
           BackIn, BackOut, BackInOut, CircularIn, CircularOut, CircularInOut, CubicIn, CubicOut, CubicInOut, ElasticIn,
           ElasticOut, ElasticInOut, ExpoIn, ExpoOut, ExpoInOut, QuadIn, QuadOut, QuadInOut, QuartIn, QuartOut,
           QuartInOut, QuintIn, QuintOut, QuintInOut, SineIn, SineOut, SineInOut, StrongIn, StrongOut, StrongInOut);

namespace QZTweenEasing {

/// The curve's value at `time`, on its way from `start` by `change`. 0 for a type that is none.
float GetEasingFactor(QZTweenEaseType easeType, float time, float start, float change, float duration);

} // namespace QZTweenEasing
