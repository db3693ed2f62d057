#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/drawing/Bitmap.h"
#include "engine/video/VideoDecoder.h"

/// Plays a packaged video once, by the engine's clock. Events are raised in a later frame than the call that leads
/// to them. Disabling it stops it.
class VideoPlayer : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);
    /// Until a run is given a decoder, every video reports an error.
    static void SetDecoder(VideoDecoder::Opener open);

    /// A packaged file by its path or name, or any file by its full path. Stops what is playing.
    void SetClip(std::string path);
    /// Plays the sound track. Without one the video is silent.
    void SetAudioSource(Ref<AudioSource> source) { audioSource = source; }

    /// Opens the clip in the background.
    void Prepare();
    bool IsPrepared() const { return decoder != nullptr; }

    /// Prepares first when that is still to be done.
    void Play();
    void Pause();
    /// Also lets go of the clip.
    void Stop();
    bool IsPlaying() const { return wantsToPlay && IsPrepared(); }

    // In seconds.
    float Length() const { return decoder ? float(decoder->Length()) : 0; }
    float PlayPosition() const { return float(position); }
    void Seek(float seconds);

    /// Hand it to a BitmapSprite or an image once: it changes in place, and is empty before the first picture.
    std::shared_ptr<const Bitmap> Output() const { return picture; }

    void OnFrame() override;
    void OnDeactivated() override { Stop(); }

    Event<> OnPicture;
    Event<> OnEnded;
    Event<> OnFrameDropped;
    /// The player has stopped by then.
    Event<const std::string&> OnError;

private:
    struct Preparation;

    void FinishPreparing(Preparation& prepared);
    void StartSound();
    void StopSound();
    void ShowDuePicture();
    void ReportError(const std::string& problem);

    std::string clip;
    Ref<AudioSource> audioSource;

    std::shared_ptr<Preparation> preparation;
    std::unique_ptr<VideoDecoder> decoder;
    AudioClip sound;
    std::shared_ptr<Bitmap> picture = std::make_shared<Bitmap>();
    double position = 0;
    bool wantsToPlay = false;
    bool hasJumped = false;
};
