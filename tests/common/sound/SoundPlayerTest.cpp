/*
 * Checks a sound's life from its start to its completion: finding it by name, delay, fades,
 * volume, mute and stop. Play hands out an id, with which a test asks for the volume or stops that
 * one sound, and OnSoundComplete puts finished ids into completed. Much of this happens over
 * frames, so the tests let time run between a call and its check.
 */
#include "common/sound/SoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace {

constexpr auto Pop = "General_Pop"_sound;
constexpr auto Loop = "Cooking"_sound;

class SoundPlayerTest : public EngineTest {
protected:
    SoundPlayerTest() {
        player->OnSoundComplete.Add(this, [this](int id) { completed.push_back(id); });
    }

    // Gives the first source that is playing, or null when the player is silent, so it also serves
    // as a yes-or-no check.
    static Ref<AudioSource> SoundingSource(Ref<SoundPlayer> of) {
        for (const auto& source : of->GetAllInChildren<AudioSource>())
            if (source->IsPlaying()) return source;
        return nullptr;
    }

    // Both lists have a Slow, and the first list wins: the delay and fades seen in the tests are
    // those of its entry.
    Ref<SoundPlayer> player = Make(R"(
SoundPlayer: {soundLists: [First, Second]}
children:
  First: {SoundList: {sounds: [{name: Slow, audioClips: Car, looping: true, delayAtStart: 2, fadeInTime: 1,
                                fadeOutTime: 1, volume: 0.8}, {name: Nothing, audioClips: []}]}}
  Second: {SoundList: {sounds: [{name: Slow, audioClips: General_Pop}]}}
)")
                                  ->Get<SoundPlayer>();
    std::vector<int> completed;
};

TEST_F(SoundPlayerTest, PackagedSoundsPlayByNameAndOnlyLoopsGoOn) {
    const int pop = player->Play(Pop), loop = player->Play(Loop);
    EXPECT_EQ(pop, 1);
    EXPECT_EQ(player->Play(std::string("NoSuchSound")), SoundPlayer::NoSound);
    EXPECT_EQ(player->Play(std::string("Nothing")), SoundPlayer::NoSound);
    Run(20);
    EXPECT_EQ(completed, std::vector{pop});
    EXPECT_EQ(player->GetVolume(pop), -1);

    // Stopping waits for the next frame, so the sound still plays after both calls, and it
    // completes once although it was stopped twice.
    player->Stop(Loop);
    player->Stop(loop);
    EXPECT_TRUE(player->IsSoundPlaying(loop));
    Step();
    EXPECT_FALSE(player->IsSoundPlaying(Loop));
    EXPECT_EQ(completed, (std::vector{pop, loop}));
    EXPECT_FALSE(SoundingSource(player));
}

TEST_F(SoundPlayerTest, ASoundWaitsFadesInAndCompletesWhenItsLastFadeOutEnds) {
    const int id = player->Play(std::string("Slow"));
    Run(1.9f);
    EXPECT_FALSE(SoundingSource(player));
    Run(0.6f);
    // Of the 2.5 seconds, 2 went to the delay and the rest is half of the fade: half of 0.8.
    EXPECT_NEAR(player->GetVolume(id), 0.4f, 0.03f);
    Run(1);
    player->Stop(id);
    Run(0.5f);
    player->Stop(id);
    Run(0.5f);
    // The second stop starts a new fade of one second from the 0.4 reached so far, so half a
    // second later the volume is 0.2. The first fade would be over by now.
    EXPECT_NEAR(player->GetVolume(id), 0.2f, 0.03f);
    EXPECT_TRUE(completed.empty());
    Run(0.6f);
    EXPECT_EQ(completed, std::vector{id});
}

TEST_F(SoundPlayerTest, AMutedSoundPlaysOnAndComesBackAtItsTargetVolume) {
    const int id = player->Play(Loop);
    player->SetVolumeForSoundPlayer(0.8f);
    EXPECT_FLOAT_EQ(player->GetVolume(id), 0.8f);
    player->Mute(id, 0.5f);
    Run(1);
    // A volume set while muted is not heard yet; it becomes the level that UnMute fades to.
    player->SetVolumeForSoundPlayer(0.5f);
    EXPECT_EQ(player->GetVolume(id), 0);
    player->UnMute(id, 0.5f);
    Run(1);
    EXPECT_FLOAT_EQ(player->GetVolume(id), 0.5f);
    EXPECT_TRUE(player->IsFadingIn(id));
    EXPECT_TRUE(completed.empty());
}

TEST_F(SoundPlayerTest, EachKindOfPlayerFollowsItsOwnMuteSwitch) {
    player->Play(Loop);
    SoundPlayer::ToggleMusicMute(true);
    const auto music = Make("SoundPlayer: {playMusic: true}")->Get<SoundPlayer>();
    music->Play("BGM_Day"_sound);
    EXPECT_TRUE(SoundingSource(music)->IsMuted());
    EXPECT_FALSE(SoundingSource(player)->IsMuted());

    SoundPlayer::ToggleMusicMute(false);
    SoundPlayer::ToggleSoundsMute(true);
    EXPECT_FALSE(SoundingSource(music)->IsMuted());
    EXPECT_TRUE(SoundingSource(player)->IsMuted());
}

TEST_F(SoundPlayerTest, ABurstNeverRefusesAndLeavesOnlyThePoolBehind) {
    const size_t idle = player->GetAllInChildren<AudioSource>().size();
    player->OnSoundComplete.Add(this, [this] { player->StopAll(); });
    // The one Pop ends by itself, and its completion stops the 29 loops. Their completions call
    // StopAll again, yet each sound is counted once.
    for (int i = 0; i < 30; ++i) player->Play(i == 0 ? Pop : Loop);
    Run(5);
    EXPECT_EQ(completed.size(), 30u);
    EXPECT_EQ(player->GetAllInChildren<AudioSource>().size(), idle);
}

TEST_F(SoundPlayerTest, DataNamesASoundOrChangesOneAndAnUnknownNameIsAnError) {
    EXPECT_TRUE(SoundInfo::FromData("Car").looping);
    EXPECT_FALSE(SoundInfo::FromData(Data::Map({{"name", "Car"}, {"looping", false}})).looping);
    EXPECT_TRUE(SoundInfo::FromData(Data::Map({{"name", "BGM_Mine"}, {"audioClips", "BGM_Day"}})).looping);
    // Refused are an unknown name, an unknown key beside a known name, and a clip that does not
    // exist.
    for (const Data& bad : {Data("Cra"), Data::Map({{"name", "Car"}, {"loop", true}}),
                            Data::Map({{"name", "Mine"}, {"audioClips", "Cra"}})})
        EXPECT_THROW(SoundInfo::FromData(bad), Failure);
}

} // namespace
