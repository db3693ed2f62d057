#pragma once

#include "common/sound/SoundPlayer.h"

/// A sound that may be stopped: the id of one play, with the player that plays it. This is the one way to hold a
/// sound; copying it copies the hold, and a default one holds none.
class PropSound {
public:
    /// The location's player; outside a location, that of the items.
    static Ref<SoundPlayer> ScenePlayer();
    /// The items' player, which outlives the scene.
    static Ref<SoundPlayer> ItemPlayer();
    /// On the scene's player, without remembering it.
    static void PlayOnce(const SoundInfo& sound, Ref<Object> at);
    /// A small "nope": how a prop that cannot do its thing yet answers a tap, so that it is not taken for broken.
    static void PlayRefusal(Ref<Object> at);

    // An empty sound or name changes nothing; any other replaces the hold, without stopping what was held.
    /// On the scene's player.
    void Play(const SoundInfo& sound, Ref<Object> at);
    void Play(std::string_view name, Ref<Object> at);
    /// On a player of one's own, which looks in its own lists first.
    void Play(Ref<SoundPlayer> on, const SoundInfo& sound, Ref<Object> at = {});
    void Play(Ref<SoundPlayer> on, std::string_view name, Ref<Object> at = {});
    /// Through the items' player, which outlives the scene. A refused duplicate keeps the hold.
    void PlayAsItem(const SoundInfo& sound, Ref<Object> at, bool allowDuplicate = true);
    void PlayAsItem(std::string_view name, Ref<Object> at, bool allowDuplicate = true);
    /// Write "Name"_sound, so that the asset check knows of it.
    template <class... Rest> void Play(const char* name, Rest... rest) = delete;
    template <class... Rest> void Play(Ref<SoundPlayer> on, const char* name, Rest... rest) = delete;
    template <class... Rest> void PlayAsItem(const char* name, Rest... rest) = delete;

    /// What a switch does on each flip: stops what it holds and plays the side's sound in its place, on the items'
    /// player or the scene's.
    void Replace(const SoundInfo& next, Ref<Object> at, bool asItem = false, float fadeOut = SoundPlayer::DefaultFade);

    /// Fades it out, by the sound's own fade unless one is given, and lets it go.
    void Stop(float fadeOut = SoundPlayer::DefaultFade);
    /// Fades it out as the items' player does, and lets it go.
    void StopAsItem();
    /// From a play until Stop, also when the sound has run out.
    bool IsTracked() const { return id != SoundPlayer::NoSound; }
    /// Whether it is still sounding.
    bool IsPlaying() const { return player && IsTracked() && player->IsSoundPlaying(id); }
    /// For the player's other calls, such as volume and pitch; NoSound when it holds none.
    int Id() const { return id; }
    Ref<SoundPlayer> Player() const { return player; }

private:
    Ref<SoundPlayer> player;
    int id = SoundPlayer::NoSound;
};
