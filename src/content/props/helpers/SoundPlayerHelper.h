#pragma once

#include "common/sound/SoundPlayer.h"

/// Plays, toggles and stops sounds by name, on its own player or else the scene's.
class SoundPlayerHelper : public Component {
public:
    static void Describe(Type<SoundPlayerHelper>& type);

    /// The other three know nothing of this play.
    void PlayByName(const SoundInfo& sound);
    /// Unless it is playing already.
    void PlayOnceByName(const SoundInfo& sound);
    void ToggolePlayByName(const SoundInfo& sound);
    void StopByName(const SoundInfo& sound);

private:
    Ref<SoundPlayer> Player();
    bool IsTracked(const SoundInfo& sound);

    Ref<SoundPlayer> soundPlayer;
    std::map<std::string, int> idsByName;
};
