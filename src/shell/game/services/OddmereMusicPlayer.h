#pragma once

#include "common/sound/SoundInfo.h"
#include "content/props/PropSound.h"
#include "engine/objects/Component.h"

class SoundPlayer;

/// What the rest of the game asks of the background music.
class IMusicPlayer {
public:
    virtual ~IMusicPlayer() = default;

    /// Called on the template: makes the run's one player from it, unless there is one.
    virtual void Instantiate() = 0;
    virtual void ToggleDayNight(bool day) = 0;
};

/// Plays the tune of the title, the hub or a location across scene loads, and gives way to the instruments.
/// Each area has a template "<Area>MusicPlayer" with one of these, or of a subclass.
class OddmereMusicPlayer : public Component, public IMusicPlayer {
public:
    static void Describe(Type<OddmereMusicPlayer>& type);

    /// The run's player; empty until the title or a location has asked for it.
    static Ref<OddmereMusicPlayer> Instance();
    /// Makes the player of this app's area, unless there is one.
    static void AssertPresent();

    void Instantiate() override;
    void ToggleDayNight(bool day) override;

    virtual void PlayLoadedSceneMusic();
    /// The tune of a location.
    virtual void PlayBackgroundSound(const std::string& sceneName);
    /// The tune that plays, or that will when the instruments stop.
    const std::string& CurrentSoundName() const { return currentSoundName; }

protected:
    /// A tune that is playing already goes on.
    void ToggleToSound(std::string_view sound);
    bool IsDay() const { return day; }

private:
    void Initialize();
    void StopCurrentMusic(bool cleanSoundName);
    void PlayCurrentMusic();
    void OnLoadingCoverStart();
    void OnInstrumentMusicStart();
    void OnInstrumentMusicStop();

    Ref<SoundPlayer> soundPlayer;
    /// In place of the standard one.
    SoundInfo dayTune;
    /// By scene name: the locations with a day tune of their own.
    std::map<std::string, SoundInfo> locationTunes;

    PropSound currentSound;
    std::string currentSoundName;
    bool playingInstrument = false;
    bool day = true;
};
