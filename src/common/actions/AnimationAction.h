#pragma once

#include "engine/objects/Component.h"

/// A named event that a clip can call, and that data wires to whatever should happen then.
class AnimationAction : public Component {
public:
    static void Describe(Type<AnimationAction>& type);

    void InvokeAnimationAction() { actionEvent.Raise(); }
    /// Raises every action of that name on and under this one's object.
    void InvokeByName(const std::string& wanted);

    Event<> actionEvent;

private:
    /// The object's name unless given.
    std::optional<std::string> name;
};
