#pragma once

#include "core/areas/ActionAreaSwap.h"

/// A place on a pet for one thing to wear, which pushes out the thing worn before.
class ActionAreaPetAccessory : public ActionAreaSwap {
public:
    static void Describe(Type<ActionAreaPetAccessory>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

protected:
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;

    virtual bool IsAccessory(Ref<ItemDraggable> item) const = 0;
    /// Where the item's origin goes.
    virtual Vec2 TargetPoint(Ref<ItemDraggable> item) const;
    /// What is worn here cannot be gift-wrapped until it is taken off.
    virtual bool LocksWrap() const { return true; }
};

/// The top of a pet's head.
class ActionAreaPetHat : public ActionAreaPetAccessory {
public:
    static void Describe(Type<ActionAreaPetHat>& type);

protected:
    bool IsAccessory(Ref<ItemDraggable> item) const override;
    bool LocksWrap() const override { return false; }
};

/// A pet's eyes.
class ActionAreaPetGlasses : public ActionAreaPetAccessory {
public:
    static void Describe(Type<ActionAreaPetGlasses>& type);

protected:
    bool IsAccessory(Ref<ItemDraggable> item) const override;
    /// The middle of the glasses goes on the eyes.
    Vec2 TargetPoint(Ref<ItemDraggable> item) const override;
};

/// A pet's neck.
class ActionAreaPetNecklace : public ActionAreaPetAccessory {
public:
    static void Describe(Type<ActionAreaPetNecklace>& type);

protected:
    bool IsAccessory(Ref<ItemDraggable> item) const override;
};
