#pragma once

#include "areas/holiday/forest/ItemWildAnimal.h"
#include "engine/tweens/Tween.h"

/// The penguin: in the middle of its waddle it stops to blow a bubble.
class ItemHolidayMountainPenguin : public ItemWildAnimal {
public:
    static void Describe(Type<ItemHolidayMountainPenguin>& type);

    void TryToPlayRandomAnimation(bool isForce, bool isActive) override;
    bool IsBlowing() const { return bubbleTween.IsActive(); }

protected:
    void PlayAnimationFromList(const std::vector<WildAnimalAnimationData>& list, bool isActive) override;
    void OnObjectDestroyed() override;

private:
    void OnAnimatorFrame(Ref<StreetSVGAnimator> animator, int frame);
    void OnBubbleDone();

    Ref<StreetSVGAnimator> bubbleAnimation;
    int bubbleFrame = 32;
    Tween bubbleTween;
};
