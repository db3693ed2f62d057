#pragma once

#include "engine/objects/Component.h"

/// An action as data writes it: `Path.Action`, `Path.Action(argument)`, `subject.Action` or `Path/*.Action`.
class ActionCall {
public:
    /// The path is seen from `self`. Throws for an unknown object or action.
    ActionCall(const Data& text, Object& self);

    void operator()(Ref<Component> subject = {}) const;

private:
    enum class Aim { Object, Children, Subject };

    Aim aim = Aim::Object;
    Ref<Object> target;
    std::string action;
    Data argument;
};

/// For an action whose argument names something that its type cannot tell, such as one of the target's clips: looks
/// at the argument when the action is wired rather than when it is called, and throws when it names nothing.
/// `const ArgumentCheck clipNames(TypeOf<ClipPlayer>(), "Play", [](Component& target, const Data& argument) {...});`
struct ArgumentCheck {
    using Check = void (*)(Component& target, const Data& argument);
    ArgumentCheck(const TypeInfo& type, std::string_view action, Check check);

    const TypeInfo* type;
    std::string_view action;
    Check check;
};

/// Subscribes what an object's `on` key lists.
class Wiring {
public:
    static void Connect(Object& object);
};
