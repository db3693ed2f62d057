#pragma once

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class BoxCollider;
class EffectController;
class StreetSVGAnimator;

/// The treasure map from the drift bottle: a tap unrolls it, and another rolls it up again.
class BeachDriftBottleMap : public ItemDraggable {
public:
    static void Describe(Type<BeachDriftBottleMap>& type);

    void Initialize() override;

    bool IsOpen() const { return isOpen; }
    void PlayAnimation();
    void PlaySound(const SoundInfo& sound);

protected:
    void OnItemTap() override;

private:
    Ref<StreetSVGAnimator> mapAnimation;
    bool isOpen = false;
    Ref<EffectController> effect;
    SoundInfo openSoundName;
    SoundInfo closeSoundName;
    Ref<BoxCollider> currentColliser;
    Vec2 colliderOpenSize{2.4f, 1.8f};
    Vec2 colliderCloseSize{1, 1.2f};
    PropSound playing;
};
