#pragma once

#include "core/scenes/objects/SaveableObjectDynamic.h"

class ActionArea;
struct PositionData;

/// A saved object that is made from an item template, and known by that template's id.
class ItemBase : public SaveableObjectDynamic {
public:
    static void Describe(Type<ItemBase>& type);

    int ItemId() const { return itemId; }
    void SetItemId(int id) { itemId = id; }

    void OnLoaded() override;
    void Initialize() override;
    /// What is stacked on the item counts towards its highest order.
    void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    std::shared_ptr<SaveData> GetSaveData() override;

    virtual bool IsOwnSlot(Ref<ActionArea> itemSlot) const;
    /// True for the item's own object too.
    bool IsParentOf(Ref<Object> object) const { return object->IsInside(Self()); }
    /// Also takes the item out from under its parent object.
    void ApplyPositionData(const PositionData& position);
    /// Makes it a root of the active scene, where it stands.
    void LeaveParentObject();

protected:
    virtual void ReportToScene();
    virtual void HandleOnSortedRendererControllerUpdated();

    int itemId = 0;
};
