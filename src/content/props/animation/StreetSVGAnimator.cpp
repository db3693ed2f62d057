/*
 * Keeps a play position in seconds and turns it into a frame of the flip-book. Play and Stop set
 * the playing flag and the position but draw nothing; while the flag is set, OnLateFrame moves the
 * position, raises an event for the frames passed, deals with the end of a run and then draws. The
 * current frame index is shared by the event and drawing steps, so that a frame already told of is
 * not told again.
 */
#include "content/props/animation/StreetSVGAnimator.h"

#include "engine/drawing/VectorSprite.h"

namespace {

constexpr float StandardFPS = 18;
/// The share of a run within which it counts as barely begun.
constexpr float BarelyBegun = 0.05f;

} // namespace

void StreetSVGAnimator::Describe(Type<StreetSVGAnimator>& type) {
    using Animator = StreetSVGAnimator;
    type.Base<Component>()
        .Optional("frames", &Animator::frames)
        .Optional("useStandardFPS", &Animator::givenUseStandardFPS)
        .Optional("fps", &Animator::givenFps)
        .Optional("wrapMode", &Animator::wrapMode)
        .Optional("playOnAwake", &Animator::playOnAwake)
        .Optional("delayPlayTime", &Animator::delayPlayTime)
        .Optional("timeScale", &Animator::timeScale)
        .Optional("direction", &Animator::direction)
        .Optional("loops", &Animator::loops)
        .Optional("rewind", &Animator::rewind)
        .Optional("isUpdateMeshOnEnable", &Animator::isUpdateMeshOnEnable)
        .Action("Play", &Animator::Play)
        .Action("Stop", &Animator::Stop)
        .Action("Pause", &Animator::Pause)
        .Action("Restart", static_cast<void (Animator::*)()>(&Animator::Restart))
        .Action("RestartBeyond", static_cast<void (Animator::*)(float)>(&Animator::Restart))
        .Action("DelayRestart", &Animator::DelayRestart)
        .Action("FireStopEvent", &Animator::FireStopEvent)
        .Action("LastFrame", &Animator::LastFrame)
        .Action("UpdateFrame", &Animator::UpdateFrame)
        .Action("ResetFrame", &Animator::ResetFrame)
        .Raises("OnPlay", &Animator::OnPlay)
        .Raises("OnStop", &Animator::OnStop)
        .Raises("OnComplete", &Animator::OnComplete)
        .Raises("OnFrameChange", &Animator::OnFrameChange);
}

void StreetSVGAnimator::OnLoaded() {
    if (givenFps) fps = *givenFps;
    // An `fps` of 12 alone turns the standard rate off, neither value leaves it on, and an
    // explicit flag wins over both.
    useStandardFPS = givenUseStandardFPS.value_or(!givenFps);
    if (!frames.empty() || !SvgRender()) return;
    const Picture picture = SvgRender()->GetPicture();
    frames = picture.FlipBook();
    if (const Picture open = Picture::Find(picture.Name() + "-open"); frames.empty() && open) frames = {picture, open};
}

void StreetSVGAnimator::OnActivated() {
    if (isUpdateMeshOnEnable) UpdateMesh();
}

void StreetSVGAnimator::OnFirstFrame() {
    if (!playOnAwake) return;
    if (delayPlayTime > 0)
        CallAfter(delayPlayTime, {this, &StreetSVGAnimator::Play});
    else
        Play();
}

void StreetSVGAnimator::Play() {
    // Only the change from standing to playing is told, so calling Play during a run raises
    // nothing.
    if (!isPlaying) OnPlay.Raise();
    isPlaying = true;
}

void StreetSVGAnimator::Stop() {
    currentLoop = 0;
    // Going backward, the start is the full duration, not 0.
    Rewind();
    if (isPlaying) OnStop.Raise();
    isPlaying = false;
}

void StreetSVGAnimator::Restart() {
    Stop();
    Play();
}

void StreetSVGAnimator::Restart(float canRestartProgress) {
    const float share = NormalizedProgress();
    // Forward with 0.8, a run at 0.9 or 0.03 restarts and one at 0.5 plays on. Backward the share
    // falls, so with 0.2 it restarts below 0.2 or above 0.95.
    const bool mayRestart = direction ? share > canRestartProgress || share < BarelyBegun
                                      : share < canRestartProgress || share > 1 - BarelyBegun;
    if (mayRestart) Restart();
}

void StreetSVGAnimator::DelayRestart(float delayTime) {
    // The position is rewound now, but the old picture stays up during the wait, as nothing is
    // drawn while stopped.
    Stop();
    CallAfter(delayTime, {this, &StreetSVGAnimator::Play});
}

void StreetSVGAnimator::UpdateFrame(int index) {
    if (const auto sprite = SvgRender(); sprite && HasIndex(frames, index)) sprite->SetPicture(frames[index]);
}

void StreetSVGAnimator::ResetFrame() {
    Rewind();
    UpdateMesh();
}

void StreetSVGAnimator::UpdateMesh() {
    if (frames.empty()) return;
    const int index = IndexAt(progress);
    UpdateFrame(index);
    // The new index is stored before the event, so a handler that asks for CurrentIndex gets the
    // new one.
    if (std::exchange(currentIndex, index) != index) OnFrameChange.Raise(this, index);
}

int StreetSVGAnimator::IndexAt(float seconds) const {
    // Gives the frames equal shares of the duration. With 4 frames over 2 s, 0.6 s is share 0.3,
    // and 0.3 * 4 - 0.5 = 0.7 rounds to frame 1; the very end gives 3.5, rounds to 4 and is
    // clamped to 3. There must be at least one frame.
    return Clamp(int(std::nearbyint(InverseLerp(0, Duration(), seconds) * Count(frames) - 0.5f)), 0, Count(frames) - 1);
}

void StreetSVGAnimator::RaisePassedFrames(int from, int to, bool forward, bool wrapped) {
    // Handlers look for one frame, so a step over several frames tells of each of them.
    const int count = Count(frames);
    // A wrapped step follows the play direction, since comparing the ends would walk the wrong
    // way: of 5 frames, forward from 3 to 1 passes 3, 4, 0, 1.
    const int step = wrapped ? (forward ? 1 : -1) : (to > from) - (to < from);
    int index = from;
    for (int passed = 0; passed <= count; ++passed) {
        if (index != currentIndex) OnFrameChange.Raise(this, currentIndex = index);
        if (index == to) return;
        // Adding the count keeps the remainder from going negative when stepping back from 0.
        index = (index + step + count) % count;
    }
}

void StreetSVGAnimator::SetFramePerSecond(float newFps) {
    // Keeps the same frame when the component runs at its own rate: 1 s at 10 fps becomes 0.5 s at
    // 20 fps, frame 10 in both.
    if (newFps > 0 && fps > 0) progress *= fps / newFps;
    fps = newFps;
}

float StreetSVGAnimator::Duration() const {
    const float rate = useStandardFPS ? StandardFPS : fps;
    // 9 frames at 18 per second last 0.5 s; a rate of zero or less gives 0 rather than a division
    // by zero.
    return rate > 0 ? Count(frames) / rate : 0;
}

float StreetSVGAnimator::NormalizedProgress() const {
    return InverseLerp(0, Duration(), progress);
}

Ref<VectorSprite> StreetSVGAnimator::SvgRender() const {
    return Get<VectorSprite>();
}

void StreetSVGAnimator::OnLateFrame() {
    if (!isPlaying) return;
    const float step = Time::Delta() * timeScale;
    const float duration = Duration();
    // A frame handler called below may change the direction, so the end test uses the one this
    // step was taken in.
    const bool forward = direction;
    const float from = progress;
    if (direction && progress >= 0) {
        progress += step;
    } else if (!direction && progress <= duration) {
        progress -= step;
    }
    const bool wraps = wrapMode == WrapMode::LOOP && duration > 0;
    // Over 2 s, a step of 0.3 from 1.9 gives 2.2 and reaches 0.2; that difference is how a wrap is
    // recognised.
    const float reached = wraps ? Repeat(progress, duration) : Clamp(progress, 0.f, duration);
    if (!frames.empty()) RaisePassedFrames(IndexAt(from), IndexAt(reached), forward, reached != progress && wraps);
    // Tested on the unwrapped progress, because after wrapping it would no longer lie beyond the
    // end.
    if (forward ? progress >= duration : progress <= 0) AnimationEnded();

    // Worked out afresh instead of using `reached`, as the end of the run may have rewound the
    // progress.
    progress = wraps ? Repeat(progress, duration) : Clamp(progress, 0.f, duration);
    UpdateMesh();
}

void StreetSVGAnimator::AnimationEnded() {
    // With `loops` at 2 the first two ends only count up and the third completes, which makes
    // three runs. In PING_PONG each single leg counts as a run.
    if (wrapMode != WrapMode::ONCE && (loops < 0 || currentLoop < loops)) {
        ++currentLoop;
        if (wrapMode == WrapMode::PING_PONG) direction = !direction;
        return;
    }
    if (rewind) {
        Stop();
    } else {
        isPlaying = false;
        OnStop.Raise();
    }
    OnComplete.Raise(this);
}
