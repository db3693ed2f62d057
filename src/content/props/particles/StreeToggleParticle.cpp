/*
 * Switches a particle player and a sound on and off together, with isOpen as the record that
 * Toggle goes by.
 */
#include "content/props/particles/StreeToggleParticle.h"

#include "content/props/particles/SimpleParticlePlayer.h"

void StreeToggleParticle::Describe(Type<StreeToggleParticle>& type) {
    type.Base<Component>()
        .Optional("soundName", &StreeToggleParticle::soundName)
        .Required("particleWater", &StreeToggleParticle::particleWater)
        .Action("Toggle", &StreeToggleParticle::Toggle)
        .Action("Open", &StreeToggleParticle::Open)
        .Action("Close", &StreeToggleParticle::Close);
}

void StreeToggleParticle::Toggle() {
    if (isOpen)
        Close();
    else
        Open();
}

void StreeToggleParticle::Open() {
    // isOpen is set but not tested, so a repeated Open plays the particles and replaces the sound
    // again.
    isOpen = true;
    particleWater->Play();
    sound.Replace(soundName, Self());
}

void StreeToggleParticle::Close() {
    isOpen = false;
    particleWater->Stop();
    sound.Stop();
}
