/*
 * Sets the speed or time of all of a player's clips together. The SetTo functions share Pose, then
 * either stop the player on that pose or let it run on at a given speed.
 */
#include "common/actions/AnimationHelper.h"

namespace QZCommon::AnimationHelper {
namespace {

/// Every clip goes to `seconds` plus that part of its length.
void Pose(ClipPlayer& animation, float seconds, float percentage) {
    // Only playing clips are sampled below, so a halted player is started first.
    if (!animation.IsPlaying()) animation.Play();
    // With 0 seconds and a percentage of 0.5, a clip of 2 seconds goes to 1 and one of 4 seconds
    // to 2.
    for (auto& [name, clip] : animation.Clips()) clip.time = seconds + percentage * clip.length;
    for (const auto& [name, clip] : animation.Clips())
        if (animation.IsPlaying(name)) animation.Sample(name);
}

} // namespace

void SetPlaySpeed(Ref<ClipPlayer> animation, float speed) {
    for (auto& [name, clip] : animation->Clips()) clip.speed = speed;
}

void SetPlaySpeed(Ref<ClipPlayer> animation, float speed, std::string_view clipName, bool invert) {
    for (auto& [name, clip] : animation->Clips())
        if ((name == clipName) != invert) clip.speed = speed;
}

void SetToTime(Ref<ClipPlayer> animation, float time) {
    Pose(*animation, time, 0);
    animation->Stop();
}

void SetToPercentage(Ref<ClipPlayer> animation, float percentage) {
    Pose(*animation, 0, percentage);
    animation->Stop();
}

void SetToEnd(Ref<ClipPlayer> animation) {
    SetToPercentage(animation, 1);
}

void SetToTimeAndPlay(Ref<ClipPlayer> animation, float time) {
    Pose(*animation, time, 0);
    // Replaces any speed set earlier, on clips that are not playing too.
    SetPlaySpeed(animation, 1);
}

void SetToPercentageAndPlay(Ref<ClipPlayer> animation, float percentage, float speed) {
    Pose(*animation, 0, percentage);
    SetPlaySpeed(animation, speed);
}

} // namespace QZCommon::AnimationHelper
