#pragma once

#include "common/input/IQZRaycastReceiverSortingProxy.h"
#include "content/characters/AnimalPose.h"
#include "core/areas/ActionAreaSettings.h"
#include "core/items/ItemDraggableSize.h"
#include "core/items/ItemRotationType.h"
#include "core/items/food/FoodItemTypes.h"
#include "core/scenes/objects/IInitializeable.h"
#include "core/scenes/objects/ObjectState.h"
#include "engine/Prelude.h"

class ISortingProxy;
class ItemDraggable;
class SaveableObject;

/// A drop target: a zone that decides whether an item may enter, moves it into place and sorts it in depth.
/// It does not keep what it took; ActionAreaAttach does. Points are in the world unless called local.
///
/// In data, the filter flags follow from the lists that are given and the sorting modes from the references.
/// With no reference, the area and its items sort `sortOffset` above `sortAbove`, which is by default the picture
/// of the prop or item that the area is on; where there is no such picture they sort by position.
class ActionArea : public Component, public IInitializeable, public IQZRaycastReceiverSortingProxy {
public:
    NESTED_ENUM(AcceptedItemFilterType, None = 0, Size = 1, ItemType = 2, ItemId = 4);
    NESTED_ENUM(ActionAreaSortingMode, Absolute = 0, SortingRenderer = 10, ExternalSortingProxy = 20);

    static void Describe(Type<ActionArea>& type);

    void OnLoaded() override;
    void CheckLoaded(const Data& fields) const override;
    void Initialize() override;
    virtual void ValidateSettings();
    virtual void ToggleArea(ObjectState state, bool withChildren);

    /// Changes nothing.
    virtual bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus);
    virtual bool CanItemTriggerHooverArea(Ref<ItemDraggable> item);
    virtual void OnItemHovering(Ref<ItemDraggable> item);
    /// True exactly when the item was taken, by this area or by one that it was handed to.
    virtual bool TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition = {});
    /// Places the item at once, also into an area that is switched off.
    virtual bool ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2> desiredPosition = {});
    /// Lets go of the item.
    virtual void InterruptAction(Ref<ItemDraggable> item);
    virtual void SortInArea(Ref<ISortingProxy> sortingProxy, Vec2 position);
    /// Where the item's origin would come to rest if the area took it from where it is.
    virtual Vec2 LandingPoint(Ref<ItemDraggable> item);

    int GetSortingLayerValue() const override;
    int GetOrderInLayer() const override;

    Ref<Collider> AreaCollider() const { return areaCollider; }
    AnimalPose GetAnimalPose() const { return IsTriggeringPose() ? animalPose : AnimalPose::Normal; }
    AnimalSleepDirection SleepDirection() const { return sleepDirection; }
    /// How long the top of what a sleeper lies on is, from the head end to the foot end; a longer sleeper is drawn
    /// smaller.
    float LyingLength() const { return lyingLength; }
    /// How high a sleeper may rise over the top of what it lies on, as under the bunk above or below the top of a
    /// bunk's posts; a taller sleeper is drawn smaller. None when nothing is over it.
    std::optional<float> LyingHeadroom() const { return lyingHeadroom; }
    bool IsTriggeringPose() const { return triggerAnimalPose.value_or(animalPose != AnimalPose::Normal); }
    Ref<ActionArea> FallbackArea() const { return fallbackArea; }
    Ref<SaveableObject> Owner() const { return owner; }
    void SetOwner(Ref<SaveableObject> newOwner);
    ObjectState CurrentState() const { return currentState; }

    bool IsItemSizeAccepted(ItemDraggableSize size) const { return HasFlag(acceptedItemSizes, size); }
    /// Whether the area chooses what it takes by the size class.
    bool IsFilteredBySize() const { return acceptedItemSizes != ItemDraggableSize{}; }
    bool IsItemTypeAccepted(Ref<ItemDraggable> item) const;
    bool IsItemFoodTypeAccepted(FoodItemTypes foodType) const { return Contains(acceptedFoodItemTypes, foodType); }
    bool IsItemIdAccepted(Ref<ItemDraggable> item) const;
    bool IsItemIdExclude(Ref<ItemDraggable> item) const;

    /// The point itself when the collider contains it, else the nearest one of the collider.
    static Vec2 GetClampPositionInArea(Ref<Collider> collider, Vec2 point);
    /// The nearest point of a polygon's or an edge's line, or of any other shape's bounds.
    static Vec2 GetClosestPosition(Ref<Collider> collider, Vec2 point);
    static Vec2 GetRandomPositionInBounds(Ref<Collider> collider);

    /// Raised in each frame of a drag in which an item that the area would take is over it.
    Event<Ref<ItemDraggable>> OnItemHoveringInArea;

protected:
    virtual void OnActionTriggered(Ref<ItemDraggable> item);
    virtual void OnActionInterrupted(Ref<ItemDraggable> item);
    virtual void OnItemWrapped(Ref<ItemDraggable> item, bool wrapped, bool fromSaveData);
    virtual Vec2 GetItemTargetPosition(Vec2 itemPosition, std::optional<Vec2> desiredPosition);
    virtual Vec2 GetAnimalTargetPositionOffset(Ref<ItemDraggable> item);
    /// Leads to OnItemPositioned, at once or after a tween, unless the item is let go first.
    virtual void PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition);
    virtual void StartPositionItemSequence(Ref<ItemDraggable> item, Vec2 targetPosition);
    virtual Tween DoPlaceSequence(Ref<ItemDraggable> item);
    virtual Tween DoMoveSequence(Ref<ItemDraggable> item, Vec3 localTargetPosition);
    virtual void OnItemPositioned(Ref<ItemDraggable> item);

    /// Makes the item a child of `parent`, where it stands.
    static void ParentItem(Ref<ItemDraggable> item, Ref<Object> parent);
    /// The end of PositionItem: sends or puts the item to the target, and sorts it there.
    void PlaceItemAt(Ref<ItemDraggable> item, bool useTween, Vec2 target);
    /// Whether the item that has just come into position travelled there, as what is let go does, rather than being
    /// put there at once, as what a save builds; asked once for each arrival.
    bool TakeTravelledHere(Ref<ItemDraggable> item);
    /// A point of the world in the space of the item's parent.
    static Vec3 InParentOf(Ref<ItemDraggable> item, Vec2 point);
    /// The sequence, with the item's turn to this area's rotation added.
    Tween WithTurn(Ref<ItemDraggable> item, Tween sequence) const;
    /// What moves the item for this area. Letting go of the item kills it, and so does setting another.
    Tween PositionSequence(Ref<ItemDraggable> item) const;
    void SetPositionSequence(Ref<ItemDraggable> item, Tween sequence);
    /// False, with an error, while the item is still on its way into this area.
    bool CanStartPositionSequence(Ref<ItemDraggable> item) const;
    /// Brings every item that is on its way in to its place now.
    void CompletePositionSequences();
    /// For an area whose items must not be saved on their way: has SettleBeforeSaving called before each save.
    void SettleAtEverySave();
    /// Completes the position sequences.
    virtual void SettleBeforeSaving();

    /// Runs `handOver`, which offers the item to other areas; false when they lead it back here.
    bool Forward(Ref<ItemDraggable> item, const std::function<bool()>& handOver);
    bool TriggerFallbackArea(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition);

    bool IsFilteredBy(AcceptedItemFilterType filter) const { return HasFlag(acceptedItemFilterType, filter); }
    bool PassesSizeAndTypeFilters(Ref<ItemDraggable> item) const;
    /// Stains land on what stands still, never on an item.
    bool AcceptsBlots() const;

    bool IsItemsSortingAbsolute() const;
    /// Where the items sort, unless that is by position or the reference is missing.
    std::optional<AreaDepth> ItemsDepth() const;

    Ref<Collider> areaCollider;
    bool isItemTransitionSmooth = false;
    /// Wrapped things take no part in what an area does: only an area that merely holds things takes them.
    bool allowWrappedItem = false;
    ItemRotationType itemRotationType = ItemRotationType::Normal;
    ItemDraggableSize acceptedItemSizes{};
    AnimalPose animalPose = AnimalPose::Normal;
    Ref<ActionArea> fallbackArea;
    /// Empty until it is derived from the references.
    std::optional<ActionAreaSortingMode> itemsSortingMode;
    bool stateAffectsChildren = true;

private:
    void SetAreaActive(bool active);
    void DeriveFilters();
    void DeriveSorting();
    AreaDepth OwnDepth() const;
    bool IsFilteredByItemTypeConsumable() const;
    void KillPositionSequence(Ref<ItemDraggable> item);

    AcceptedItemFilterType acceptedItemFilterType = AcceptedItemFilterType::None;
    std::vector<const TypeInfo*> acceptedItemTypes;
    bool filterSpecificFoodItemType = false;
    std::vector<FoodItemTypes> acceptedFoodItemTypes;
    std::vector<ItemKind> acceptedItems;
    std::vector<ItemKind> excludeItems;
    /// On when a pose is given, unless the data says otherwise.
    std::optional<bool> triggerAnimalPose;
    AnimalSleepDirection sleepDirection = AnimalSleepDirection::Left;
    float lyingLength = 8;
    std::optional<float> lyingHeadroom;
    /// From the point at which the area puts things to the middle of the top of what a sleeper lies on.
    Vec2 lyingShift{0};

    Ref<Renderer> sortAbove;
    int sortOffset = 1;
    std::optional<ActionAreaSortingMode> ownSortingMode;
    std::optional<ActionAreaAbsoluteSortingSettings> ownAbsoluteSortingSettings;
    ActionAreaSortingRendererSettings ownSortingRendererSettings;
    ActionAreaExternalSortingProxySettings ownExternalSortingProxySettings;
    ActionAreaSortingRendererSettings itemsSortingRendererSettings;
    ActionAreaExternalSortingProxySettings itemsExternalSortingProxySettings;
    ActionAreaSortingShiftingSettings itemsSortingShiftingSettings;

    Ref<SaveableObject> owner;
    ObjectState currentState = ObjectState::Active;
    std::map<Ref<ItemDraggable>, Tween> itemDraggableSequences;
    std::vector<Ref<ItemDraggable>> travellingHere;
    Ref<ItemDraggable> forwardedItem;
};
