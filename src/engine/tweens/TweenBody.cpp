/*
 * Plays the timelines behind the handles. The playing list owns each body until a sequence takes
 * it over or the sweep in AdvanceAll removes it. AdvanceAll adds the frame's time to each clock
 * and passes the time after the delay to Seek, which starts the body, finishes the loops it
 * crossed, applies the value and runs callbacks. A sequence applies its progress by seeking its
 * parts in the same way. Callbacks may change anything, so liveness and position are checked again
 * after them.
 */
#include "engine/tweens/TweenBody.h"

#include "engine/base/PerRun.h"
#include "engine/timing/Time.h"

#include <ranges>

namespace {

/// Keeps a tween of a whole number of frames from taking one more through rounding.
constexpr double ToleranceSeconds = 1e-5;

/// Taking one out leaves a gap until the sweep, since the list may be being walked.
PerRun<std::vector<std::unique_ptr<TweenBody>>> playing;

} // namespace

Tween TweenBody::Launch(std::unique_ptr<TweenBody> body) {
    return Tween(playing->emplace_back(std::move(body))->GetLife());
}

// Returns handles rather than bodies, so the caller can kill or launch tweens while walking the
// result.
std::vector<Tween> TweenBody::Playing(const Keeper* concerning) {
    std::vector<Tween> tweens;
    for (const auto& body : *playing)
        if (body && body->GetLife().IsAlive() && (!concerning || body->Concerns(*concerning)))
            tweens.emplace_back(body->GetLife());
    return tweens;
}

void TweenBody::AdvanceAll() {
    // The count is fixed beforehand, so tweens launched by callbacks wait for the next step.
    // Indexing survives the list growing underneath.
    for (size_t i = 0, count = playing->size(); i < count; ++i) {
        TweenBody* body = (*playing)[i].get();
        if (!body) continue;
        if (!body->IsLive()) {
            body->End();
        } else if (!body->isPaused && !body->isComplete) {
            body->clock += body->isUnscaled ? Time::RealDelta() : Time::Delta();
            if (body->clock + ToleranceSeconds >= body->delay) body->Seek(std::max(body->clock - body->delay, 0.0));
        }
    }
    // Ended bodies are destroyed on return, when the list is whole again, since destroying what
    // their functions captured may run other code.
    std::vector<std::unique_ptr<TweenBody>> ended;
    for (auto& body : *playing)
        if (body && !body->GetLife().IsAlive()) ended.push_back(std::move(body));
    std::erase(*playing, nullptr);
}

void TweenBody::SilenceAll() {
    for (const auto& body : *playing)
        if (body) body->Silence();
}

void TweenBody::ApplyInLoop(int loop, float fraction) {
    if (!IsLive()) return;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    // Incremental adds the number of loops done, so each loop goes on from the last: halfway
    // through loop 2, a Linear tween applies 2.5.
    Apply(curve.Evaluate(fraction * curve.Length(), overshoot) + (loopType == LoopType::Incremental ? float(loop) : 0));
}

void TweenBody::Seek(double time) {
    if (!IsLive()) return;
    // The flag is set before onStart, so a Seek from inside that callback does not start the tween
    // twice. Begin comes after it and so reads any start value the callback has set.
    if (!std::exchange(hasStarted, true)) {
        onStart();
        if (IsLive()) Begin();
    }

    // An endless tween of no length counts as one loop and completes at once; otherwise it would
    // have loops without end to finish in one call.
    const int count = IsEndless() && length > 0 ? INT32_MAX : std::max(loops, 1);
    const double wholeLoops = length > 0 ? std::floor((time + ToleranceSeconds) / length) : count;
    const int reached = int(std::min<double>(wholeLoops, count));
    // Going back lowers loopsDone, so onLoop runs again when those loops are crossed once more.
    if (time < position) {
        loopsDone = std::min(loopsDone, reached);
        isComplete = reached == count;
    }
    position = time;

    // Any callback may end, complete or restart this tween.
    const auto wasInterrupted = [&] { return !IsLive() || isComplete || position != time; };
    // Each crossed loop is shown at its end, so a long frame skips none. With length 1, going from
    // 0.9 to 2.3 finishes loops 0 and 1, then shows loop 2 at 0.3.
    while (loopsDone < reached && !wasInterrupted()) {
        ApplyInLoop(loopsDone, 1);
        if (wasInterrupted()) return;
        ++loopsDone;
        onLoop();
        if (loopsDone < count && loopType != LoopType::Yoyo && !wasInterrupted()) Wrap();
    }
    if (wasInterrupted()) return;
    // The tolerance may have counted a loop just before its time, which would make the fraction
    // slightly negative.
    if (reached < count) ApplyInLoop(reached, float(std::max(time / length - reached, 0.0)));
    if (wasInterrupted()) return;
    onUpdate();
    if (reached < count || wasInterrupted()) return;

    isComplete = true;
    onComplete();
    // A Restart from onComplete clears isComplete and so keeps the tween. Nested bodies stay
    // because their sequence may rewind them.
    if (isComplete && killsItself && !isNested) End();
}

void TweenBody::Rewind() {
    clock = position = 0;
    loopsDone = 0;
    isComplete = false;
    // Before the first Seek no start value has been read, so there is nothing to put back.
    if (hasStarted && IsLive()) ApplyStart();
}

void TweenBody::End() {
    // Asks about the body alone, not IsLive, so onKill also runs when the target or owner died.
    // Expiring first keeps a Kill from inside onKill from running it twice.
    if (!GetLife().IsAlive()) return;
    Expire();
    onKill();
}

void FunctionTween::Begin() {
    if (begin && !Guard(target, begin)) End();
}

void FunctionTween::Apply(float progress) {
    if (apply && !Guard(target, [&] { apply(progress); })) End();
}

void SequenceTween::Insert(float seconds, TweenBody& body) {
    if (hasStarted || body.isNested || &body == this) Fail("a tween can join one sequence, before that one plays");
    // Searched from the back, since a tween is usually inserted soon after its launch.
    const auto place = std::ranges::find(*playing | std::views::reverse, &body, &std::unique_ptr<TweenBody>::get);
    body.isNested = true;
    // A finite count gives the sequence a finite length.
    if (body.IsEndless()) body.loops = 1'000'000;
    // The delay becomes part of the start: inserted at 2 with a delay of 0.5 and a duration of 1,
    // the part runs from 2.5 and the length becomes at least 3.5.
    parts.push_back({seconds + body.delay, std::move(*place)});
    length = std::max(length, parts.back().start + body.Duration());
}

void SequenceTween::Postpone(float seconds) {
    for (Part& part : parts) part.start += seconds;
    length += seconds;
    lastAppendSeconds += seconds;
}

bool SequenceTween::Concerns(const Keeper& other) const {
    return TweenBody::Concerns(other) ||
           std::ranges::any_of(parts, [&](const Part& part) { return part.body->Concerns(other); });
}

// The sequence expires before its parts, so their onKill callbacks already find it ended.
void SequenceTween::End() {
    TweenBody::End();
    for (const Part& part : parts) part.body->End();
}

void SequenceTween::Silence() {
    TweenBody::Silence();
    for (const Part& part : parts) part.body->Silence();
}

// Apply also needs this order by start, because it stops at the first part that lies ahead.
void SequenceTween::Begin() {
    // Of parts that run together, the silent ones go first: a callback may kill the sequence, and should find them
    // done.
    std::ranges::stable_sort(parts, {}, [](const Part& part) {
        const bool callsBack = part.body->onComplete || dynamic_cast<SequenceTween*>(part.body.get());
        return std::pair(part.start, callsBack && part.body->length > 0);
    });
}

void SequenceTween::Apply(float progress) {
    const float seconds = (loopType == LoopType::Incremental && progress > 1 ? Repeat(progress, 1) : progress) * length;
    if (seconds < std::exchange(shownSeconds, seconds)) {
        // Last part first, so that where several parts move the same value, the earliest one has
        // the final word.
        for (const Part& part : parts | std::views::reverse) {
            if (!part.body->hasStarted || seconds >= part.start + part.body->Duration()) continue;
            if (seconds > part.start)
                part.body->Seek(seconds - part.start);
            else if (part.body->position > 0 || part.body->isComplete)
                part.body->Rewind();
        }
        return;
    }
    for (const Part& part : parts) {
        // Stops if a callback ended the sequence or moved it to another time; going on would put
        // parts at a stale time.
        if (!IsLive() || shownSeconds != seconds || part.start > seconds + ToleranceSeconds) return;
        // At the end each part gets its exact duration, since seconds - part.start may round to
        // just below it.
        if (!part.body->isComplete)
            part.body->Seek(progress == 1 ? part.body->Duration() : std::max(seconds - part.start, 0.f));
    }
}

// Clears completion in every part, so their callbacks run again in the next loop, while start
// values already read are kept.
void SequenceTween::ApplyStart() {
    shownSeconds = 0;
    for (const Part& part : parts | std::views::reverse) part.body->Rewind();
}
