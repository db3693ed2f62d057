/*
 * Puts down fake fingers that the mouse and the keys drive, and draws markers for them. Once a
 * frame a simulator works out where its finger is and whether it should be down; SimulatedFinger
 * compares that with the frame before, picks the phase and hands the touch to QZInput. The markers
 * pass reads the simulators through ExistingSingleton, so it draws nothing while none exists.
 */
#include "common/input/TouchSimulators.h"

#include "common/input/QZInput.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Drawing.h"
#include "engine/drawing/Painter.h"
#include "engine/drawing/Screen.h"
#include "engine/ui/UICanvas.h"

namespace {

constexpr float MarkerSeconds = 1.5f;
constexpr float MarkerRadiusPixels = 14;

// A rectangle whose corner radius is half its side is a disc. The dark one goes first, so that 3
// pixels of it stay visible as a rim around the light one.
void DrawMarker(Painter& painter, Vec2 position) {
    for (const auto& [radius, color] : {std::pair{MarkerRadiusPixels, Color::Black().WithAlpha(0.35f)},
                                        std::pair{MarkerRadiusPixels - 3, Color::White().WithAlpha(0.8f)}})
        painter.FillRoundedRect(Rect::Around(position, Vec2(2 * radius)), radius, color);
}

const ScreenPass markers(ScreenPass::DebugOrder - 1, [](Painter& painter) {
    if (const auto mirror = ExistingSingleton<QZDoubleTouchSimulator>(); mirror && mirror->Marker())
        DrawMarker(painter, *mirror->Marker());
    if (const auto keyboard = ExistingSingleton<QZKeyboardTouchSimulator>())
        for (const Vec2& position : keyboard->Markers()) DrawMarker(painter, position);
});

void WarnWithoutCamera(const Component& simulator) {
    if (!Camera::Main())
        Log::Warning("to work with {} you need to have the main camera with the main camera tag",
                     simulator.GetType().Name());
}

} // namespace

void SimulatedFinger::Update(bool shouldBeDown, Vec2 position) {
    const Ref<QZInput> input = QZInput::Instance();
    // The state is stored even when input is disabled below. A key that went down in that time
    // therefore lands no finger later, until it is let go and pressed again.
    const bool wasDown = std::exchange(isDown, shouldBeDown);
    if (isDown && !wasDown) {
        // These stand for a player's fingers, so they cannot reach the game while a real one cannot.
        if (!input->IsInputEnabled()) return;
        touch.Init(fingerId, TouchPhase::Began, position, Vec2(0), Time::Delta(), false, true);
    } else if (Contains(QZInput::Touches(), &touch)) {
        // Reached while QZInput still lists the touch. Once it is off that list, a held key
        // reports nothing more.
        const TouchPhase held = position == touch.touchPosition ? TouchPhase::Stationary : TouchPhase::Moved;
        touch.Report(isDown ? held : TouchPhase::Ended, position);
    } else {
        return;
    }
    // Init passed false for this, so the real answer has to be set before the touch is handed
    // over, on landing as on every later report.
    touch.isOverUI = bool(UI::HitAt(position));
    input->HandleFakeTouch(&touch);
}

void QZDoubleTouchSimulator::Describe(Type<QZDoubleTouchSimulator>& type) {
    type.Base<Component>();
}

std::optional<Vec2> QZDoubleTouchSimulator::Marker() const {
    return Input::IsHeld(Key::Alt) ? std::optional(MirroredPosition()) : std::nullopt;
}

void QZDoubleTouchSimulator::OnFrame() {
    if (Input::WasPressed(Key::Alt)) {
        // The mirror point stays fixed until the next press of Alt. This frame moves no finger.
        startPosition = Input::PointerPosition();
        return WarnWithoutCamera(*this);
    }
    const Touch* mouse = Input::MouseTouch();
    // The finger lands in the frame in which the mouse button goes down, and IsDown then keeps it
    // there. A button that was already held when Alt went down lands none.
    const bool isPressed = mouse && !mouse->IsOver() && (mouse->phase == TouchPhase::Began || secondTouch.IsDown());
    // With Alt pressed at (100, 100) and the mouse now at (120, 90), the finger is at (80, 110).
    secondTouch.Update(Input::IsHeld(Key::Alt) && isPressed, MirroredPosition());
}

void QZKeyboardTouchSimulator::Describe(Type<QZKeyboardTouchSimulator>& type) {
    type.Base<Component>().Optional("speed", &QZKeyboardTouchSimulator::speed);
}

std::vector<Vec2> QZKeyboardTouchSimulator::Markers() const {
    std::vector<Vec2> positions;
    for (const KeyFinger& finger : fingers)
        if (Time::RealNow() < finger.shownUntil) positions.push_back(Screen::Size() / 2.f + finger.offset);
    return positions;
}

void QZKeyboardTouchSimulator::OnCreated() {
    auto& instance = ExistingSingleton<QZKeyboardTouchSimulator>();
    // The first simulator keeps the slot, and a later one removes itself.
    if (instance) return DestroyComponent();
    instance = this;
}

void QZKeyboardTouchSimulator::OnFrame() {
    // Gives -1, 0 or 1; two opposite keys held together cancel out.
    const auto axis = [](Key less, Key more) { return float(Input::IsHeld(more) - Input::IsHeld(less)); };
    const Vec2 middle = Screen::Size() / 2.f;
    for (KeyFinger& finger : fingers) {
        const Vec2 direction(axis(finger.left, finger.right), axis(finger.down, finger.up));
        // WasPressed also catches a key that is already up again, so a very short press still
        // lands.
        const bool isPressed = Input::IsHeld(finger.press) || Input::WasPressed(finger.press);
        if (Input::WasPressed(finger.press)) WarnWithoutCamera(*this);
        if (isPressed || direction != Vec2(0)) finger.shownUntil = Time::RealNow() + MarkerSeconds;
        // The clamp keeps the finger on the screen: at a width of 1920 the offset runs from -960
        // to 960.
        finger.offset = glm::clamp(finger.offset + direction * speed * Time::RealDelta(), -middle, middle);
        finger.touch.Update(isPressed, middle + finger.offset);
    }
}
