#pragma once

#include "core/areas/ActionAreaAttach.h"

/// A first-aid item that is applied to a patient.
class FirstAidCenterTreatTool {
public:
    virtual ~FirstAidCenterTreatTool() = default;
    /// Where the tool's origin goes so that it touches the target.
    virtual Vec3 GetTreatOffset(Vec3 targetPosition) = 0;

protected:
    /// Where the tool's origin goes so that its `point` touches the target, measured unscaled and out of its parent.
    static Vec3 OffsetAtRest(Ref<Object> tool, Ref<Object> point, Vec3 targetPosition);
};

/// A tool that is pressed as soon as it is in place. A spot takes one.
class IInjector : public FirstAidCenterTreatTool {
public:
    virtual void OnPistonTap() = 0;
};

/// A tool that sticks. A spot takes one.
class IBandagePatch : public FirstAidCenterTreatTool {};

/// A spot on a patient that takes first-aid tools.
class ActionAreaForTreatment : public ActionAreaAttach {
public:
    static void Describe(Type<ActionAreaForTreatment>& type);

    ActionAreaForTreatment() { allowWrappedItem = false; }

    void Initialize() override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

    bool IsAcceptInjector() const { return isAcceptInjector; }
    bool IsSlot() const { return isSlot; }
    Ref<Object> AttachPoint() const { return attachPoint; }
    /// The patient.
    Ref<ItemDraggable> Parent() const { return parent; }

protected:
    void OnItemWrapped(Ref<ItemDraggable> item, bool wrapped, bool fromSaveData) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void StartPositionItemSequence(Ref<ItemDraggable> item, Vec2 targetPosition) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    bool isAcceptInjector = false;
    bool isSlot = false;
    Ref<Object> attachPoint;
    Ref<ItemDraggable> parent;
};
