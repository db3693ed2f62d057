/*
 * Counts the players of each instrument type and keeps one sound running for each type that has
 * any. The first player of a type starts its sound at the point that the running tracks have
 * reached, so that all stay in step. Later players of that type only raise the count, and the
 * sound stops when the count is back at zero. Each AddInstrument therefore needs one
 * RemoveInstrument with the same type.
 */
#include "content/items/instruments/InstrumentMusicPlayer.h"

#include "common/sound/SoundPlayer.h"

void InstrumentMusicPlayer::Describe(Type<InstrumentMusicPlayer>& type) {
    type.Base<Component>().Required("soundPlayer", &InstrumentMusicPlayer::soundPlayer);
}

Ref<InstrumentMusicPlayer> InstrumentMusicPlayer::Instance() {
    Ref<InstrumentMusicPlayer>& instance = ExistingSingleton<InstrumentMusicPlayer>();
    // Made from its template at the first call, and kept across scenes so that a change of scene
    // does not take the tracks and their counts with it.
    if (!instance) {
        instance = Template::Get("InstrumentMusicPlayer").Instantiate<InstrumentMusicPlayer>();
        instance->Self()->KeepAcrossScenes();
    }
    return instance;
}

std::string InstrumentMusicPlayer::GetMusicNameByInstrumentType(InstrumentType type) {
    return "BGM_Instrument_" + EnumName(type);
}

std::vector<InstrumentMusicPlayer::Track>::iterator InstrumentMusicPlayer::FindTrack(InstrumentType type) {
    return std::ranges::find(tracks, type, &Track::type);
}

void InstrumentMusicPlayer::AddInstrument(const IInstrument& instrument) {
    const InstrumentType type = instrument.GetInstrumentType();
    if (const auto track = FindTrack(type); track != tracks.end()) {
        ++track->players;
        return;
    }
    PropSound sound;
    sound.Play(soundPlayer, SoundInfo::Find(GetMusicNameByInstrumentType(type)));
    // The new track is not in the list yet, so the time comes from an older one; with none playing
    // it is 0, the start of the loop.
    soundPlayer->SetNormalizedTime(sound.Id(), GetCurrentNormalizedTime());
    tracks.push_back({type, sound, 1});
    if (tracks.size() == 1) OnInstrumentMusicStart.Raise();
}

void InstrumentMusicPlayer::RemoveInstrument(const IInstrument& instrument) {
    const auto track = FindTrack(instrument.GetInstrumentType());
    // With two players the count goes from 2 to 1 and the music plays on; the next call brings it
    // to 0 and stops it. A type without a track is ignored.
    if (track == tracks.end() || --track->players > 0) return;
    track->sound.Stop();
    tracks.erase(track);
    if (tracks.empty()) OnInstrumentMusicStop.Raise();
}

float InstrumentMusicPlayer::GetCurrentNormalizedTime() const {
    for (const Track& track : tracks)
        if (track.sound.IsPlaying()) return soundPlayer->GetNormalizedTime(track.sound.Id());
    return 0;
}

void InstrumentMusicPlayer::SetVolume(float volume) {
    soundPlayer->SetVolumeForSoundPlayer(volume);
}
