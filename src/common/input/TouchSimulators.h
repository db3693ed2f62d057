#pragma once

#include "common/input/QZTouch.h"
#include "engine/Prelude.h"

/// A finger that a key or a button puts down.
class SimulatedFinger {
public:
    explicit SimulatedFinger(int fingerId) : fingerId(fingerId) {}

    /// Once a frame: lands, moves or lifts the finger to suit.
    void Update(bool shouldBeDown, Vec2 position);
    bool IsDown() const { return isDown; }
    int FingerId() const { return fingerId; }

private:
    int fingerId;
    bool isDown = false;
    QZTouch touch;
};

/// A second finger for the mouse: while left Alt is held, it mirrors the mouse through the point where Alt went down.
class QZDoubleTouchSimulator : public Component {
public:
    static void Describe(Type<QZDoubleTouchSimulator>& type);

    /// Where the second finger is or would land, while Alt is held.
    std::optional<Vec2> Marker() const;

    void OnCreated() override { ExistingSingleton<QZDoubleTouchSimulator>() = this; }
    void OnFrame() override;

private:
    Vec2 MirroredPosition() const { return 2.f * startPosition - Input::PointerPosition(); }

    Vec2 startPosition{0};
    SimulatedFinger secondTouch{-2};
};

/// Three fingers on the keyboard: the arrows with right Alt, W A S D with Q, and T F G H with R.
class QZKeyboardTouchSimulator : public Component {
public:
    static void Describe(Type<QZKeyboardTouchSimulator>& type);

    /// Where the fingers that were just used are.
    std::vector<Vec2> Markers() const;

    void OnCreated() override;
    void OnFrame() override;

private:
    struct KeyFinger {
        SimulatedFinger touch;
        Key left, right, down, up, press;
        /// From the middle of the screen.
        Vec2 offset{0};
        float shownUntil = 0;
    };

    /// Pixels a second.
    float speed = 200;
    std::array<KeyFinger, 3> fingers{{
        {SimulatedFinger(-2), Key::Left, Key::Right, Key::Down, Key::Up, Key::RightAlt},
        {SimulatedFinger(-3), Key::A, Key::D, Key::S, Key::W, Key::Q},
        {SimulatedFinger(-4), Key::F, Key::H, Key::G, Key::T, Key::R},
    }};
};
