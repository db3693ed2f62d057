/*
 * Plays real files through the ffmpeg decoder and judges the player by its events, its output and
 * its sound. The fixture counts pictures and ends, makes a dropped frame a failure and keeps the
 * last error, which also ends the wait in Play.
 */
#include "engine/video/VideoPlayer.h"

#include "platform/video/FfmpegDecoder.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

namespace {

class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() {
        VideoPlayer::SetDecoder(OpenWithFfmpeg);
        player->SetAudioSource(sound);
        player->OnPicture.Add(this, [this] { ++pictures; });
        player->OnEnded.Add(this, [this] { ++ends; });
        player->OnFrameDropped.Add(this, [] { ADD_FAILURE() << "a frame was dropped"; });
        player->OnError.Add(this, [this](const std::string& text) { error = text; });
    }

    /// Opening happens on a worker, which can be slow on a busy machine.
    void Play(const std::string& file) {
        player->SetClip(file);
        // Playing starts once the file is open. A file that cannot be opened would never get
        // there, so the wait below ends on an error as well.
        player->Play();
        while (!player->IsPlaying() && error.empty()) Step();
    }

    bool ShowsRed() const { return player->Output()->ColorAt(33, 17).r > 0.8f; }

    // Has to stay declared before the sound, which is added to this player's own object.
    Ref<VideoPlayer> player = Object::Create("Video")->Add<VideoPlayer>();
    Ref<AudioSource> sound = player->Self()->Add<AudioSource>();
    int pictures = 0;
    int ends = 0;
    std::string error;
};

TEST_F(VideoPlayerTest, PlaysEveryPictureWithTheSoundAndEndsOnce) {
    Play(FixtureFile("media/red-then-blue.webm"));
    Run(0.5f);
    EXPECT_TRUE(ShowsRed());
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_NEAR(sound->Clip().Length(), 2, 0.1);

    Run(2);
    // Two seconds of film at ten pictures a second, each reported once.
    EXPECT_EQ(pictures, 20);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, SeekingMovesPictureAndSound) {
    Play(FixtureFile("media/red-then-blue.webm"));
    Step(3);
    player->Pause();
    // This lies in the blue part, while the three frames played so far were red.
    player->Seek(1.25f);
    player->Play();
    Step();
    EXPECT_FALSE(ShowsRed());
    EXPECT_NEAR(sound->PlayPosition(), player->PlayPosition(), 1e-3);
}

TEST_F(VideoPlayerTest, AMissingOrBrokenFileIsReported) {
    for (const std::string& file : {std::string("missing.webm"), folder.Write("broken.webm", "no video")}) {
        // An error left from the first file would end the wait for the second at once.
        error.clear();
        Play(file);
        EXPECT_TRUE(error.starts_with(file)) << error;
    }
}

} // namespace
