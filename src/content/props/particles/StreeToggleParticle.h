#pragma once

#include "content/props/PropSound.h"

class SimpleParticlePlayer;

/// Running water, such as a tap or a fountain: its particles and its sound go on and off together.
class StreeToggleParticle : public Component {
public:
    static void Describe(Type<StreeToggleParticle>& type);

    void Toggle();
    void Open();
    void Close();

private:
    SoundInfo soundName;
    Ref<SimpleParticlePlayer> particleWater;

    bool isOpen = false;
    PropSound sound;
};
