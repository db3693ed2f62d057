#pragma once

#include "engine/Prelude.h"

class TweenAnimation;

/// A snapshot of an object's pose.
struct TransformCopy {
    explicit TransformCopy(Ref<Object> source);
    void CopyTo(Ref<Object> target) const;

    Vec3 position;
    Quat rotation;
    /// The local one, unlike the other two.
    Vec3 scale;
};

/// Starts and stops authored tweens together: `tweenAnimations`, or else those on and under its object.
class TweenGroupHelper : public Component {
public:
    static void Describe(Type<TweenGroupHelper>& type);

    /// Begins with the opening turn, if there is one.
    void Play();
    void PlayTweens();
    void Stop();

    void OnLoaded() override;

private:
    std::vector<Ref<TweenAnimation>> tweenAnimations;
    /// Stop gives the target the pose that this object had at Play.
    bool resetAfterStop = true;
    /// The opening turn takes the target to this object's rotation.
    Ref<Object> initParamFromTransform;
    Ref<Object> initTargetTransform;
    float initDuration = 0;

    std::optional<TransformCopy> transformCopy;
    Tween tweener;
};
