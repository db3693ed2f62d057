#include "areas/street/police_station/ItemGoldBar.h"

#include "common/timing/InvokeHelper.h"
#include "content/props/animation/StreetSVGAnimator.h"

void ItemGoldBar::Describe(Type<ItemGoldBar>& type) {
    type.Base<ItemGeneralMoney>().Required("animation", &ItemGoldBar::animation);
}

void ItemGoldBar::Initialize() {
    ItemGeneralMoney::Initialize();
    InvokeHelper::CancelInvoke(currentInvoke);
    playAnimation();
}

void ItemGoldBar::playAnimation() {
    if (!animation->IsPlaying()) animation->Restart();
    currentInvoke = InvokeHelper::Invoke({this, &ItemGoldBar::playAnimation},
                                         Random::Range(ShortestWaitSeconds, LongestWaitSeconds));
}

void ItemGoldBar::OnObjectDestroyed() {
    InvokeHelper::CancelInvoke(currentInvoke);
}
