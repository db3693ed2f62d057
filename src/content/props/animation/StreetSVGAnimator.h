#pragma once

#include "engine/Prelude.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// A flip-book: swaps the picture of the sprite on its own object. Without authored `frames` it plays the flip-book
/// that the sprite's picture belongs to, or, for a picture with an `-open` twin, the two: shut, then open. With an
/// `fps` it keeps that rate, unless `useStandardFPS` says otherwise.
class StreetSVGAnimator : public Component {
public:
    NESTED_ENUM(WrapMode, ONCE, LOOP, PING_PONG);
    using OnCompleteEvent = Event<Ref<StreetSVGAnimator>>;
    using OnFrameChangeEvent = Event<Ref<StreetSVGAnimator>, int>;

    static void Describe(Type<StreetSVGAnimator>& type);

    /// Goes on from where it stands.
    void Play();
    /// Back to the start of the present direction.
    void Stop();
    void Pause() { isPlaying = false; }
    void Restart();
    /// Restarts only a run that has barely begun or is beyond that share.
    void Restart(float canRestartProgress);
    void DelayRestart(float delayTime);
    void FireStopEvent() { OnStop.Raise(); }

    // These two only show a picture; the progress stays.
    void LastFrame() { UpdateFrame(Count(frames) - 1); }
    void UpdateFrame(int index);
    /// Rewinds and redraws.
    void ResetFrame();
    /// Shows the frame that the progress has reached.
    void UpdateMesh();

    const std::vector<Picture>& Frames() const { return frames; }
    void SetFrames(std::vector<Picture> newFrames) { frames = std::move(newFrames); }
    float FramePerSecond() const { return fps; }
    void SetFramePerSecond(float newFps);
    void SetUseStandardFPS(bool use) { useStandardFPS = use; }
    WrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(WrapMode mode) { wrapMode = mode; }
    /// Repetitions after the first run; -1 is endless.
    int Loops() const { return loops; }
    void SetLoops(int count) { loops = count; }
    void SetRewind(bool rewindsAtEnd) { rewind = rewindsAtEnd; }
    void SetPlayOnAwake(bool plays) { playOnAwake = plays; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }
    /// True is forward.
    bool Direction() const { return direction; }
    void SetDirection(bool forward) { direction = forward; }
    /// In seconds.
    float Progress() const { return progress; }
    void SetProgress(float seconds) { progress = seconds; }
    float Duration() const;
    float NormalizedProgress() const;
    int CurrentIndex() const { return currentIndex; }
    bool IsPlaying() const { return isPlaying; }
    Ref<VectorSprite> SvgRender() const;

    void OnLoaded() override;
    void OnActivated() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Event<> OnPlay;
    Event<> OnStop;
    OnCompleteEvent OnComplete;
    OnFrameChangeEvent OnFrameChange;

private:
    void Rewind() { progress = direction ? 0 : Duration(); }
    void AnimationEnded();
    int IndexAt(float seconds) const;
    /// Tells of each frame that a step of play went over, both ends included.
    void RaisePassedFrames(int from, int to, bool forward, bool wrapped);

    std::vector<Picture> frames;
    // As the data gives them: a rate of its own is kept unless the data asks for the standard one.
    std::optional<bool> givenUseStandardFPS;
    std::optional<float> givenFps;
    bool useStandardFPS = true;
    float fps = 1;
    WrapMode wrapMode = WrapMode::ONCE;
    bool playOnAwake = true;
    float delayPlayTime = -1;
    float timeScale = 1;
    bool direction = true;
    int loops = -1;
    bool rewind = false;
    bool isUpdateMeshOnEnable = true;

    int currentLoop = 0;
    float progress = 0;
    int currentIndex = -1;
    bool isPlaying = false;
};
