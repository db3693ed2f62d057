#pragma once

#include "engine/tweens/Tween.h"

#include <vector>

/// The tweens that one owner has started, to be killed together.
class TweenCache {
public:
    void Add(std::same_as<Tween> auto... tweens) { AddWithTarget(nullptr, tweens...); }
    void AddWithTarget(Keeper target, std::same_as<Tween> auto... tweens) { (Append(tweens, target), ...); }

    /// Leaves the tween running.
    void Remove(Tween tween);
    void KillAndRemove(Tween tween, bool complete = false);
    void KillAndRemoveByTarget(Keeper target, bool complete = false);
    void KillAll(bool complete = false);

private:
    struct TweenObject {
        Tween tween;
        Keeper target;
    };

    void Append(Tween tween, Keeper target);

    std::vector<TweenObject> cachedTweens;
};
