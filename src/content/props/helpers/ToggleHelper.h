#pragma once

#include "content/props/PropSound.h"

/// An on/off switch with an event and a sound for each side.
class ToggleHelper : public Component {
public:
    static void Describe(Type<ToggleHelper>& type);

    void Toggle();
    bool IsToggleOn() const { return isToggleOn; }

    Event<> ToggleOn;
    Event<> ToggleOff;

private:
    SoundInfo onSound, offSound;
    bool isToggleOn = false;
    bool isItem = false;

    PropSound sound;
};

/// One of the things that a ToggleRandomHelper may do. Data wires its event.
class RandomChoice : public Component {
public:
    static void Describe(Type<RandomChoice>& type);

    Event<> OnChosen;
};

/// Does one of several things at random: `toggle`, or else the choices under its object.
class ToggleRandomHelper : public Component {
public:
    static void Describe(Type<ToggleRandomHelper>& type);

    void Toggle();

    void OnLoaded() override;

private:
    std::vector<Ref<RandomChoice>> toggle;
};
