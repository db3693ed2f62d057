#pragma once

#include "common/sound/SoundPlayer.h"

/// One voice of a prop: plays a sound, and remembers it so that it can be stopped.
class PropSound {
public:
    /// The location's player; outside a location, that of the items.
    static Ref<SoundPlayer> ScenePlayer();
    /// On the scene's player, without remembering it.
    static void PlayOnce(const SoundInfo& sound, Ref<Object> at);

    // An empty sound changes nothing.
    void Play(const SoundInfo& sound, Ref<Object> at);
    /// Through the items' player, which outlives the scene.
    void PlayAsItem(const SoundInfo& sound, Ref<Object> at, bool allowDuplicate = true);

    void Stop(float fadeOut = SoundPlayer::DefaultFade);
    /// From a play until Stop, also when the sound has run out.
    bool IsTracked() const { return id != SoundPlayer::NoSound; }

private:
    Ref<SoundPlayer> player;
    int id = SoundPlayer::NoSound;
};
