/*
 * Keeps handles to tweens, each with an optional target, so that an owner can kill them singly, by
 * target or all at once. The bulk kills take their entries out of the list first, so a kill that
 * leads back here does not disturb the loop.
 */
#include "common/tweens/TweenCache.h"

#include <algorithm>

void TweenCache::Append(Tween tween, Keeper target) {
    // An owner that tweens for ever, such as a carousel, must not collect the ended ones.
    std::erase_if(cachedTweens, [](const TweenObject& cached) { return !cached.tween; });
    cachedTweens.push_back({tween, target});
}

void TweenCache::Remove(Tween tween) {
    const auto found = std::ranges::find(cachedTweens, tween, &TweenObject::tween);
    if (found != cachedTweens.end()) cachedTweens.erase(found);
}

void TweenCache::KillAndRemove(Tween tween, bool complete) {
    tween.Kill(complete);
    Remove(tween);
}

void TweenCache::KillAndRemoveByTarget(Keeper target, bool complete) {
    // A, B and C, added in that order, are killed as C, B, A. A null target matches those added
    // without one.
    const std::vector newestFirst(cachedTweens.rbegin(), cachedTweens.rend());
    std::erase_if(cachedTweens, [&](const TweenObject& cached) { return cached.target == target; });
    for (const TweenObject& cached : newestFirst)
        if (cached.target == target) cached.tween.Kill(complete);
}

void TweenCache::KillAll(bool complete) {
    for (const TweenObject& cached : std::exchange(cachedTweens, {})) cached.tween.Kill(complete);
}
