#pragma once

#include "common/sound/SoundPlayer.h"

/// A location's sound player. It keeps the scene silent while it is being built, then starts its ambience.
class SceneSoundPlayer : public SoundPlayer {
public:
    static void Describe(Type<SceneSoundPlayer>& type);

    /// The scene manager initialises it.
    SceneSoundPlayer() { autoInitialize = false; }

    void Initialize() override;
    void PlaySceneAmbient();
    void StopSceneAmbient();

private:
    void OnSceneInitialized();
    void EnableSound();

    SoundInfo ambientSoundName;
    bool playAmbientOnInitialized = false;
    int ambientSoundId = NoSound;
};
