#pragma once

#include "core/items/ItemDraggable.h"

class BoxCollider;

/// The box of donuts on the desk. Its lid opens to a tap or in a hand, and the donuts show only while it is open.
class ItemDonutsBox : public ItemDraggable {
public:
    /// A change of the lid waits this long before the next.
    static constexpr float LockOutSeconds = 0.2f;

    static void Describe(Type<ItemDonutsBox>& type);

    void Initialize() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void Reset() override;

    void ToggleCover(bool open);
    void ToggleArea();
    void ToggleCollider();
    bool IsOpen() const { return isOpen; }

protected:
    void OnItemTap() override;
    void HandleOnAttachedToAnimalHand(Ref<Animal> animal) override;
    void HandleOnDetachedFromAnimalHand() override;
    void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    bool CanBeControl() const;
    static void SetCanWrap(Ref<ItemDraggable> item, bool can);

    Ref<Object> openedCover;
    Ref<Object> closedCover;
    Ref<BoxCollider> itemCollider;
    /// Taps and hands may open or close the box from this time on.
    float controlFrom = 0;
    bool isOpen = false;
    Vec2 openColliderSize{4.5f, 4.7f};
    Vec2 closeColliderSize{4.5f, 2.8f};
};
