#pragma once

#include "engine/Prelude.h"
#include "engine/audio/AudioSource.h"

/// The one voice with which the framework's screens make sounds. It follows the player's sound setting.
class QZBaseSFXPlayer : public Component {
public:
    static constexpr int EmptySoundID = -1;

    static void Describe(Type<QZBaseSFXPlayer>& type);
    static Ref<QZBaseSFXPlayer> Instance() { return KeptSingleton<QZBaseSFXPlayer>(); }

    /// Cuts off what is playing. Gives the new sound's id, or EmptySoundID when nothing starts.
    int PlaySFX(const AudioClip& clip, bool ignoreGameSFXState);
    /// The clip of a set in the app's language: "ParentalGuidance" plays ParentalGuidance_French.
    int PlayLocalizedSFX(std::string_view set, bool ignoreGameSFXState);
    int PlayLocalizedSFX(std::string_view set, std::string_view suffix, bool ignoreGameSFXState);
    /// Only when that sound is still playing.
    void StopSFX(int id);
    void StopCurrentSFX();
    int CurrentSoundID() const { return currentSoundID; }
    /// The sound setting changed.
    void SetCanPlaySFX(bool canPlay);

    /// Only for a sound that ends by itself.
    Event<int> OnSFXPlaybackComplete;

    void OnCreated() override;
    void OnFrame() override;

private:
    Ref<AudioSource> audioSource;
    bool canPlaySFX = true;
    int currentSoundID = EmptySoundID;
};
