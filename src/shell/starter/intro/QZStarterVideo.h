#pragma once

#include "engine/Prelude.h"

class UIImage;
class VideoPlayer;

/// The intro film. Its clips are the settings `intro.videoClipEnglish` and `intro.videoClipChinese`.
class QZStarterVideo : public Component {
public:
    static constexpr float VideoSkipTargetTime = 7;

    static void Describe(Type<QZStarterVideo>& type);

    /// Begins to open the clip.
    void Initialize();
    void Play();
    /// Jumps to the last part of the clip, when it is still before that.
    void Skip();
    void Interrupt();
    void DisableVideo();
    /// From its first frame to its end.
    bool CanBeInterrupted() const { return canBeInterrupted; }

    Event<> OnComplete;
    /// Cut off, or it could not be played.
    Event<> OnInterrupted;

private:
    Routine PlayWhenPrepared();
    Routine EndWith(const Event<>* outcome);
    void FitViewport();
    void HandleError(const std::string& message);
    void HandleEnded();
    void HandleFrameDropped();

    Ref<UIImage> screen;
    Ref<VideoPlayer> videoPlayer;
    Pending starting;
    bool wasPlayed = false;
    bool hasFailed = false;
    bool canBeInterrupted = false;
    int frameDropCount = 0;
};
