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

/// Subscribes what an object's `on` key lists.
class Wiring {
public:
    static void Connect(Object& object);
};
