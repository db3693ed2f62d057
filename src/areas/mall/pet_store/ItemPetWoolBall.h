#pragma once

#include "core/items/ItemDraggable.h"

/// A ball of wool. Put on the floor, a pet can be set on top of it, and the ball rolls to and fro under the pet until
/// the pet is taken off.
class ItemPetWoolBall : public ItemDraggable {
public:
    static constexpr float MaxRoll = 1;
    static constexpr float HolderDegreesPerRoll = -20;
    static constexpr float BallDegreesPerRoll = 90;

    static void Describe(Type<ItemPetWoolBall>& type);

    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnAttachedToArea(Ref<ActionArea> area) override;
    void OnDetachedFromArea(Ref<ActionArea> area) override;

    void TogglePetHolder(bool enable);
    void TogglePlaying(bool isPlaying);
    void StartPlayingTween();
    void ResetBall();
    bool IsPetAttached() const { return isPetAttached; }
    Ref<ActionAreaAttach> PetHolder() const { return petHolder; }

private:
    void OnPlaceReportsItem(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item);
    void StopListening();

    Ref<Object> horizontalContainer;
    Ref<Object> ballSVG;
    Ref<ActionAreaAttach> petHolder;
    Tween ballRotationSequence;
    /// The area that the ball lies on, until it has reported the ball in place.
    Ref<ActionAreaAttach> place;
    bool isPetAttached = false;
    bool enablePetHolder = true;
};
