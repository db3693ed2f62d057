#pragma once

#include "engine/base/Math.h"

namespace HSBColorModel {

/// Alpha runs to 255, hue to 360, the others to 1; a brightness of 0.5 gives the pure hue. Throws outside those.
Color FromAhsb(int alpha, float hue, float saturation, float brightness);

} // namespace HSBColorModel
