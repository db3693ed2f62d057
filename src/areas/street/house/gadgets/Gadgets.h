#pragma once

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class ClipPlayer;
class EffectController;
class StreetSVGAnimator;
class SVGFrameAnimatorHelper;

/// A phone that a tap makes ring and light up, until the next tap.
class StreetHouse1Phone : public ItemDraggable {
public:
    static void Describe(Type<StreetHouse1Phone>& type);

    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void Reset() override;

protected:
    void OnItemTap() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    void SetOn();
    void SetOff();
    void StopRinging();

    Ref<EffectController> particleEffect;
    Ref<Object> onScreenEffect;

    bool isOn = false;
    PropSound ring;
};

/// A toy robot that waves and beeps when it is picked up.
class StreetHouse1Robot : public ItemDraggable {
public:
    static void Describe(Type<StreetHouse1Robot>& type);

protected:
    void HandleOnDragStartSpecificActions() override;

private:
    Ref<StreetSVGAnimator> leftHand, rightHand;
    /// Frame 0 is lit.
    Ref<SVGFrameAnimatorHelper> eyes;
};

/// An alarm clock that goes off when it is picked up, for as long as the first of its `customSounds` lasts.
class StreetHouse1AlramClock : public ItemDraggable {
public:
    static void Describe(Type<StreetHouse1AlramClock>& type);

    void OnDeactivated() override;

protected:
    void HandleOnDragStartSpecificActions() override;

private:
    void PlayAnimation();
    void StopAnimation();

    Ref<ClipPlayer> animation;
    Ref<EffectController> particle;

    PropSound bellSound;
};

/// An umbrella, which is open while a character holds it.
class Umbrella : public ItemDraggable {
public:
    static void Describe(Type<Umbrella>& type);

    void Reset() override;

protected:
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) override;

private:
    void Unfold(bool opens);
    void ShutAtOnce();

    /// From shut to open.
    Ref<StreetSVGAnimator> animation;
};
