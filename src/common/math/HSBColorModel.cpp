/*
 * Turns a hue, saturation and brightness into red, green and blue by finding the highest, lowest
 * and middle channel and dealing them out by the sixth of the circle the hue is in.
 */
#include "common/math/HSBColorModel.h"

#include "engine/base/Failure.h"

namespace {

void CheckRange(std::string_view name, float value, float max) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    if (!(value >= 0 && value <= max)) Fail("{} is {}: Value must be within a range of 0 - {}.", name, value, max);
}

/// Cut to a whole byte.
float Channel(float value) {
    return std::floor(value * 255) / 255;
}

} // namespace

Color HSBColorModel::FromAhsb(int alpha, float hue, float saturation, float brightness) {
    CheckRange("alpha", float(alpha), 255);
    CheckRange("hue", hue, 360);
    CheckRange("saturation", saturation, 1);
    CheckRange("brightness", brightness, 1);

    // Saturation 1 and brightness 0.5 give a spread of 0.5, so high is 1 and low is 0.
    const float spread = saturation * std::min(brightness, 1 - brightness);
    const float high = brightness + spread, low = brightness - spread;
    const int sextant = int(hue / 60);
    // The middle channel climbs in even sextants and falls in odd ones. Hue 90 is sextant 1 with a
    // rise of 0.5; hue 360 is sextant 6 with a rise of 0 and takes the default, like hue 0.
    const float rise = hue / 60 - float(sextant);
    const float h = Channel(high), l = Channel(low);
    const float m = Channel(low + (sextant % 2 == 0 ? rise : 1 - rise) * (high - low));
    const float a = float(alpha) / 255;
    switch (sextant) {
    case 1: return {m, h, l, a};
    case 2: return {l, h, m, a};
    case 3: return {l, m, h, a};
    case 4: return {m, l, h, a};
    case 5: return {h, l, m, a};
    default: return {h, m, l, a};
    }
}
