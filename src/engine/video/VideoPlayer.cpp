/*
 * Plays a video by counting engine frames, with the sound on a separate AudioSource. Prepare opens
 * the file on a worker, and FinishPreparing takes over the decoder and starts the sound if Play
 * was called meanwhile. From then on OnFrame asks the decoder for the due picture and moves
 * `position` on. Errors from opening and decoding both end in ReportError.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/PerRun.h"
#include "engine/services/WorkerPool.h"
#include "engine/timing/Time.h"

#include <algorithm>

namespace {

constinit PerRun<VideoDecoder::Opener> opener;

} // namespace

/// Filled by a worker, then read on the main thread.
struct VideoPlayer::Preparation {
    std::unique_ptr<VideoDecoder> decoder;
    AudioSamples sound;
    // Stands when there is no opener or it returns null; an exception replaces it.
    std::string problem = "videos cannot be played here";

    void Open(const VideoDecoder::Opener& open, const std::filesystem::path& file) {
        try {
            if (open) decoder = open(file);
            if (decoder) sound = decoder->ReadSound();
        } catch (const std::exception& failure) {
            // Sound may fail after the file has opened. A null decoder is what marks failure
            // later.
            decoder.reset();
            problem = failure.what();
        }
    }
};

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.Base<Component>().Optional("clip", &VideoPlayer::clip).Derived("audioSource", &VideoPlayer::audioSource);
}

void VideoPlayer::SetDecoder(VideoDecoder::Opener open) {
    *opener = std::move(open);
}

void VideoPlayer::SetClip(std::string path) {
    Stop();
    clip = std::move(path);
}

void VideoPlayer::Prepare() {
    if (decoder || preparation) return;
    const auto started = preparation = std::make_shared<Preparation>();
    const auto packaged = Assets::Find(clip);
    WorkerPool::Run(
        [started, open = *opener, file = packaged ? packaged->fullPath : clip] { started->Open(open, file); },
        {this, [this, started] {
             // Stop or a newer Prepare changes `preparation`, so a late result for an old clip is
             // dropped.
             if (started == preparation) FinishPreparing(*started);
         }});
}

void VideoPlayer::FinishPreparing(Preparation& prepared) {
    // `prepared` outlives this, because the calling lambda holds its own share.
    preparation.reset();
    if (!prepared.decoder) return ReportError(prepared.problem);
    decoder = std::move(prepared.decoder);
    sound = AudioClip::FromSamples(std::filesystem::path(clip).stem(), std::move(prepared.sound));
    if (wantsToPlay) StartSound();
}

void VideoPlayer::Play() {
    if (std::exchange(wantsToPlay, true)) return;
    IsPrepared() ? StartSound() : Prepare();
}

void VideoPlayer::Pause() {
    // Must come before the flag is cleared, as StopSound acts only while IsPlaying.
    StopSound();
    wantsToPlay = false;
}

void VideoPlayer::Stop() {
    Pause();
    preparation.reset();
    decoder.reset();
    sound = {};
    position = 0;
}

void VideoPlayer::Seek(float seconds) {
    position = std::max(seconds, 0.f);
    // The decoder itself is moved at the next picture, so seeking also works before it exists.
    hasJumped = true;
    if (IsPlaying()) StartSound();
}

void VideoPlayer::StartSound() {
    if (!audioSource) return;
    audioSource->SetClip(sound);
    audioSource->Seek(PlayPosition());
    audioSource->Play();
}

void VideoPlayer::StopSound() {
    if (audioSource && IsPlaying()) audioSource->Stop();
}

void VideoPlayer::OnFrame() {
    if (!IsPlaying() || Engine::Current().IsPaused()) return;
    if (position < decoder->Length()) return ShowDuePicture();
    // Pausing first keeps Seek from restarting the sound. The event comes last, so a handler can
    // call Play to start over.
    Pause();
    Seek(0);
    OnEnded.Raise();
}

void VideoPlayer::ShowDuePicture() {
    int dueCount = 0;
    try {
        if (std::exchange(hasJumped, false)) decoder->Seek(position);
        dueCount = decoder->Advance(position, *picture);
    } catch (const std::exception& failure) {
        return ReportError(failure.what());
    }
    position += 1.0 / Time::FramesPerSecond;
    // Three pictures due means two were skipped, so this raises two events.
    for (int dropped = 1; dropped < dueCount; ++dropped) OnFrameDropped.Raise();
    if (dueCount > 0) OnPicture.Raise();
}

void VideoPlayer::ReportError(const std::string& problem) {
    // Resets the player but keeps `clip`, which the message needs.
    Stop();
    OnError.Raise(fmt::format("{}: {}", clip, problem));
}
