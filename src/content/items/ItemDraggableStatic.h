#pragma once

#include "core/items/ItemDraggable.h"
#include "core/saving/records/ItemSaveData.h"

/// An item that can be waved about but always goes back to its place, such as the fish food on its stand.
class ItemDraggableStatic : public ItemDraggable {
public:
    static void Describe(Type<ItemDraggableStatic>& type);

    void Initialize() override;
    void Reset() override;
    void ApplySaveData(std::shared_ptr<SaveData> data) override;
    std::shared_ptr<SaveData> GetSaveData() override;
    void OnItemTriggeredArea(Ref<ActionArea> area) override;
    bool KeepsItsOwnPlace() const override { return defaultPosition && parentArea; }

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void MoveBack();

    std::optional<PositionData> defaultPosition;
    /// The first area that accepted it.
    Ref<ActionArea> parentArea;

private:
    void OnTryingToMoveCameraFloor();
    void LockCamera(bool locked);
};
