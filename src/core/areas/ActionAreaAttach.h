#pragma once

#include "core/areas/ActionArea.h"

class ObjectSortable;
class SortingGroup;

/// An area that holds what is dropped on it: a floor, a table top, a plate. Its place among its owner's holding
/// areas is what a save remembers.
class ActionAreaAttach : public ActionArea {
public:
    using ItemEvent = Event<Ref<ActionAreaAttach>, Ref<ItemDraggable>>;
    static constexpr int NoLimit = -1;

    static void Describe(Type<ActionAreaAttach>& type);

    /// A holder takes wrapped things, as a table takes a present; one that acts on what it gets says otherwise.
    ActionAreaAttach() { allowWrappedItem = true; }

    void OnLoaded() override;
    /// Also adopts and initialises the objects that the data placed under the area.
    void Initialize() override;
    void ToggleArea(ObjectState state, bool withChildren) override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    void OnItemHovering(Ref<ItemDraggable> item) override;
    void SortInArea(Ref<ISortingProxy> sortingProxy, Vec2 position) override;
    void OnDestroyed() override { OnObjectDestroyed(); }

    /// A snapshot, in the order taken.
    virtual std::vector<Ref<SaveableObject>> PossessedObjects() const;
    /// The same without the static objects.
    std::vector<Ref<ItemDraggable>> PossessedItems() const;
    /// The first object held, when that is an item.
    Ref<ItemDraggable> FirstItem() const;
    int PossessedCount() const;
    bool IsEmpty() const { return PossessedCount() == 0; }
    bool Holds(Ref<ItemDraggable> item) const;
    Ref<SaveableObject> GetPossessedObjectWithID(std::string_view id) const;
    virtual void RemovePossessedObject(Ref<ItemDraggable> item);
    void ReleaseAllItems();

    /// Sorts everything held where it stands, down to the innermost items.
    void SortChildObjects();
    /// Has the held items follow the area's reference.
    virtual void UpdateAreaSorting();
    Ref<SortingGroup> AreaSortingGroup();

    bool IsAreaFull() const;
    bool IsItemDepthAccepted(Ref<ItemDraggable> item) const;
    int MaxStackingDepth() const;
    int OverrideMaxStackingDepth() const { return overrideMaxStackingDepth; }
    void SetOverrideMaxStackingDepth(int depth) { overrideMaxStackingDepth = depth; }
    bool IsFloorArea() const { return isFloorArea; }

    ItemEvent OnItemAttached;
    ItemEvent OnItemInPosition;
    ItemEvent OnItemDetached;
    ItemEvent OnItemIsHovering;

protected:
    void OnActionTriggered(Ref<ItemDraggable> item) override;
    void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) override;
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    virtual void OnObjectDestroyed();
    /// On a floor, a thing that would come to rest behind another that covers all of it rests just in front of
    /// that one instead.
    Vec2 InFrontOfCovers(Ref<ItemDraggable> item, Vec2 target) const;
    /// A thing let go here moves nearer, then to either side, until a finger meets it there, at its place shifted by
    /// `offset` as a character sits or lies. It stays wholly on the surface while it does. On a floor it also comes out
    /// from behind what stands there, as a stall or a tall cupboard, where the floor has room in front of it.
    Vec2 InReach(Ref<ItemDraggable> item, Vec2 target, Vec2 offset);
    /// The line or board on which what comes to rest here stands: a shelf's, a table's, a tray's. None for a zone, in
    /// which things stay wherever they are put, for a floor, whose ends are the world's, and for water.
    virtual Ref<Collider> RestingSurface() const { return nullptr; }
    /// Moves a place for `item` along the surface, so that all of the item's drawn width, as it will rest here,
    /// stands on it where the surface is the wider, and so that it stands in the middle of it where it is not, unless
    /// it is carried. Characters, stains and things that keep their own place are left where they are.
    std::function<Vec2(Vec2)> WhollyOnSurface(Ref<ItemDraggable> item);
    /// What rests on the same prop as someone sitting, at the height of their seat, as on a bench's boards beside
    /// them, is drawn behind them: a thing that the sitter would hide there steps along its area to their side.
    void KeepClearOfSitters(Ref<ItemDraggable> item);
    /// The same for all that this area's neighbours at its height hold, once `sitter` has sat down here.
    void MakeRoomFor(Ref<ItemDraggable> sitter);
    /// How far up or down a thing resting here may move from its place while it rests, relative to what rests
    /// beside it, as things bobbing in water do.
    virtual float RestingSway(Ref<ItemDraggable>) const { return 0; }

    int maxItems = NoLimit;
    /// Held objects are ordered among each other, as one group, instead of each by itself.
    bool sortAbsoluteInside = true;

private:
    struct PossessedSortingData {
        Ref<ISortingProxy> sortingProxy;
        float yPos = 0;
    };

    static bool SortByLowestFirst(const PossessedSortingData& a, const PossessedSortingData& b);
    void UpdateSortingEntry(Ref<ISortingProxy> sortingProxy, Vec2 position);
    void RemoveSortingEntry(Ref<ItemDraggable> item);

    std::vector<Ref<SaveableObject>> possessedObjects;
    std::vector<Ref<ObjectSortable>> possessedSortableObjects;
    int maxStackingDepth = NoLimit;
    /// What the area that holds this area's owner leaves of its own limit.
    int overrideMaxStackingDepth = NoLimit;
    bool isFloorArea = false;
    /// In the order of their arrival, which decides between equal heights.
    std::vector<PossessedSortingData> sortedObjectList;
    Ref<SortingGroup> areaSortingGroup;
};

/// How to look for a place where a finger meets a thing: nearer (lower) from where it was let go, down to
/// `nearest`, then the same a little to either side; every place goes through `clamp`.
struct ReachSearch {
    std::function<Vec2(Vec2)> clamp;
    float nearest = 0;
    /// The item's origin lies this far from the place, as a character sits or lies.
    Vec2 offset{0};
    /// It is touchable all the way up and down by this much.
    float sway = 0;
    /// These must stay touchable too.
    std::vector<Ref<ItemDraggable>> keepClear;
    /// How it is sorted at a place, where not by the height on the floor alone.
    std::function<void(Ref<ItemDraggable>, Vec2)> sort;
    /// How it is turned once it rests there, as a long thing lies on a floor.
    std::optional<Vec3> turn;
    /// Whether it is also seen as it stands there, where that matters.
    std::function<bool(Ref<ItemDraggable>)> seen;
};
/// The first such place, or none. The item is back where it was when this returns.
std::optional<Vec2> FindPlaceInReach(Ref<ItemDraggable> item, Vec2 target, const ReachSearch& search);

/// The item and all that it carries, at any depth; a holder comes before what it holds.
std::vector<Ref<ItemDraggable>> StackOf(Ref<ItemDraggable> item);
/// What lies directly in the item's own holding areas.
std::vector<Ref<ItemDraggable>> ItemsHeldBy(Ref<ItemDraggable> item);
