#pragma once

#include "areas/pets/first_aid/FirstAidCenterBreathingMachine.h"

/// The machine with the listening head; it works as the breathing machine does, with sounds of its own.
class FirstAidCenterSoundMachine : public FirstAidCenterBreathingMachine {
public:
    static void Describe(Type<FirstAidCenterSoundMachine>& type);
};
