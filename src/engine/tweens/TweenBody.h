#pragma once

#include "engine/tweens/Tween.h"

/// What a Tween is the handle of: a timeline that can be put at any time.
class TweenBody : public Tracked {
public:
    /// Starts playing a new body.
    static Tween Launch(std::unique_ptr<TweenBody> body);
    /// Those that play by themselves, outside any sequence.
    static std::vector<Tween> Playing(const Keeper* concerning);
    static void AdvanceAll();
    static void SilenceAll();

    TweenBody(Keeper target, float length, Ease ease) : target(target), length(std::max(length, 0.f)), curve(ease) {}

    bool IsLive() const { return GetLife().IsAlive() && target.IsAlive() && owner.IsAlive(); }
    bool IsEndless() const { return loops == Tween::Endless; }
    float Duration() const { return length * float(std::max(loops, 1)); }
    virtual bool Concerns(const Keeper& other) const { return target == other || owner == other; }

    /// `time` counts from the end of the delay. Going back runs no callbacks.
    void Seek(double time);
    /// Back to before the start, keeping the start values.
    void Rewind();
    virtual void End();
    /// Forgets its callbacks.
    virtual void Silence() { onStart = onUpdate = onLoop = onComplete = onKill = {}; }

    Keeper target;
    Keeper owner = nullptr;
    float length;
    Curve curve;
    float overshoot = DefaultOvershoot;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isUnscaled = false, killsItself = true, isPaused = false, isNested = false;
    bool hasStarted = false, isComplete = false;
    double clock = 0; ///< with the delay
    double position = 0;
    Callback<> onStart, onUpdate, onLoop, onComplete, onKill;

protected:
    virtual void Begin() = 0;
    virtual void Apply(float progress) = 0;
    virtual void ApplyStart() { Apply(0); }
    /// Between two loops that run the same way.
    virtual void Wrap() {}

private:
    void ApplyInLoop(int loop, float fraction);

    int loopsDone = 0;
};

class FunctionTween : public TweenBody {
public:
    FunctionTween(Keeper target, float seconds, std::function<void()> begin, std::function<void(float)> apply)
        : TweenBody(target, seconds, Ease::OutQuad), begin(std::move(begin)), apply(std::move(apply)) {}

private:
    void Begin() override;
    void Apply(float progress) override;

    std::function<void()> begin;
    std::function<void(float)> apply;
};

class SequenceTween : public TweenBody {
public:
    explicit SequenceTween(Keeper owner) : TweenBody(owner, 0, Ease::Linear) {}

    /// Takes the body over from those that play by themselves.
    void Insert(float seconds, TweenBody& body);
    void Postpone(float seconds);
    bool Concerns(const Keeper& other) const override;
    void End() override;
    void Silence() override;

    float lastAppendSeconds = 0;

private:
    struct Part {
        float start;
        std::unique_ptr<TweenBody> body;
    };

    void Begin() override;
    void Apply(float progress) override;
    void ApplyStart() override;
    void Wrap() override { ApplyStart(); }

    std::vector<Part> parts;
    float shownSeconds = 0;
};
