/*
 * Drives the game by feeding it touches and keys and then running a frame, so that an input has
 * been played through when the call returns. Execute splits a line into words, picks the method by
 * command word and number of arguments, and turns a thrown exception into an answer. Positions
 * come in from the top left and are flipped before they reach Input.
 */
#include "app/Driver.h"

#include "app/Launch.h"
#include "app/Look.h"
#include "engine/drawing/Bitmap.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/Screen.h"
#include "engine/input/Input.h"

namespace {

// Keeps the frame count in Wait within what llround can return.
constexpr double LongestWaitSeconds = 1e6;

Vec2 FromBottomLeft(Vec2 pixel) {
    return {pixel.x, Screen::Height() - pixel.y};
}

double Number(const std::string& word) {
    const auto number = ParseNumber(word);
    if (!number || std::abs(*number) > 1e9) Fail("'{}' is no number", word);
    return *number;
}

int Finger(const std::string& word) {
    const int finger = ParseInt(word).value_or(-1);
    if (finger < 0) Fail("'{}' is no finger", word);
    return finger;
}

} // namespace

// The engine is built from the options as given, which is possible because ToRunOptions reads
// neither area nor location. Screen size and services are in place before beforeLaunch runs, and
// that comes before Launch loads a scene.
Driver::Driver(const GameOptions& given, const std::function<void()>& beforeLaunch) : engine(given.ToRunOptions()) {
    const GameOptions options = ResolveDestination(given);
    Screen::SetSize(Vec2(options.width, options.height));
    InstallSimulatedServices(options.ToPlatformOptions());
    if (beforeLaunch) beforeLaunch();
    Launch(engine, options);
}

Driver::~Driver() {
    Quit();
}

// Does nothing once the game has quit, so the input methods may still be called then.
void Driver::Step() {
    if (HasQuit()) return;
    engine.Step();
    if (engine.IsQuitRequested()) Quit();
}

void Driver::Wait(double seconds) {
    if (seconds < 0 || seconds > LongestWaitSeconds) Fail("cannot wait {} seconds", seconds);
    // Rounds to whole frames: at 60 frames a second, 0.51 seconds is 30.6 and runs 31. Less than
    // half a frame runs none.
    for (auto frames = std::llround(seconds * Time::FramesPerSecond); frames > 0 && !HasQuit(); --frames) Step();
}

void Driver::Down(int finger, Vec2 at) {
    Input::FeedTouchDown(finger, FromBottomLeft(at));
    Step();
}

void Driver::Move(int finger, Vec2 at) {
    Input::FeedTouchMove(finger, FromBottomLeft(at));
    Step();
}

void Driver::Up(int finger) {
    Input::FeedTouchUp(finger);
    Step();
}

void Driver::PressEscape() {
    Input::FeedKey(Key::Escape, true);
    // Press and release are both fed before the one frame runs.
    Input::FeedKey(Key::Escape, false);
    Step();
}

void Driver::SetFocus(bool focused) {
    // In the order in which a window tells them.
    if (focused) engine.SetPaused(false);
    engine.SetFocus(focused);
    if (!focused) engine.SetPaused(true);
    Step();
}

void Driver::Shot(const std::string& pngFile) {
    if (!Drawing::Screenshot().SavePng(pngFile)) Fail("{}: cannot be written", pngFile);
}

Data Driver::Look() {
    return DescribeGame();
}

Data Driver::Execute(std::string_view line) {
    auto words = Split(Trim(line), ' ');
    // Repeated spaces leave empty words, which would upset the argument counts. The shot command
    // goes back to the untouched line instead, as a file name may hold spaces.
    std::erase(words, "");
    const auto is = [&](std::string_view command, size_t arguments) {
        return words.size() == arguments + 1 && words[0] == command;
    };
    // A lambda, so that words 2 and 3 are read only after the count has been checked.
    const auto pixel = [&] { return Vec2(Number(words[2]), Number(words[3])); };

    try {
        // Answers with the description itself, without an "ok" entry.
        if (is("look", 0)) return Look();
        if (is("wait", 1))
            Wait(Number(words[1]));
        else if (is("down", 3))
            Down(Finger(words[1]), pixel());
        else if (is("move", 3))
            Move(Finger(words[1]), pixel());
        else if (is("up", 1))
            Up(Finger(words[1]));
        else if (is("key", 1) && words[1] == "escape")
            PressEscape();
        else if (is("focus", 1) && (words[1] == "on" || words[1] == "off"))
            SetFocus(words[1] == "on");
        else if (words.size() > 1 && words[0] == "shot")
            Shot(std::string(Trim(Trim(line).substr(words[0].size()))));
        else if (is("quit", 0))
            Quit();
        else
            Fail("unknown command '{}'", Trim(line));
    } catch (const std::exception& failure) {
        return Data::Map({{"ok", false}, {"error", failure.what()}});
    }
    return Data::Map({{"ok", true}});
}
