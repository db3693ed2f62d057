/*
 * Implements the common part of saved objects: owning drop areas, switching state, sorting, and
 * giving and taking records. Loading collects the areas, and Initialize sets them up and listens
 * to them before the rest of the branch is set up. For saving, the object keeps what it gave at
 * the last two saves, so that older records and nodes can be filled in again once nobody else
 * holds them. The Checked forms wrap the virtual hooks, whose base versions mark that they ran.
 */
#include "core/scenes/objects/SaveableObject.h"

#include "core/areas/ActionAreaAttach.h"
#include "core/saving/records/HierarchyData.h"
#include "core/scenes/objects/BaseHooks.h"
#include "core/sorting/SortedRendererController.h"

void SaveableObject::Describe(Type<SaveableObject>& type) {
    type.Base<ObjectInitializer>()
        .RecordBase<SaveData>()
        .Optional("ownedAreas", &SaveableObject::ownedAreas)
        .Derived("sortedRendererController", &SaveableObject::sortedRendererController);
}

void SaveableObject::OnLoaded() {
    GatherAreas(Self());
    ObjectInitializer::OnLoaded();
}

void SaveableObject::GatherAreas(Ref<Object> object) {
    // AddUnique leaves areas from the data where they are and appends the others. If the data
    // lists B, and the object carries A and B, the result is B, A. Changing this walk would change
    // the area indices in existing saves.
    for (const Ref<ActionArea>& area : object->GetAll<ActionArea>()) AddUnique(ownedAreas, area);
    for (const Ref<Object>& child : object->Children())
        if (!child->Get<SaveableObject>()) GatherAreas(child);
}

bool SaveableObject::SetsUpItself(Ref<Component> component) const {
    // Initialize below treats the controller on its own, so the inherited list must not contain it
    // as well.
    return component == sortedRendererController || ObjectInitializer::SetsUpItself(component);
}

void SaveableObject::Initialize() {
    // Picks up areas on this very object that are not in the list yet; children are not searched
    // again.
    FindAndAddDirectLinkedArea();
    if (sortedRendererController) {
        sortedRendererController->RestoreRenderersToBaseData();
        sortedRendererController->RefreshRenderersData();
    }
    for (const Ref<ActionArea>& area : ownedAreas) {
        if (!area) {
            Log::Info("{} Has Area Missing !!!!", Self()->Name());
            continue;
        }
        InitializeChecked(*area);
        area->SetOwner(this);
    }
    // The handlers are bound before the components and child branches are initialised, so that an
    // item attached during that step already reaches them.
    ListenToOwnedAreaActions();
    ObjectInitializer::Initialize();
}

void SaveableObject::FindAndAddDirectLinkedArea() {
    for (const Ref<ActionArea>& area : Self()->GetAll<ActionArea>()) AddUnique(ownedAreas, area);
}

void SaveableObject::ListenToOwnedAreaActions() {
    for (const Ref<ActionAreaAttach>& area : GetSaveableAreas()) {
        area->OnItemAttached.Bind(this, &SaveableObject::OnItemAttachedToOwnedArea);
        area->OnItemInPosition.Bind(this, &SaveableObject::OnItemInPositionInOwnedArea);
        area->OnItemDetached.Bind(this, &SaveableObject::OnItemDetachedFromOwnedArea);
        area->OnItemIsHovering.Bind(this, &SaveableObject::OnItemHoveringInOwnedArea);
    }
}

void SaveableObject::ToggleObject(ObjectState state, bool withChildren) {
    Calls().Reached(int(BaseHook::ToggleObject));
    // Asking for the current state does nothing at all; the owned areas are not touched either,
    // even if they differ.
    if (state == currentState) return;
    ToggleOwnedAreas(state, withChildren);
    const bool hides = state == ObjectState::InActiveAndHiding;
    // Renderers are switched only when hiding begins or ends. Active to InActive leaves them as
    // they are, while InActiveAndHiding to InActive shows them again. The test needs the old
    // state, so currentState is set last, and an override of ToggleOwnedAreas still sees the old
    // one.
    if (sortedRendererController && (hides || currentState == ObjectState::InActiveAndHiding))
        sortedRendererController->ToggleRenderers(!hides);
    currentState = state;
}

void SaveableObject::ToggleOwnedAreas(ObjectState state, bool withChildren) {
    for (const Ref<ActionArea>& area : ownedAreas) {
        if (area)
            area->ToggleArea(state, withChildren);
        else
            Log::Error("SaveableObject: some ownedAreas in {} are missing!", Self()->Name());
    }
}

std::vector<Ref<ActionAreaAttach>> SaveableObject::GetSaveableAreas() const {
    std::vector<Ref<ActionAreaAttach>> areas;
    for (const Ref<ActionArea>& area : ownedAreas)
        if (const auto holding = area.As<ActionAreaAttach>()) areas.push_back(holding);
    return areas;
}

void SaveableObject::SortOwnedAreas() {
    for (const Ref<ActionAreaAttach>& area : GetSaveableAreas()) area->SortChildObjects();
}

void SaveableObject::SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) {
    // Without a controller the maximum is the lowest int, which is below any real order.
    // Subtracting from it would overflow.
    maxSortingOrder =
        sortedRendererController
            ? sortedRendererController->SetSortingLayerAndRelativeSortingOrder(sortingLayerValue, sortingOrder)
            : std::numeric_limits<int>::min();
}

int SaveableObject::GetSortingLayerValue() const {
    return sortedRendererController ? sortedRendererController->GetBottomSortingLayerValue() : 0;
}

int SaveableObject::GetOrderInLayer() const {
    return sortedRendererController ? sortedRendererController->GetBottomOrderInLayer() : 0;
}

Vec2 SaveableObject::GetObjectDimensions() const {
    Vec2 size(0);
    if (!sortedRendererController) return size;
    // Each axis is taken by itself and positions are ignored: renderers of 2 by 1 and 1 by 3 give
    // 2 by 3, however far apart they are.
    for (const Ref<Renderer>& renderer : sortedRendererController->Renderers())
        if (renderer) size = glm::max(size, renderer->WorldBounds().Size());
    return size;
}

const std::shared_ptr<SaveData>& SaveableObject::OwnRecord() {
    if (!saveData) saveData = NewSaveData();
    return saveData;
}

// Nodes rotate through two slots. The first save makes A, the second makes B and moves A to
// spareNode, and the third fills A in again if this object is its only holder. An empty slot has a
// use count of 0, so it leads to a new node as well.
std::shared_ptr<HierarchyData> SaveableObject::FreshNode() {
    std::shared_ptr<HierarchyData> node;
    if (spareNode.use_count() == 1) {
        node = std::exchange(spareNode, nullptr);
        // The id is set again because the object may have been given another record since that
        // save.
        node->dataId = HierarchyId();
        // What it held at that save goes, and the room of the list stays.
        if (node->children)
            node->children->clear();
        else
            node->children.emplace();
    } else {
        node = HierarchyData::Make(HierarchyId());
        node->children.emplace();
    }
    spareNode = std::exchange(lastNode, node);
    return node;
}

void SaveableObject::Reset() {
    Calls().Reached(int(BaseHook::Reset));
}

void SaveableObject::ResetChecked() {
    Calls().Expect(*this, int(BaseHook::Reset), "Reset", [&] { Reset(); });
}

void SaveableObject::ApplySaveData(std::shared_ptr<SaveData> data) {
    Calls().Reached(int(BaseHook::ApplySaveData));
    // Null is taken over too: the old identity is dropped, and OwnRecord makes a new one when next
    // asked.
    saveData = std::move(data);
    if (!saveData) return;
    ReadContext context;
    // The cast to void gives the address of the complete object, which is what its type describes.
    // With several base classes, `this` may point elsewhere in it.
    GetType().ReadSaved(dynamic_cast<void*>(this), saveData->declared, context);
}

std::shared_ptr<SaveData> SaveableObject::GetSaveData() {
    Calls().Reached(int(BaseHook::GetSaveData));
    // This is the object's own record and not a copy, so whoever keeps it sees the values of the
    // next save.
    const std::shared_ptr<SaveData>& record = OwnRecord();
    WriteContext context;
    record->declared = GetType().WriteSaved(dynamic_cast<const void*>(this), context);
    return record;
}

bool SaveableObject::IsOwnRecord(const std::shared_ptr<SaveData>& data) const {
    // A record without a stored name never counts as the class's own.
    return data && !data->declared.storedName.empty() && data->declared.storedName == GetType().RecordName();
}

void SaveableObject::ApplySaveDataChecked(std::shared_ptr<SaveData> data) {
    Calls().Expect(*this, int(BaseHook::ApplySaveData), "ApplySaveData", [&] { ApplySaveData(std::move(data)); });
}

std::shared_ptr<SaveData> SaveableObject::GetSaveDataChecked() {
    auto record = Calls().Expect(*this, int(BaseHook::GetSaveData), "GetSaveData", [&] { return GetSaveData(); });
    // Rotates only after GetSaveData has run, since FreshRecord and SparePart take from
    // spareRecord during that call. A class that returns its own record each time gives the same
    // pointer, and then nothing moves. Calling GetSaveData directly skips the rotation.
    if (record != lastGiven) spareRecord = std::exchange(lastGiven, record);
    return record;
}

void SaveableObject::ToggleObjectChecked(ObjectState state, bool withChildren) {
    Calls().Expect(*this, int(BaseHook::ToggleObject), "ToggleObject", [&] { ToggleObject(state, withChildren); });
}
