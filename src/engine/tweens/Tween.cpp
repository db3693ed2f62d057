/*
 * Implements the handle through which callers set up and control a tween. Each call looks the body
 * up anew through its Life, so a handle owns nothing and can outlive the tween. Setters go through
 * With, which changes a live body and returns the handle for chaining. The sequence calls place
 * other tweens by seconds, measured against the body's length and lastAppendSeconds, and hand them
 * over to SequenceTween.
 */
#include "engine/tweens/Tween.h"

#include "engine/tweens/TweenBody.h"
#include "engine/tweens/Tweens.h"

namespace {

SequenceTween& AsSequence(TweenBody& body) {
    auto* sequence = dynamic_cast<SequenceTween*>(&body);
    if (!sequence) Fail("only a sequence takes other tweens");
    return *sequence;
}

Tween CallbackTween(Callback<> call) {
    return Tweens::Custom(nullptr, 0, {}, {}).OnComplete(std::move(call));
}

} // namespace

// A body whose target or owner has died counts as ended here at once, even before AdvanceAll gets
// to end it.
TweenBody* Tween::Body() const {
    auto* target = static_cast<TweenBody*>(body.Target());
    return target && target->IsLive() ? target : nullptr;
}

template <class Change> Tween Tween::With(const Change& change) const {
    if (TweenBody* live = Body()) change(*live);
    return *this;
}

Tween Tween::SetEase(Curve curve, float overshoot) const {
    return With([&](TweenBody& b) { b.curve = std::move(curve), b.overshoot = overshoot; });
}
// The delay is read while the tween plays by itself and once when it joins a sequence, so setting
// it after joining moves nothing.
Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenBody& b) { b.delay = std::max(seconds, 0.f); });
}
// A count of 0 is kept but plays once, since Duration and Seek take at least one loop.
Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](TweenBody& b) { b.loops = count < 0 ? Endless : count, b.loopType = type; });
}
Tween Tween::SetUnscaled() const {
    return With([](TweenBody& b) { b.isUnscaled = true; });
}
Tween Tween::SetAutoKill(bool kill) const {
    return With([&](TweenBody& b) { b.killsItself = kill; });
}
Tween Tween::SetOwner(Keeper owner) const {
    return With([&](TweenBody& b) { b.owner = owner; });
}

Tween Tween::OnStart(Callback<> call) const {
    return With([&](TweenBody& b) { b.onStart = call; });
}
Tween Tween::OnUpdate(Callback<> call) const {
    return With([&](TweenBody& b) { b.onUpdate = call; });
}
Tween Tween::OnLoop(Callback<> call) const {
    return With([&](TweenBody& b) { b.onLoop = call; });
}
Tween Tween::OnComplete(Callback<> call) const {
    return With([&](TweenBody& b) { b.onComplete = call; });
}
Tween Tween::OnKill(Callback<> call) const {
    return With([&](TweenBody& b) { b.onKill = call; });
}

// The old length becomes the start that later Joins share: in a sequence of 2 seconds, this tween
// and those joined to it start at 2.
Tween Tween::Append(Tween tween) const {
    return With([](TweenBody& b) { AsSequence(b).lastAppendSeconds = b.length; }).Join(tween);
}

Tween Tween::Join(Tween tween) const {
    return Insert(Body() ? AsSequence(*Body()).lastAppendSeconds : 0, tween);
}

Tween Tween::Insert(float seconds, Tween tween) const {
    // With no sequence to take it, the tween would go on playing by itself, so it is ended
    // instead.
    if (!Body()) tween.Kill();
    if (Body() && tween) AsSequence(*Body()).Insert(std::max(seconds, 0.f), *tween.Body());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenBody& b) {
        // A Join after this starts together with the interval, an Append after it: from length 2,
        // an interval of 1 gives 2 and 3.
        AsSequence(b).lastAppendSeconds = b.length;
        b.length += std::max(seconds, 0.f);
    });
}

Tween Tween::PrependInterval(float seconds) const {
    return With([&](TweenBody& b) { AsSequence(b).Postpone(std::max(seconds, 0.f)); });
}

// Leaves lastAppendSeconds alone, so a later Join still starts with the tween appended before the
// callback.
Tween Tween::AppendCallback(Callback<> call) const {
    return InsertCallback(Body() ? Body()->length : 0, std::move(call));
}

Tween Tween::InsertCallback(float seconds, Callback<> call) const {
    return Insert(seconds, CallbackTween(std::move(call)));
}

Tween Tween::Play() const {
    return With([](TweenBody& b) { b.isPaused = false; });
}
Tween Tween::Pause() const {
    return With([](TweenBody& b) { b.isPaused = true; });
}

// The clock returns to 0 as well, so the delay is waited out again. It also wakes a paused tween.
void Tween::Restart() const {
    With([](TweenBody& b) { b.Rewind(); }).Play();
}

void Tween::Complete() const {
    With([](TweenBody& b) {
        // Slightly past the end, so that a Seek already under way at the exact end sees the
        // position change and stops.
        if (!b.IsEndless() && !b.isComplete) b.Seek(b.Duration() + 1.0 / 1024);
    });
}

void Tween::Kill(bool complete) const {
    if (complete) Complete();
    // Completing usually ends the tween already, and then With finds no body. This still ends
    // endless tweens and those kept by SetAutoKill.
    With([](TweenBody& b) { b.End(); });
}

bool Tween::IsActive() const {
    return Body() != nullptr;
}
bool Tween::IsPlaying() const {
    return Body() && !Body()->isPaused && !Body()->isComplete;
}
bool Tween::IsComplete() const {
    return Body() && Body()->isComplete;
}
float Tween::Duration() const {
    return Body() ? Body()->Duration() : 0;
}
float Tween::Elapsed() const {
    if (!Body()) return 0;
    // The position of a complete tween may lie past its end, so the duration stands in for it.
    return Body()->isComplete ? Duration() : float(Body()->position);
}
