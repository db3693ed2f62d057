#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// A place that a swap slot prefers for the item that it pushes out.
struct SwappingAreaSetting {
    static void Describe(Type<SwappingAreaSetting>& type);

    Ref<ActionAreaAttach> swapArea;
    /// The area's own origin when unset.
    Ref<Object> targetPositionInArea;
    bool useJump = false;
};

/// A slot that makes room for a second item by pushing the first one out: to a free neighbour, or down to the
/// height of its falling point. Without a falling point it refuses a second item like any slot.
class ActionAreaSwap : public ActionAreaAttachSlot {
public:
    static void Describe(Type<ActionAreaSwap>& type);

    void Initialize() override;
    bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {}) override;
    bool IsSlotTaken() const override;

    /// Pushes a held item out. It stays when it has nowhere to go.
    void RedirectCurrentItem(Ref<ItemDraggable> item);

protected:
    virtual void InitializeIgnoredAreaList();
    void SettleBeforeSaving() override;
    void OnObjectDestroyed() override;

    /// The classes of area on which a pushed-out item never lands.
    std::vector<const TypeInfo*> ignoreList;

private:
    struct Flight {
        Tween tween;
        Ref<ActionAreaAttach> landingArea;
    };

    const SwappingAreaSetting* FindSwappingArea(Ref<ItemDraggable> item) const;
    Flight FlyToSwappingArea(Ref<ItemDraggable> item, const SwappingAreaSetting& setting);
    Flight FallDown(Ref<ItemDraggable> item);
    void Land(Ref<ItemDraggable> item);
    void EndFlight(Ref<ItemDraggable> item);
    void HandleCurrentFallingItems();

    std::vector<SwappingAreaSetting> swappingAreas;
    Ref<Object> backupFallingPoint;
    bool fallingPointUseJump = true;
    std::map<Ref<ItemDraggable>, Flight> flights;
};

/// A holding area on which pushed-out items never land.
class ActionAreaRejectSwapItem : public ActionAreaAttach {
public:
    static void Describe(Type<ActionAreaRejectSwapItem>& type);
};
