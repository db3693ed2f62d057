/*
 * Sorts SDL events by type and passes them to Input, with positions in pixels counted from the
 * bottom left. The left mouse button acts as a touch under Input::MouseSource, beside real fingers
 * under their own ids, while the right and middle buttons are fed as keys. Typed text comes
 * separately from the keys, so one press can lead to both.
 */
#include "platform/window/SdlInput.h"

#include "engine/input/Input.h"

#include <SDL.h>

namespace {

// Matched by the key's symbol in the current layout, not by its place on the keyboard. Several
// symbols may share a Key, as the two Enter keys do.
constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_a, Key::A},
    {SDLK_d, Key::D},
    {SDLK_f, Key::F},
    {SDLK_g, Key::G},
    {SDLK_h, Key::H},
    {SDLK_q, Key::Q},
    {SDLK_r, Key::R},
    {SDLK_s, Key::S},
    {SDLK_t, Key::T},
    {SDLK_w, Key::W},
    {SDLK_BACKQUOTE, Key::Backquote},
};

// For all other keys, FeedKey drops the repeated presses that arrive while a key is held.
bool RepeatsWhileHeld(Key key) {
    return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
}

void FeedKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : Keys)
        if (code == event.keysym.sym && (!event.repeat || RepeatsWhileHeld(key)))
            Input::FeedKey(key, event.type == SDL_KEYDOWN);
}

void FeedMouseButton(const SDL_MouseButtonEvent& event, Vec2 position) {
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    Input::FeedPointer(position);
    if (event.button == SDL_BUTTON_RIGHT) Input::FeedKey(Key::MouseRight, isDown);
    if (event.button == SDL_BUTTON_MIDDLE) Input::FeedKey(Key::MouseMiddle, isDown);
    if (event.button != SDL_BUTTON_LEFT) return;
    if (isDown) return Input::FeedTouchDown(Input::MouseSource, position);
    // The touch is moved to the place of release first, because FeedTouchUp takes no position.
    Input::FeedTouchMove(Input::MouseSource, position);
    Input::FeedTouchUp(Input::MouseSource);
}

void FeedFinger(const SDL_TouchFingerEvent& event, Vec2 windowPixels) {
    // A touchpad reports fingers too, but they are nowhere on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
    // SDL gives fingers as fractions of the window from its top left: (0.25, 0.25) in 800 by 600
    // pixels becomes (200, 450).
    const Vec2 position = Vec2(event.x, 1.f - event.y) * windowPixels;
    if (event.type == SDL_FINGERDOWN) return Input::FeedTouchDown(event.fingerId, position);
    Input::FeedTouchMove(event.fingerId, position);
    if (event.type == SDL_FINGERUP) Input::FeedTouchUp(event.fingerId);
}

} // namespace

void FeedInput(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels) {
    // The mouse comes in points from the top left. With 800 by 600 points, 1600 by 1200 pixels and
    // the mouse at (100, 150), flipping gives (100, 450) and scaling (200, 900). Neither side of
    // windowPoints may be 0.
    const auto toScreen = [&](int x, int y) {
        return Vec2(x, windowPoints.y - static_cast<float>(y)) * windowPixels / windowPoints;
    };
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: FeedFinger(event.tfinger, windowPixels); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: FeedMouseButton(event.button, toScreen(event.button.x, event.button.y)); break;
    case SDL_MOUSEMOTION:
        Input::FeedPointer(toScreen(event.motion.x, event.motion.y));
        Input::FeedTouchMove(Input::MouseSource, toScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key); break;
    case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
    default: break;
    }
}
