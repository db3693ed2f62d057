#pragma once

#include "common/sound/SoundList.h"

class SoundEvent;

/// Plays sounds by name: those of its lists first, then any packaged one, so it needs no data.
/// Each play has an id, which stays valid until the end of the frame in which the sound completes.
class SoundPlayer : public Component {
public:
    static constexpr int NoSound = -1;
    /// As a fade time: the sound's own when stopping, none when muting and unmuting.
    static constexpr float DefaultFade = -1;

    static void Describe(Type<SoundPlayer>& type);

    static void ToggleSoundsMute(bool mute);
    static void ToggleMusicMute(bool mute);
    static bool AreSoundsMuted();
    static bool IsMusicMuted();
    /// Multiplies every volume that is written from now on; in [0, 1].
    static float RelativeVolume();
    static void SetRelativeVolume(float volume);

    SoundPlayer();
    ~SoundPlayer() override;

    /// Runs once; at creation unless `autoInitialize` is off.
    virtual void Initialize();
    bool IsInitialized() const { return initialized; }

    // NoSound for an unknown name or an empty sound. The source follows `parent`.
    int Play(std::string_view name, Ref<Object> parent = {}, Vec3 position = Vec3(0));
    int Play(std::string_view name, Vec3 position) { return Play(name, {}, position); }
    int Play(const SoundInfo& sound, Ref<Object> parent = {}, Vec3 position = Vec3(0));
    /// Write "Name"_sound, so that the asset check knows of it.
    template <class... Rest> int Play(const char* name, Rest... rest) = delete;

    // An id that is not playing is ignored; the numbers are then -1.
    void Stop(int soundEventID, float fadeout = DefaultFade);
    void Mute(int soundEventID, float fadeout = DefaultFade);
    void UnMute(int soundEventID, float fadein = DefaultFade);
    /// With `stopFade` the volume is written at once. Without, it becomes the sound's target volume: a fade-in
    /// heads there, and a sound that is muted or stopping stays so.
    void SetVolume(int soundEventID, float volume, bool stopFade = false);
    float GetVolume(int soundEventID) const;
    float GetTargetVolume(int soundEventID) const;
    /// The direction of the last fade begun, also after it has ended.
    bool IsFadingIn(int soundEventID) const;
    bool IsFadingOut(int soundEventID) const;
    void SetPitch(int soundEventID, float pitch);
    void SetNormalizedTime(int soundEventID, float normalizedTime);
    float GetNormalizedTime(int soundEventID) const;
    bool IsSoundPlaying(int soundEventID) const { return GetSoundEventFromID(soundEventID) != nullptr; }

    // For every playing sound of that name.
    void Stop(std::string_view name, float fadeout = DefaultFade);
    void Mute(std::string_view name, float fadeout = DefaultFade);
    void UnMute(std::string_view name, float fadein = DefaultFade);
    bool IsSoundPlaying(std::string_view name) const;

    void StopAll();
    void SetVolumeForSoundPlayer(float volume, bool stopFade = false);

    void OnCreated() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// With the id, which is no longer playing by then.
    Event<int> OnSoundComplete;

protected:
    void OnMuteStateChange(bool muted);

    /// Which of the two mute switches this player follows.
    bool playMusic = false;
    bool autoInitialize = true;

private:
    struct Playback;

    bool IsReady();
    int StartSoundEvent(Sound sound, Ref<Object> parent, Vec3 position);
    SoundEvent* GetSoundEventFromID(int id) const;
    void PlayFromData(const SoundInfo& sound) { Play(sound); }
    void StopFromData(const SoundInfo& sound) { Stop(sound.Name()); }

    std::vector<Ref<SoundList>> soundLists;
    int soundEventPoolSize = 10;
    bool mute = false;
    bool initialized = false;
    std::unique_ptr<Playback> playback;
};
