#pragma once

#include "engine/drawing/Bitmap.h"

class Object;

/// Turns the run's cameras and screen passes into frames.
namespace Drawing {

/// Gives the run the painter of its window. Without one, nothing is drawn or rasterised except for captures.
void SetWindowPainter(std::shared_ptr<Painter> painter);
Painter& GetPainter();

/// Draws the present state on the window. It never waits for a large picture.
void DrawFrame();
/// The present state at the size of the screen, with every picture in place.
Bitmap Screenshot();

/// Starts rasterising what the loaded scenes show or may soon show, what the cameras see first, and lets go of the
/// pictures that nothing shows any more where they would not fit beside those. For the time behind the loading cover.
void Warm();
/// The same for what lies under that object alone, such as a cover that comes over scenes whose pictures are ready.
void Warm(const Object& under);
/// Whether what the cameras see is made, and everything else has at least a stand-in; always so without a window.
/// The rest is made after, while the game goes on.
bool IsWarm();

} // namespace Drawing

/// Define one at file scope to draw in screen pixels after the cameras. A greater order draws later.
struct ScreenPass {
    static constexpr int InterfaceOrder = 0;
    static constexpr int DebugOrder = 1000;

    ScreenPass(int order, void (*draw)(Painter&));
};
