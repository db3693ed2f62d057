/*
 * Opens the SDL window and drives the engine from it in real time. Run sleeps until a step is due,
 * hands the waiting events on, then runs the steps that the pacer finds owed and draws on the last
 * of them. Losing focus or being minimised leads into Idle, which pauses the engine and waits on
 * events until the window is active again or a quit is requested. The renderer shares ownership of
 * the window, and the window's deleter shuts SDL down, so SDL stays up as long as anything holds
 * the renderer.
 */
#include "platform/window/Window.h"

#include "engine/Engine.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/Screen.h"
#include "engine/timing/Time.h"
#include "platform/window/SdlInput.h"
#include "platform/window/SdlPainter.h"
#include "platform/window/StepPacer.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr int MinWidth = 320;
constexpr int MinHeight = 240;
/// A signal does not wake the wait for events, so an idle window looks for one this often.
constexpr int IdleWaitMilliseconds = 250;

double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::shared_ptr<SDL_Window> Open(const Window::Options& options) {
    // Touches arrive as finger events, so SDL must not also report each one as a made-up mouse
    // event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The window's class under X11 and its app id under Wayland are read from the environment as it opens.
    setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str(), 1);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str(), 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open a window: {}", SDL_GetError());
    // Left without a display, SDL falls back on a window that nobody can see.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_Quit();
        Fail("cannot open a window: there is no display");
    }

    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (options.isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, flags);
    if (!window) {
        // Copied before SDL_Quit, which may clear the message that SDL_GetError points to.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        Fail("cannot open a window: {}", reason);
    }
    // The minimum never exceeds the size asked for: a 200 by 600 window gets 200 by 240, not 320
    // by 240.
    SDL_SetWindowMinimumSize(window, std::min(MinWidth, options.width), std::min(MinHeight, options.height));
    return {window, [](SDL_Window* unused) {
                SDL_DestroyWindow(unused);
                SDL_Quit();
            }};
}

std::shared_ptr<SDL_Renderer> CreateRenderer(const std::shared_ptr<SDL_Window>& window) {
    SDL_Renderer* renderer = SdlPainter::CreateRenderer(window.get(), SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) Fail("cannot draw in the window: {}", SDL_GetError());
    return {renderer, [window](SDL_Renderer* unused) { SDL_DestroyRenderer(unused); }};
}

} // namespace

Window::Window(Engine& engine, const Options& options)
    : engine(engine), window(Open(options)), painter(std::make_shared<SdlPainter>(CreateRenderer(window))) {
    SDL_ShowWindow(window.get());
    Drawing::SetWindowPainter(painter);
    ReadSize();
}

Window::~Window() {
    // Bitmaps can keep the renderer, and so the window, alive past this point, so it is hidden at
    // once rather than left on screen.
    SDL_HideWindow(window.get());
}

void Window::Run() {
    StepPacer pacer(NowSeconds());
    while (true) {
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsToWait(NowSeconds())));
        HandleEvents();
        if (IsIdle()) Idle();
        if (engine.IsQuitRequested()) return;
        // Time spent in Idle counts as owed here. With ten steps owed, six run and the time of the
        // other four is skipped.
        const StepPacer::Due due = pacer.Take(NowSeconds());
        Time::SkipRealTime(due.skippedSeconds);
        RunSteps(due.steps);
    }
}

// Only the last step draws: a count of 3 makes two plain steps and a drawn one.
void Window::RunSteps(int count) {
    for (int step = 1; step < count; ++step) engine.Step();
    engine.Step([this] { Draw(); });
}

void Window::Idle() {
    engine.SetFocus(false);
    // One more frame, in which the fingers let go of what they hold.
    RunSteps(1);
    engine.SetPaused(true);
    while (IsIdle() && !engine.IsQuitRequested()) {
        // With no event to fill in, SDL leaves what woke it in the queue for HandleEvents.
        SDL_WaitEventTimeout(nullptr, IdleWaitMilliseconds);
        HandleEvents();
        // While minimised the request stays set, and is met once the window is restored.
        if (needsRepaint && !isMinimised) Guard(nullptr, [this] { Draw(); });
    }
    if (engine.IsQuitRequested()) return;
    engine.SetPaused(false);
    engine.SetFocus(true);
}

void Window::Draw() {
    needsRepaint = false;
    Drawing::DrawFrame();
    painter->Present();
}

void Window::ReadSize() {
    painter->FollowWindowSize();
    Screen::SetSize(painter->Size());
}

void Window::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

// While idle, only releases still reach the input, so that a button or finger lifted then is not
// left held down.
void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Engine::RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        HandleWindowEvent(event.window.event);
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
        if (!event.key.repeat) ToggleFullScreen();
    } else if (!IsIdle() || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP) {
        glm::ivec2 points(1);
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        FeedInput(event, points, painter->Size());
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: isMinimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: isMinimised = false; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_EXPOSED:
        ReadSize();
        needsRepaint = true;
        break;
    default: break;
    }
}

void Window::ToggleFullScreen() {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains this bit, so the test holds for it too.
    const bool isFullScreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window.get(), isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}
