#pragma once

#include "shell/game/services/OddmereMusicPlayer.h"

/// The Pets app's background music: each location has a tune named after it, and the fairytale ride's harp one of
/// its own.
class PetsMusicPlayer : public OddmereMusicPlayer {
public:
    static void Describe(Type<PetsMusicPlayer>& type);

    /// Empty until the shell has made the run's player, and in another app.
    static Ref<PetsMusicPlayer> Instance() { return OddmereMusicPlayer::Instance().As<PetsMusicPlayer>(); }

    /// "BGM_" and the scene's name; by night, or for a scene without a tune of its own, the area's tune.
    void PlayBackgroundSound(const std::string& sceneName) override;
    void PlayFairytaleHarpBackgroundSound();
};
