/*
 * Registers the type on top of the breathing machine, adding no fields.
 */
#include "areas/pets/first_aid/FirstAidCenterSoundMachine.h"

void FirstAidCenterSoundMachine::Describe(Type<FirstAidCenterSoundMachine>& type) {
    type.Base<FirstAidCenterBreathingMachine>();
}
