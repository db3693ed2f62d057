#pragma once

#include "core/saving/records/SaveData.h"
#include "core/scenes/objects/BaseHooks.h"
#include "core/scenes/objects/ObjectInitializer.h"
#include "core/scenes/objects/ObjectState.h"
#include "core/sorting/ISortingProxy.h"

class ActionArea;
class ActionAreaAttach;
class ItemDraggable;
class SortedRendererController;
struct HierarchyData;

/// Anything whose state or place is saved. It owns the drop areas on and under it, down to the next saveable object:
/// those that the data lists, then the rest depth first. The order of its holding areas is stored in saves.
class SaveableObject : public ObjectInitializer, public ISortingProxy {
public:
    static void Describe(Type<SaveableObject>& type);

    void OnLoaded() override;
    void Initialize() override;

    ObjectState CurrentState() const { return currentState; }
    virtual void ToggleObject(ObjectState state, bool withChildren = true);
    /// ToggleObject, reporting an override that forgot its base.
    void ToggleObjectChecked(ObjectState state, bool withChildren = true);
    virtual void ToggleOwnedAreas(ObjectState state, bool withChildren = true);
    /// Run when an item goes back to the pool.
    virtual void Reset();
    /// Reset, reporting an override that forgot its base.
    void ResetChecked();

    const std::vector<Ref<ActionArea>>& OwnedAreas() const { return ownedAreas; }
    /// The owned areas that hold things. A position in this list is the area index of the saved tree.
    std::vector<Ref<ActionAreaAttach>> GetSaveableAreas() const;
    void SortOwnedAreas();

    /// May be empty.
    Ref<SortedRendererController> GetSortedRendererController() const { return sortedRendererController; }
    void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) override;
    int GetSortingLayerValue() const override;
    int GetOrderInLayer() const override;
    int MaxSortingOrder() const { return maxSortingOrder; }
    /// The greatest width and the greatest height among its renderers.
    Vec2 GetObjectDimensions() const;

    /// The record that carries this object's identity, made at first use.
    const std::shared_ptr<SaveData>& OwnRecord();
    /// With null, the next use makes a record with a new identity.
    void SetOwnRecord(std::shared_ptr<SaveData> record) { saveData = std::move(record); }
    const std::string& UniqueDataID() { return OwnRecord()->UniqueId; }
    int DefaultLocationID() { return OwnRecord()->DefaultLocationId; }

    /// Takes the record as its own and reads back the fields that the class declares `Saved`, when the record is the
    /// class's own; a record of another class restores this base part only. An override calls this first.
    virtual void ApplySaveData(std::shared_ptr<SaveData> data);
    /// The record, with the fields that the class declares `Saved`. Classes whose record is a struct of its own
    /// build it from this: `auto record = Extend<LampSaveData>(Base::GetSaveData());`
    virtual std::shared_ptr<SaveData> GetSaveData();
    /// The forms that the core calls, reporting an override that forgot its base.
    void ApplySaveDataChecked(std::shared_ptr<SaveData> data);
    std::shared_ptr<SaveData> GetSaveDataChecked();
    /// The id of this object's node in the saved tree.
    virtual std::string HierarchyId() { return UniqueDataID(); }
    /// This object's node of the saved tree, with an empty list of children. As with FreshRecord, it is the one that
    /// it gave at the save before the last where nothing else holds that any more.
    std::shared_ptr<HierarchyData> FreshNode();
    /// Whether the record is of this class's own `Record`, so that ApplySaveData reads its `Saved` fields back.
    bool IsOwnRecord(const std::shared_ptr<SaveData>& data) const;
    /// Whether the record is saved as well as the node.
    virtual bool MarkedForSaving() const { return true; }

protected:
    /// Says that an override does the base's work in a way of its own, on purpose, so that it is not reported.
    void ReplacesBase(BaseHook hook) { Calls().Reached(int(hook)); }

    virtual std::shared_ptr<SaveData> NewSaveData() = 0;
    /// A record of exactly the class `R`, as a new one is, for GetSaveData to fill in. It is the one that this object
    /// gave at the save before the last where nothing else holds that any more, so that saving a location again
    /// neither makes nor frees a record for each of its objects.
    template <class R> std::shared_ptr<R> FreshRecord();
    /// The part `member` of the record that this object gave at the save before the last, where nothing else holds
    /// that record or the part, to be filled in again; null otherwise. Taken before FreshRecord sets the record back.
    template <class R, class P> std::shared_ptr<P> SparePart(std::shared_ptr<P> R::*member);
    /// A fresh `R` that starts with what the record of the base class says.
    template <class R, class Base = typename R::Extensible>
    std::shared_ptr<R> Extend(const std::shared_ptr<SaveData>& base) {
        auto record = FreshRecord<R>();
        static_cast<Base&>(*record) = RecordAs<Base>(base);
        return record;
    }
    bool SetsUpItself(Ref<Component> component) const override;

    virtual void OnItemAttachedToOwnedArea(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {}
    virtual void OnItemInPositionInOwnedArea(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {}
    virtual void OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {}
    virtual void OnItemHoveringInOwnedArea(Ref<ActionAreaAttach>, Ref<ItemDraggable>) {}

    std::vector<Ref<ActionArea>> ownedAreas;
    Ref<SortedRendererController> sortedRendererController;
    ObjectState currentState = ObjectState::Active;
    int maxSortingOrder = 0;

private:
    void GatherAreas(Ref<Object> object);
    void FindAndAddDirectLinkedArea();
    void ListenToOwnedAreaActions();

    std::shared_ptr<SaveData> saveData;
    /// What the last save was given, and what the one before was, for FreshRecord.
    std::shared_ptr<SaveData> lastGiven, spareRecord;
    std::shared_ptr<HierarchyData> lastNode, spareNode;
};

template <class R> std::shared_ptr<R> SaveableObject::FreshRecord() {
    if (!spareRecord || spareRecord.use_count() != 1 || typeid(*spareRecord) != typeid(R)) return std::make_shared<R>();
    auto record = std::static_pointer_cast<R>(std::exchange(spareRecord, nullptr));
    *record = R();
    return record;
}

template <class R, class P> std::shared_ptr<P> SaveableObject::SparePart(std::shared_ptr<P> R::*member) {
    if (spareRecord.use_count() != 1) return nullptr;
    // Most are of exactly the class asked for, which is told without a cast.
    auto* const record =
        typeid(*spareRecord) == typeid(R) ? static_cast<R*>(spareRecord.get()) : dynamic_cast<R*>(spareRecord.get());
    if (!record || (record->*member).use_count() != 1) return nullptr;
    return std::exchange(record->*member, nullptr);
}
