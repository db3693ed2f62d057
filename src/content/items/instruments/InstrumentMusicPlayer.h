#pragma once

#include "content/items/instruments/IInstrument.h"
#include "content/props/PropSound.h"
#include "engine/objects/Component.h"

class SoundPlayer;

/// The band: one track for each type of instrument that somebody plays, all in time with each other.
class InstrumentMusicPlayer : public Component {
public:
    static void Describe(Type<InstrumentMusicPlayer>& type);

    static Ref<InstrumentMusicPlayer> Instance();
    static std::string GetMusicNameByInstrumentType(InstrumentType type);

    void AddInstrument(const IInstrument& instrument);
    void RemoveInstrument(const IInstrument& instrument);
    /// How far through its loop the band is, from 0 to 1.
    float GetCurrentNormalizedTime() const;
    void SetVolume(float volume);

    /// The first track starts; the last one stops.
    Event<> OnInstrumentMusicStart;
    Event<> OnInstrumentMusicStop;

private:
    struct Track {
        InstrumentType type;
        PropSound sound;
        int players;
    };

    std::vector<Track>::iterator FindTrack(InstrumentType type);

    Ref<SoundPlayer> soundPlayer;
    /// The oldest first.
    std::vector<Track> tracks;
};
