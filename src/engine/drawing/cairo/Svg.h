#pragma once

#include "engine/drawing/Bitmap.h"

#include <string_view>

/// Measures and draws SVG elements, given without the enclosing `svg` tag. Safe on any thread.
/// Rectangles are in the elements' own units, with y growing downwards.
namespace Svg {

/// The box round everything that is painted; of no size when nothing is.
Rect Measure(std::string_view elements);

/// The part `view` of the drawing, stretched over a bitmap of the given size. A drawing that a thread draws more
/// than once is measured, and later views leave out the shapes and groups that cannot touch them.
Bitmap Rasterise(std::string_view elements, const Rect& view, int width, int height);

/// The same pixels, going through every element whatever the view.
Bitmap RasteriseAll(std::string_view elements, const Rect& view, int width, int height);

} // namespace Svg
