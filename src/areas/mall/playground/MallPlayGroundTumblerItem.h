/*
 * Holds what a tumbler toy needs to change between idling and shaking: the clip names, the tap
 * sound and the timer that ends a shake.
 */
#pragma once

#include "common/sound/SoundName.h"

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class ClipPlayer;

/// A roly-poly toy: it rocks gently by itself and wobbles hard, with a sound, when it is tapped.
class MallPlayGroundTumblerItem : public ItemDraggable {
public:
    static void Describe(Type<MallPlayGroundTumblerItem>& type);

    void Initialize() override;
    bool IsShaking() const;

protected:
    void OnItemTap() override;
    void OnAttachedToArea(Ref<ActionArea> area) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;

private:
    void PlayIdle();

    static constexpr float ShakeSeconds = 5;

    Ref<ClipPlayer> currentAnimation;
    SoundName soundName = "Playground_Tumblr";
    std::string idleAnimationName = "PlayGroundTumblerIdle";
    std::string shakeAnimationName = "PlayGroundTumblerShake";
    // Set by a tap and cleared on leaving an area, so it stays true after the shaking has ended.
    bool isTapItem = false;
    // The return to idle that a tap has scheduled.
    Pending cacheEnumerator;
    PropSound sound;
};
