#pragma once

#include "common/sound/SoundPlayer.h"

/// A location's sound player. It keeps the scene silent while it is being built, then starts its ambience.
class SceneSoundPlayer : public SoundPlayer {
public:
    static void Describe(Type<SceneSoundPlayer>& type);

    void Initialize() override;
    void PlaySceneAmbient();
    void StopSceneAmbient();

private:
    void OnSceneInitialized();
    void EnableSound();

    std::string ambientSoundName;
    bool playAmbientOnInitialized = false;
    int ambientSoundId = -1;
};
