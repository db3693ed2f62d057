#pragma once

#include "engine/timing/Routine.h"
#include "engine/tweens/Ease.h"

class TweenBody;

NAMED_ENUM(LoopType, Restart, Yoyo, Incremental);

/// The handle of a tween or a sequence. It plays from the next tween step, reads its start value when its delay
/// is over, and ends with its target. The handle is safe for ever: on an ended tween nothing does anything.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(Life body) : body(body) {}

    /// OutQuad unless told; a sequence is Linear.
    Tween SetEase(Curve curve, float overshoot = DefaultOvershoot) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Runs on real time.
    Tween SetUnscaled() const;
    /// With false it stays when complete, to be restarted.
    Tween SetAutoKill(bool kill) const;
    /// It also ends with this owner, and answers to Tweens::Kill for it.
    Tween SetOwner(Keeper owner) const;

    // Each replaces the one before: `OnComplete({this, &Door::Shut})`.
    Tween OnStart(Callback<> call) const; ///< after the delay
    Tween OnUpdate(Callback<> call) const;
    Tween OnLoop(Callback<> call) const; ///< at the end of each loop
    Tween OnComplete(Callback<> call) const;
    Tween OnKill(Callback<> call) const; ///< however it ends

    // For a sequence, before it plays. What is put into it belongs to it; an ended or empty tween is skipped.
    Tween Append(Tween tween) const;
    /// Starts together with the one appended last.
    Tween Join(Tween tween) const;
    Tween Insert(float seconds, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween PrependInterval(float seconds) const;
    Tween AppendCallback(Callback<> call) const;
    Tween InsertCallback(float seconds, Callback<> call) const;

    Tween Play() const;
    Tween Pause() const;
    void Restart() const;
    /// Jumps to the end and runs the callbacks now. An endless tween goes on.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// Neither killed nor, unless kept by SetAutoKill, complete.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    /// With its loops and without its delay.
    float Duration() const;
    float Elapsed() const;

    operator Wait() const { return {Wait::Kind::Expiry, 0, body}; }
    bool operator==(const Tween&) const = default;

private:
    TweenBody* Body() const;
    template <class Change> Tween With(const Change& change) const;

    Life body;
};
