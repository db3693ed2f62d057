#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class ActionArea;
class QZTapChecker;

/// A burrow whose cover a tap slides aside, to uncover the places behind it, and back. It is shut at every visit.
class PetsEggHider : public Component, public IInitializeable {
public:
    NESTED_ENUM(State, Closed, Moving, Open);

    static void Describe(Type<PetsEggHider>& type);

    void Initialize() override;
    void OnDestroyed() override { KillTween(); }

    /// Ignored while the cover moves.
    void ToggleCover();
    State CurrentState() const { return currentState; }

private:
    void ToggleAreas(bool on);
    void ToggleMove(bool open, Callback<> callback);
    void KillTween() { moveTween.Kill(); }
    void OnOpened() { currentState = State::Open; }
    void OnClosed();

    /// World units a second.
    static constexpr float MoveSpeed = 5;

    Ref<QZTapChecker> tapChecker;
    std::vector<Ref<ActionArea>> areas;
    Ref<Object> transformToMove;
    Ref<Object> openReference;

    State currentState = State::Closed;
    Vec3 closedPosition{0};
    Vec3 openPosition{0};
    Tween moveTween;
};
