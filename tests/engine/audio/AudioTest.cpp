/*
 * Checks how audio sources keep time and what they ask of the output that sounds them. A recording
 * output stands in for the device: it notes each start, change and stop, and the tests read those
 * notes after stepping the engine. A source's own clock is checked apart from that, since it has
 * to run whether or not anything sounds. Most tests play the same 1.5 second tone, so their
 * timings all follow from that length.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

namespace {

// A voice is the index of its entry in the list. Entries are never removed, so a voice stays valid
// after it is stopped.
struct RecordingOutput : AudioOutput {
    struct Sound {
        double seconds;
        VoiceSettings settings;
        std::optional<Voice> inStepWith;
        bool wasStopped = false;
    };

    std::optional<Voice> Start(const AudioClip&, double seconds, const VoiceSettings& settings,
                               std::optional<Voice> inStepWith) override {
        // A refused start leaves no entry, so the list counts only sounds that did begin.
        if (!isReady) return std::nullopt;
        sounds.push_back({seconds, settings, inStepWith});
        return Voice(sounds.size() - 1);
    }
    void Adjust(Voice voice, const VoiceSettings& settings) override { sounds[size_t(voice)].settings = settings; }
    void Stop(Voice voice) override { sounds[size_t(voice)].wasStopped = true; }
    void SetPaused(bool paused) override { isPaused = paused; }

    std::vector<Sound> sounds;
    bool isReady = true;
    bool isPaused = false;
};

class AudioTest : public EngineTest {
protected:
    /// Its clip lasts 1.5 s.
    Ref<AudioSource> PlayTone(bool loop = false) {
        const auto source = Object::Create("Source")->Add<AudioSource>();
        source->SetClip(AudioClip::FromFile(FixtureFile("media/tone.ogg")));
        source->SetLooping(loop);
        source->Play();
        return source;
    }

    RecordingOutput& Listen() {
        auto output = std::make_unique<RecordingOutput>();
        // The reference is taken before ownership passes to Audio, and holds only while this
        // output stays installed.
        RecordingOutput& installed = *output;
        Audio::SetOutput(std::move(output));
        return installed;
    }
};

TEST_F(AudioTest, ClipsAreFoundByNameWithTheirTakesAndLength) {
    EXPECT_NEAR(AudioClip::Find("BGM_Instrument_Violin").Length(), 19.2, 1e-4);
    EXPECT_EQ(AudioClip::Find("instruments/BGM_Instrument_Violin"), AudioClip::Find("BGM_Instrument_Violin"));
    EXPECT_EQ(AudioClip::Variants("BGM_Day").size(), 1u);
    EXPECT_GE(AudioClip::Variants("DropItem").size(), 2u);
    // A take carries the name of the sound that it belongs to, not one of its own.
    EXPECT_EQ(AudioClip::Variants("DropItem").at(1).SoundName(), "DropItem");
    EXPECT_TRUE(AudioClip::Variants("NoSuchSound").empty());
    // A file that has only the first bytes of its format gives an empty clip and does not throw,
    // unlike the unknown name below.
    EXPECT_FALSE(AudioClip::FromFile(folder.Write("short.ogg", "OggS")));
    EXPECT_THROW(DecodeStrictly<AudioClip>("NoSuchSound"), Failure);
}

TEST_F(AudioTest, TimingNeedsNoDeviceAndFollowsPitchButNotMuteOrTimeScale) {
    // With game time at a standstill, sources must still move on.
    Time::SetScale(0);
    const auto muted = PlayTone(), high = PlayTone(), loop = PlayTone(true);
    muted->SetMuted(true);
    high->SetPitch(2);

    // At double pitch the tone lasts 0.75 s, so it plays at 0.7 and has ended at 1.4. The muted
    // one lasts its full 1.5 s, and the loop is at 1.7 - 1.5 = 0.2 at the end.
    Run(0.7f);
    EXPECT_TRUE(high->IsPlaying());
    Run(0.7f);
    EXPECT_FALSE(high->IsPlaying());
    EXPECT_TRUE(muted->IsPlaying());
    Run(0.3f);
    EXPECT_FALSE(muted->IsPlaying());
    EXPECT_NEAR(loop->PlayPosition(), 0.2, 1e-3);
    // The loop has come round once but counts as a single start. Taking the list empties it.
    EXPECT_EQ(Audio::TakeStartedSounds(), std::vector<std::string>(3, "tone"));
    EXPECT_TRUE(Audio::TakeStartedSounds().empty());
}

TEST_F(AudioTest, TheOutputFollowsTheSource) {
    RecordingOutput& output = Listen();
    const auto source = PlayTone();
    source->SetVolume(0.25f);
    // The source moves on while the output refuses to start it, so the sound begins 0.1 s in once
    // the output is ready, and not at its beginning.
    output.isReady = false;
    Step(6);
    output.isReady = true;
    Step();
    ASSERT_EQ(output.sounds.size(), 1u);
    EXPECT_NEAR(output.sounds[0].seconds, 0.1, 1e-3);
    EXPECT_EQ(output.sounds[0].settings.volume, 0.25f);

    source->SetPitch(1.5f);
    Step();
    // A new pitch is passed to the voice already sounding, while a seek stops that voice and
    // starts another.
    EXPECT_EQ(output.sounds[0].settings.pitch, 1.5f);

    source->Seek(1);
    Step();
    EXPECT_TRUE(output.sounds[0].wasStopped);
    EXPECT_EQ(output.sounds.at(1).seconds, 1);

    // From second 1, at pitch 1.5, the clip has ended well within this time.
    Run(1);
    EXPECT_FALSE(output.sounds[1].wasStopped) << "the end of a clip rings out";
}

TEST_F(AudioTest, NoLoopGoesOnSoundingWithoutItsSource) {
    RecordingOutput& output = Listen();
    const auto stopped = PlayTone(true), muted = PlayTone(true), hidden = PlayTone(true), destroyed = PlayTone(true);
    // Each loop needs a voice first, or there would be nothing to stop.
    Step();
    stopped->Stop();
    muted->SetMuted(true);
    hidden->Self()->SetActive(false);
    destroyed->Self()->Destroy();
    Step(2);
    // Still four: none of the changes may start a sound anew.
    ASSERT_EQ(output.sounds.size(), 4u);
    for (const auto& sound : output.sounds) EXPECT_TRUE(sound.wasStopped);
}

TEST_F(AudioTest, PausingHoldsTheSound) {
    RecordingOutput& output = Listen();
    const auto source = PlayTone();
    engine->SetPaused(true);
    // Longer than the clip, so the source would have ended if its clock had run on.
    Run(2);
    EXPECT_TRUE(output.isPaused);
    engine->SetPaused(false);
    // No step lies between, so the output is told at once.
    EXPECT_FALSE(output.isPaused);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopThatJoinsAnotherTakesItsHeardPosition) {
    RecordingOutput& output = Listen();
    const auto first = PlayTone(true);
    Run(0.5f);
    // The seek puts the new loop where the first one is, which makes it start in step with that
    // voice. The third starts at 0, away from the first, and joins nothing.
    PlayTone(true)->Seek(first->PlayPosition());
    PlayTone(true);
    Step();
    EXPECT_EQ(output.sounds.at(1).inStepWith, Voice(0));
    EXPECT_FALSE(output.sounds.at(2).inStepWith);
}

} // namespace
