/*
 * Holds the size of the drawing area for the run and raises an event when it changes.
 */
#include "engine/drawing/Screen.h"

#include "engine/base/PerRun.h"

namespace {

struct State {
    Vec2 size{1280.f, 720.f};
    Event<> resized;
};

PerRun<State> state;

} // namespace

Vec2 Screen::Size() {
    return state->size;
}
float Screen::Width() {
    return state->size.x;
}
float Screen::Height() {
    return state->size.y;
}

void Screen::SetSize(Vec2 pixels) {
    // Neither side falls below 1, so 0 by 720 becomes 1 by 720.
    pixels = glm::max(pixels, 1.f);
    // The size is stored before the event is raised, so handlers already read the new one.
    if (std::exchange(state->size, pixels) != pixels) state->resized.Raise();
}

Event<>& Screen::OnResized() {
    return state->resized;
}
