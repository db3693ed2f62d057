/*
 * Gives an item its id, reports it to the local scene, and saves and restores its id and position.
 * Loading settles the id, and initializing ties the item's sorting to that of its areas. Restoring
 * takes the item out of its parent and puts it where the record says.
 */
#include "core/items/ItemBase.h"

#include "content/items/ItemFactory.h"
#include "core/areas/kitchen/ActionAreaCombineFood.h"
#include "core/saving/records/ItemSaveData.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/sorting/SortedRendererController.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/objects/Scenes.h"

void ItemBase::Describe(Type<ItemBase>& type) {
    type.Base<SaveableObjectDynamic>().RecordBase<ItemSaveData>().Optional("itemId", &ItemBase::itemId);
}

void ItemBase::OnLoaded() {
    SaveableObjectDynamic::OnLoaded();
    // An id from the data wins; only 0, which stands for none, is looked up by name.
    if (itemId != 0) return;
    // An item that a scene's own data places is known by the scene and its name.
    const std::string source(ObjectBuilder::TemplateName());
    // An item with a parent is looked up as "source/name", one without as the template name alone.
    // An unknown name leaves the id at 0.
    itemId = ItemFactory::GetItemId(Self()->Parent() ? source + "/" + Self()->Name() : source).value_or(0);
}

void ItemBase::Initialize() {
    SaveableObjectDynamic::Initialize();
    if (sortedRendererController)
        sortedRendererController->OnControllerUpdated.Bind(this, &ItemBase::HandleOnSortedRendererControllerUpdated);
    ReportToScene();
}

void ItemBase::ReportToScene() {
    if (const auto scene = LocalSceneManager::Find()) scene->NotifyItemActivated(this);
}

void ItemBase::SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) {
    SaveableObjectDynamic::SetSortingLayerValueAndOrder(sortingLayerValue, sortingOrder);
    if (!sortedRendererController) return;
    // Raises the item's highest order to cover what its areas hold: if it ends at 5 and a held
    // object reaches 8, it becomes 8. Food combining areas are left out.
    for (const auto& area : GetSaveableAreas()) {
        if (area.Is<ActionAreaCombineFood>()) continue;
        for (const auto& held : area->PossessedObjects())
            maxSortingOrder = std::max(maxSortingOrder, held->MaxSortingOrder());
    }
}

void ItemBase::HandleOnSortedRendererControllerUpdated() {
    // Passes the change on, so that what lies in the item's areas is sorted anew along with it.
    for (const auto& area : GetSaveableAreas()) area->UpdateAreaSorting();
}

bool ItemBase::IsOwnSlot(Ref<ActionArea> itemSlot) const {
    return Contains(ownedAreas, itemSlot);
}

std::shared_ptr<SaveData> ItemBase::GetSaveData() {
    const std::shared_ptr<SaveData> base = SaveableObjectDynamic::GetSaveData();
    const auto record = FreshRecord<ItemSaveData>();
    record->SetBaseData(*base);
    // Copied by itself, next to the base data, so that the new record carries it too.
    record->declared = base->declared;
    record->ItemId = itemId;
    record->Position = PositionData::Of(Self());
    return record;
}

void ItemBase::ApplySaveData(std::shared_ptr<SaveData> data) {
    const auto& record = RecordAs<ItemSaveData>(data);
    SaveableObjectDynamic::ApplySaveData(data);
    // Replaces the id found at loading, so the record decides which item this is.
    itemId = record.ItemId;
    ApplyPositionData(record.Position);
}

void ItemBase::ApplyPositionData(const PositionData& position) {
    // Comes before the position is set, so that the item no longer hangs on its old parent when it
    // is placed.
    LeaveParentObject();
    // Depth is not restored: z is always 0.
    Self()->SetPosition(Vec3(Vec2(position.position), 0));
    Self()->SetRotation(position.rotation);
}

void ItemBase::LeaveParentObject() {
    // By way of the scene, since an item that comes from the pool would otherwise outlive it.
    Self()->MoveToScene(Scenes::Active());
}
