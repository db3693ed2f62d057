/*
 * Replays an animation at random intervals through a method that schedules its own next call.
 */
#include "areas/street/police_station/ItemGoldBar.h"

#include "content/props/animation/StreetSVGAnimator.h"

void ItemGoldBar::Describe(Type<ItemGoldBar>& type) {
    type.Base<ItemGeneralMoney>().Required("animation", &ItemGoldBar::animation);
}

void ItemGoldBar::Initialize() {
    ItemGeneralMoney::Initialize();
    // Ends a chain that is already running, so that initialising again does not leave two side by
    // side.
    currentInvoke.Cancel();
    playAnimation();
}

void ItemGoldBar::playAnimation() {
    // A run still in progress is not cut short, and the next call is scheduled either way.
    if (!animation->IsPlaying()) animation->Restart();
    currentInvoke = CallLater("playAnimation", Random::Range(ShortestWaitSeconds, LongestWaitSeconds),
                              {this, &ItemGoldBar::playAnimation});
}

void ItemGoldBar::OnObjectDestroyed() {
    currentInvoke.Cancel();
}
