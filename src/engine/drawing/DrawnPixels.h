#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <vector>

class Object;
class Picture;
class Renderer;

/// The middles of the pixels that the shown pictures on `under` and below it cover, in the world, drawn
/// `pixelsPerUnit` to a world unit, with the world clips applied: what a box round them cannot tell, such as whether a
/// turned body touches what it lies on. `counts` may leave renderers out; only pictures are counted.
std::vector<Vec2> DrawnPixels(const Object& under, float pixelsPerUnit,
                              const std::function<bool(const Renderer&)>& counts = {});

/// The corners of the tightest convex outline round what the picture draws, in its own space: what it rests on
/// however it is turned, which the corners of its box would overstate. Worked out once for each picture.
const std::vector<Vec2>& ConvexOutline(const Picture& picture);

/// The corners of the convex outlines of the shown pictures on `under` and below it, each placed as it is drawn, in
/// the space of `space` (the world when null). `counts` may leave renderers out.
std::vector<Vec2> DrawnOutlines(const Object& under, const Object* space = nullptr,
                                const std::function<bool(const Renderer&)>& counts = {});

/// Whether what the renderer draws covers that point of the world, by its picture's pixels rather than its box: a
/// chair's back with a gap in it covers nothing in the gap. A renderer that is no picture covers its box.
bool Covers(const Renderer& renderer, Vec2 point);
