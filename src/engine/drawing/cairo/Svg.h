#pragma once

#include "engine/drawing/Bitmap.h"

#include <string_view>

/// Measures and draws SVG elements, given without the enclosing `svg` tag. Safe on any thread.
/// Rectangles are in the elements' own units, with y growing downwards.
namespace Svg {

/// The box round everything that is painted; of no size when nothing is.
Rect Measure(std::string_view elements);

/// The part `view` of the drawing, stretched over a bitmap of the given size, with its opacities folded. A drawing
/// that is drawn more than once is measured, once for every thread, and later views leave out the shapes and groups
/// that cannot touch them.
Bitmap Rasterise(std::string_view elements, const Rect& view, int width, int height);

/// The same, going through every element as it is written whatever the view: the pixels of Rasterise for the
/// elements with their opacities folded.
Bitmap RasteriseAll(std::string_view elements, const Rect& view, int width, int height);

/// The same elements with the opacity of each that paints once, with a fill or a stroke, folded into the opacity of
/// that paint, and that of a group round one such alone into it too. The library draws an element with an opacity
/// through a scratch surface of the whole bitmap, and a paint's opacity without one; the pixels are the same but for
/// the rounding of eight-bit channels. A translucent group of shapes painted alike, in a colour and in all but their
/// geometry, is drawn as one path of their outlines first, which paints their union, so that its opacity folds too.
/// Whatever may paint otherwise keeps its opacity.
std::string FoldOpacity(std::string_view elements);

/// Whether the view of the drawing is all one colour that is not clear, as a veil is, looked at small. Each drawing is
/// looked at once in a view, however many ask: the answer does not change.
bool IsOneColour(std::string_view elements, const Rect& view);

} // namespace Svg
