/*
 * Decides whether an item may come to rest in an area, where it lands and at which depth it is
 * drawn. After loading, the filters and sorting modes are worked out from the data fields.
 * TriggerAction then tests the item, binds to its drag and wrap events, makes it a child of the
 * area and moves it to its target at once or with a tween; a refused item is offered to
 * fallbackArea. Running tweens are kept per item, and a new one is refused until the old one has
 * been killed or has ended.
 */
#include "core/areas/ActionArea.h"

#include "core/scenes/objects/BaseHooks.h"

#include "content/characters/Animal.h"
#include "content/characters/AnimalLimpManager.h"
#include "core/items/ItemTweener.h"
#include "core/items/food/ItemBlot.h"
#include "core/items/food/ItemConsumable.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/sorting/ObjectSorter.h"
#include "core/sorting/SortedRendererStaticValues.h"
#include "engine/drawing/VectorSprite.h"
#include "engine/physics/Collider.h"

namespace {

/// The first picture on or under the object that is not another saveable object's.
Ref<Renderer> FirstOwnPicture(Ref<Object> object) {
    if (const auto picture = object->Get<VectorSprite>()) return picture;
    for (const Ref<Object>& child : object->Children()) {
        // A saveable child is a thing of its own, so its whole branch is passed over. Otherwise an
        // area could take its depth from something that merely lies on the prop.
        if (child->Get<SaveableObject>()) continue;
        if (const auto picture = FirstOwnPicture(child)) return picture;
    }
    return nullptr;
}

/// The nearest picture on or above the area's object, else the first of the prop or item that owns it.
Ref<Renderer> PictureUnder(Ref<Object> area) {
    // The walk ends at the object of the scene manager. An area with no picture and no saveable
    // object on the way up gets nullptr, which DeriveSorting turns into Absolute.
    for (Ref<Object> object = area; object && !object->Get<LocalSceneManager>(); object = object->Parent()) {
        if (const auto picture = object->Get<VectorSprite>()) return picture;
        // The search ends at the owner even when that has no picture, so the area never takes its
        // depth from something further up.
        if (object->Get<SaveableObject>()) return FirstOwnPicture(object);
    }
    return nullptr;
}

} // namespace

void ActionArea::Describe(Type<ActionArea>& type) {
    type.Base<Component>()
        .Optional("areaCollider", &ActionArea::areaCollider)
        .Optional("isItemTransitionSmooth", &ActionArea::isItemTransitionSmooth)
        .Optional("allowWrappedItem", &ActionArea::allowWrappedItem)
        .Optional("itemRotationType", &ActionArea::itemRotationType)
        .Optional("acceptedItemFilterType", &ActionArea::acceptedItemFilterType)
        .Optional("acceptedItemSizes", &ActionArea::acceptedItemSizes)
        .Optional("acceptedItemTypes", &ActionArea::acceptedItemTypes)
        .Optional("filterSpecificFoodItemType", &ActionArea::filterSpecificFoodItemType)
        .Optional("acceptedFoodItemTypes", &ActionArea::acceptedFoodItemTypes)
        .Optional("acceptedItems", &ActionArea::acceptedItems)
        .Optional("excludeItems", &ActionArea::excludeItems)
        .Optional("triggerAnimalPose", &ActionArea::triggerAnimalPose)
        .Optional("animalPose", &ActionArea::animalPose)
        .Optional("sleepDirection", &ActionArea::sleepDirection)
        .Optional("lyingLength", &ActionArea::lyingLength)
        .Optional("lyingHeadroom", &ActionArea::lyingHeadroom)
        .Optional("lyingShift", &ActionArea::lyingShift)
        .Optional("fallbackArea", &ActionArea::fallbackArea)
        .Optional("sortAbove", &ActionArea::sortAbove)
        .Optional("sortOffset", &ActionArea::sortOffset)
        .Optional("ownSortingMode", &ActionArea::ownSortingMode)
        .Optional("ownAbsoluteSortingSettings", &ActionArea::ownAbsoluteSortingSettings)
        .Optional("ownSortingRendererSettings", &ActionArea::ownSortingRendererSettings)
        .Optional("ownExternalSortingProxySettings", &ActionArea::ownExternalSortingProxySettings)
        .Optional("itemsSortingMode", &ActionArea::itemsSortingMode)
        .Optional("itemsSortingRendererSettings", &ActionArea::itemsSortingRendererSettings)
        .Optional("itemsExternalSortingProxySettings", &ActionArea::itemsExternalSortingProxySettings)
        .Optional("itemsSortingShiftingSettings", &ActionArea::itemsSortingShiftingSettings)
        .Optional("currentState", &ActionArea::currentState)
        .Optional("stateAffectsChildren", &ActionArea::stateAffectsChildren)
        .Action("SetAreaActive", &ActionArea::SetAreaActive)
        .Raises("OnItemHoveringInArea", &ActionArea::OnItemHoveringInArea);
}

void ActionArea::OnLoaded() {
    if (!areaCollider) areaCollider = Get<Collider>();
    DeriveFilters();
    DeriveSorting();
}

void ActionArea::CheckLoaded(const Data& fields) const {
    // What is let go is found by its collider, and an area without one catches nothing.
    if (!areaCollider)
        fields.Report(fmt::format("the drop area {} has no collider, so nothing let go lands in it; give it a "
                                  "`BoxCollider` with a `rect`, or make it `from:` a kit of assets/kits/areas.yaml",
                                  Self()->Name()));
    // One for pets or other things names them; a seat for characters leaves them out only by mistake.
    if (animalPose == AnimalPose::Sit && acceptedItemSizes != ItemDraggableSize{} &&
        !HasFlag(acceptedItemSizes, ItemDraggableSize::Animal) && acceptedItemTypes.empty() && acceptedItems.empty())
        (fields.Has("acceptedItemSizes") ? fields["acceptedItemSizes"] : fields)
            .Report(fmt::format("{} seats characters ({}), but its acceptedItemSizes leave out Animal, so a character "
                                "let go on it bounces off; add Animal, or leave acceptedItemSizes out",
                                Self()->Name(), EnumName(animalPose)));
}

void ActionArea::DeriveFilters() {
    using enum AcceptedItemFilterType;
    // This has to come before the flags below: adding ItemConsumable makes the class list
    // non-empty, and that in turn switches on the ItemType filter, without which the food types
    // would not be looked at.
    if (!acceptedFoodItemTypes.empty()) {
        filterSpecificFoodItemType = true;
        AddUnique(acceptedItemTypes, &TypeOf<ItemConsumable>());
    }
    auto& filters = acceptedItemFilterType;
    // Flags are only added here. A filter that the data has switched on stays on, even if its list
    // is empty.
    if (acceptedItemSizes != ItemDraggableSize{}) filters = filters | Size;
    if (!acceptedItemTypes.empty()) filters = filters | ItemType;
    if (!acceptedItems.empty()) filters = filters | ItemId;
    // Alone, the id filter admits only what is listed; with an empty class filter beside it, it only excludes.
    if (!excludeItems.empty()) filters = filters | ItemId | (acceptedItems.empty() ? ItemType : None);
}

void ActionArea::DeriveSorting() {
    const auto derive = [this](ActionAreaSortingRendererSettings& renderer, Ref<Object> proxy) {
        // In order of precedence: the proxy object, the renderer from the data, sortAbove, then
        // the picture found near the area. When all of them are missing, Absolute is left.
        if (proxy) return ActionAreaSortingMode::ExternalSortingProxy;
        // The settings are replaced as a whole, so sortOffset counts only when the data names no
        // renderer.
        if (!renderer.sortingRenderer) renderer = {sortAbove ? sortAbove : PictureUnder(Self()), sortOffset};
        return renderer.sortingRenderer ? ActionAreaSortingMode::SortingRenderer : ActionAreaSortingMode::Absolute;
    };
    const auto own = derive(ownSortingRendererSettings, ownExternalSortingProxySettings.externalSortingProxyObject);
    const auto items =
        derive(itemsSortingRendererSettings, itemsExternalSortingProxySettings.externalSortingProxyObject);
    // A mode from the data is kept. For the area's own depth, absolute settings also beat whatever
    // was derived, while the items' mode has no such exception.
    if (!ownSortingMode) ownSortingMode = ownAbsoluteSortingSettings ? ActionAreaSortingMode::Absolute : own;
    if (!itemsSortingMode) itemsSortingMode = items;
}

void ActionArea::Initialize() {
    Calls().Reached(int(BaseHook::Initialize));
    if (!areaCollider) areaCollider = Get<Collider>();
    ValidateSettings();
}

void ActionArea::ValidateSettings() {
    ownExternalSortingProxySettings.Validate();
    itemsExternalSortingProxySettings.Validate();
    Self()->SetLayer(Layer::Area);
}

void ActionArea::SetOwner(Ref<SaveableObject> newOwner) {
    owner = newOwner;
}

void ActionArea::ToggleArea(ObjectState state, bool withChildren) {
    // With an unchanged state nothing is taken over, withChildren included.
    if (state == currentState) return;
    currentState = state;
    stateAffectsChildren = withChildren;
    if (areaCollider) areaCollider->SetEnabled(state == ObjectState::Active);
}

void ActionArea::SetAreaActive(bool active) {
    ToggleArea(active ? ObjectState::Active : ObjectState::InActive, true);
}

bool ActionArea::AcceptsBlots() const {
    // An area that belongs to an item refuses blots; one that belongs to another kind of object
    // takes them.
    return !owner.Is<ItemDraggable>();
}

bool ActionArea::IsFilteredByItemTypeConsumable() const {
    return IsFilteredBy(AcceptedItemFilterType::ItemType) && Contains(acceptedItemTypes, &TypeOf<ItemConsumable>());
}

bool ActionArea::IsItemTypeAccepted(Ref<ItemDraggable> item) const {
    const auto fits = [&](const TypeInfo* accepted) { return accepted && item->GetType().IsA(*accepted); };
    // An empty list lets every class through. DeriveFilters relies on this when only excludeItems
    // is filled: it sets ItemId and ItemType together, so an item that is not excluded passes
    // here.
    if (!acceptedItemTypes.empty() && std::ranges::none_of(acceptedItemTypes, fits)) return false;
    if (!filterSpecificFoodItemType || !IsFilteredByItemTypeConsumable()) return true;

    // Once foods are restricted, other classes are refused even if the list names them. With a toy
    // class and ItemConsumable both listed, a toy passes the class test above and still fails
    // here, because it has no food type.
    const auto food = item.As<ItemConsumable>();
    if (!food) Log::Warning("{} takes only certain foods, and {} is none.", Whereabouts(), item->Self()->Name());
    return food && IsItemFoodTypeAccepted(food->FoodType());
}

bool ActionArea::IsItemIdAccepted(Ref<ItemDraggable> item) const {
    return Contains(acceptedItems, item->ItemId());
}

bool ActionArea::IsItemIdExclude(Ref<ItemDraggable> item) const {
    return Contains(excludeItems, item->ItemId());
}

bool ActionArea::PassesSizeAndTypeFilters(Ref<ItemDraggable> item) const {
    // A filter that is switched off counts as passed, and those switched on must all agree.
    return (!IsFilteredBy(AcceptedItemFilterType::Size) || IsItemSizeAccepted(item->Size())) &&
           (!IsFilteredBy(AcceptedItemFilterType::ItemType) || IsItemTypeAccepted(item));
}

bool ActionArea::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    // Blots are decided here alone: no filter applies to them, nor does the area's state.
    if (item.Is<ItemBlot>()) return AcceptsBlots();
    if (item->IsWrapped() && !allowWrappedItem) return false;

    bool isListed = false;
    if (IsFilteredBy(AcceptedItemFilterType::ItemId)) {
        isListed = IsItemIdAccepted(item);
        // Exclusion is tested before the listing has any effect, so an id in both lists is
        // refused.
        if (IsItemIdExclude(item)) return false;
        // Suppose one id is listed and a size is set as well. The item with that id gets in
        // whatever its size, and another item gets in if its size fits. With the id filter alone,
        // that other item is refused here.
        if (!isListed && acceptedItemFilterType == AcceptedItemFilterType::ItemId) return false;
    }
    if (!isListed && !PassesSizeAndTypeFilters(item)) return false;
    // The item has the last word through CanAttachArea, and ignoring the active state does not
    // skip that question.
    return (ignoreActiveStatus || currentState == ObjectState::Active) && item->CanAttachArea(this);
}

bool ActionArea::CanItemTriggerHooverArea(Ref<ItemDraggable> item) {
    return CanItemTriggerArea(item, false);
}

void ActionArea::OnItemHovering(Ref<ItemDraggable> item) {
    OnItemHoveringInArea.Raise(item);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overridden with this signature
bool ActionArea::TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    if (!item) return false;
    // The answer true can also mean that a fallback area took the item, so a caller must not
    // conclude that it now lies in this one.
    if (!CanItemTriggerArea(item, false)) return TriggerFallbackArea(item, useTween, desiredPosition);
    // This comes before the positioning because without a tween OnItemPositioned already runs
    // inside PositionItem, and by then the item should know its area and the events should be
    // bound.
    OnActionTriggered(item);
    PositionItem(item, useTween, desiredPosition);
    return true;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overridden with this signature
bool ActionArea::ForceTriggerAction(Ref<ItemDraggable> item, std::optional<Vec2> desiredPosition) {
    if (!item) return false;
    // Only this area's own state is ignored. The fallback is asked through TriggerAction, so it
    // has to be active itself.
    if (!CanItemTriggerArea(item, true)) return TriggerFallbackArea(item, false, desiredPosition);
    OnActionTriggered(item);
    PositionItem(item, false, desiredPosition);
    return true;
}

bool ActionArea::TriggerFallbackArea(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    return fallbackArea && Forward(item, [&] { return fallbackArea->TriggerAction(item, useTween, desiredPosition); });
}

bool ActionArea::Forward(Ref<ItemDraggable> item, const std::function<bool()>& handOver) {
    // Breaks circles of fallbacks. If A falls back to B and B to A, A marks the item and asks B, B
    // marks it and asks A, and A finds its own mark and answers false. Both calls then end with
    // false instead of running on without end.
    if (forwardedItem == item) {
        Log::Warning("{} was handed back {}, which it had just passed on.", Whereabouts(), item->Self()->Name());
        return false;
    }
    // The first member is a reference to the field and the second holds the value from before the
    // exchange. The old mark comes back however handOver ends, also when one item is passed on
    // while another still is.
    struct Restore {
        ~Restore() { field = before; }
        Ref<ItemDraggable>& field;
        Ref<ItemDraggable> before;
    } restore{forwardedItem, std::exchange(forwardedItem, item)};
    return handOver();
}

void ActionArea::OnActionTriggered(Ref<ItemDraggable> item) {
    // A blot is not told of the area and gets no bindings, so dragging one away does not call back
    // here.
    if (item.Is<ItemBlot>()) return;
    item->OnItemTriggeredArea(this);
    // Both bindings outlast the tween: an item at rest still reports here when it is dragged off
    // or wrapped. OnActionInterrupted removes the pair, so a binding added here needs its
    // counterpart there.
    item->OnItemDragStart.Bind(this, &ActionArea::OnActionInterrupted);
    item->OnItemWrapped.Bind(this, &ActionArea::OnItemWrapped);
}

void ActionArea::InterruptAction(Ref<ItemDraggable> item) {
    OnActionInterrupted(item);
}

void ActionArea::OnActionInterrupted(Ref<ItemDraggable> item) {
    // A tween left running would go on pulling the item to its place while it is being dragged.
    KillPositionSequence(item);
    item->OnItemDragStart.Remove(this, &ActionArea::OnActionInterrupted);
    item->OnItemWrapped.Remove(this, &ActionArea::OnItemWrapped);
}

void ActionArea::OnItemWrapped(Ref<ItemDraggable> item, bool wrapped, bool fromSaveData) {
    // While a save is being restored, the wrapping is no reason to place the item anew.
    if (fromSaveData) return;
    // The old tween and bindings must go first, since TriggerAction binds again and a second tween
    // is refused while one runs. The item then faces the full test: once wrapped, it is refused by
    // an area without allowWrappedItem and offered to the fallback.
    InterruptAction(item);
    TriggerAction(item, true);
}

Vec2 ActionArea::GetClosestPosition(Ref<Collider> collider, Vec2 point) {
    const bool hasOutline = collider.Is<PolygonCollider>() || collider.Is<EdgeCollider>();
    // Other shapes use their bounding box. For a box from (0, 0) to (4, 2), the point (6, 1)
    // becomes (4, 1).
    return hasOutline ? collider->WorldShape().ClosestOnOutline(point) : collider->Bounds().ClosestPoint(point);
}

Vec2 ActionArea::GetClampPositionInArea(Ref<Collider> collider, Vec2 point) {
    // A point inside is kept, and so is any point when there is no collider.
    return !collider || collider->Contains(point) ? point : GetClosestPosition(collider, point);
}

Vec2 ActionArea::GetRandomPositionInBounds(Ref<Collider> collider) {
    const Rect bounds = collider->Bounds();
    // The point comes from the bounding box, so for a polygon it may lie outside the shape itself.
    // The collider must not be null.
    return {Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y)};
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overridden with this signature
Vec2 ActionArea::GetItemTargetPosition(Vec2 itemPosition, std::optional<Vec2> desiredPosition) {
    // A desired position replaces the item's own but is clamped just the same.
    return GetClampPositionInArea(areaCollider, desiredPosition.value_or(itemPosition));
}

Vec2 ActionArea::GetAnimalTargetPositionOffset(Ref<ItemDraggable> item) {
    // Callers add this offset after clamping, so a character that lies or sits may end up outside
    // the collider. For everything else it is zero.
    const auto animal = item.As<Animal>();
    if (animal && GetAnimalPose() == AnimalPose::Sleep)
        return lyingShift + animal->GetAnimalLimpManager()->LayIn(*this).offset;
    if (animal && GetAnimalPose() == AnimalPose::Sit) return {0, -animal->HeightBottom()};
    return Vec2(0);
}

Vec2 ActionArea::LandingPoint(Ref<ItemDraggable> item) {
    // The same sum as in PositionItem without a desired position, but the item is not moved.
    return GetItemTargetPosition(item->Self()->Position(), std::nullopt) + GetAnimalTargetPositionOffset(item);
}

void ActionArea::ParentItem(Ref<ItemDraggable> item, Ref<Object> parent) {
    const Ref<Object> object = item->Self();
    object->SetParent(parent);
    // Clears any depth left over from the former parent. InParentOf also gives z as 0, so the
    // distance test in StartPositionItemSequence compares points in one plane.
    object->SetLocalPosition(Vec3(Vec2(object->LocalPosition()), 0));
}

Vec3 ActionArea::InParentOf(Ref<ItemDraggable> item, Vec2 point) {
    // Uses the parent that the item has at this moment, which must exist. PositionItem therefore
    // calls ParentItem before it places the item.
    return {item->Self()->Parent()->WorldToLocal(point), 0};
}

void ActionArea::PositionItem(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    ParentItem(item, Self());
    const Vec2 target = GetItemTargetPosition(item->Self()->Position(), std::move(desiredPosition));
    PlaceItemAt(item, useTween, target + GetAnimalTargetPositionOffset(item));
}

void ActionArea::PlaceItemAt(Ref<ItemDraggable> item, bool useTween, Vec2 target) {
    if (useTween) {
        StartPositionItemSequence(item, target);
        // Must follow the start of the tween: storing a tween goes through KillPositionSequence,
        // which takes the item off this list.
        AddUnique(travellingHere, item);
    } else {
        item->Self()->SetLocalPosition(InParentOf(item, target));
        item->Self()->SetLocalEuler(item->GetRotationByType(itemRotationType));
        item->Self()->SetLocalScale(1);
        OnItemPositioned(item);
    }
    // With a tween this runs at its start, so the item already travels at the depth of its target.
    SortInArea(item, target);
}

bool ActionArea::TakeTravelledHere(Ref<ItemDraggable> item) {
    // Answers true once per journey. KillPositionSequence clears the mark too, so an override of
    // OnItemPositioned has to ask before it calls the base method.
    return std::erase(travellingHere, item) > 0;
}

bool ActionArea::CanStartPositionSequence(Ref<ItemDraggable> item) const {
    // A running tween is not replaced but wins over the new one, so callers interrupt the item
    // first.
    if (!PositionSequence(item)) return true;
    Log::Error("ActionArea: item {} is trying to start position tween, while it's already in tweening!",
               item->Self()->Name());
    return false;
}

void ActionArea::StartPositionItemSequence(Ref<ItemDraggable> item, Vec2 targetPosition) {
    constexpr float SamePlace = 1e-4f;
    if (!CanStartPositionSequence(item)) return;
    const Vec3 target = InParentOf(item, targetPosition);
    // Measured in the parent's local units. An item that is practically there gets the placing
    // tween instead of a move over no distance.
    const bool isThere = glm::distance(item->Self()->LocalPosition(), target) < SamePlace;
    SetPositionSequence(item, WithTurn(item, isThere ? DoPlaceSequence(item) : DoMoveSequence(item, target)));
}

Tween ActionArea::WithTurn(Ref<ItemDraggable> item, Tween sequence) const {
    const Vec3 angles = item->GetRotationByType(itemRotationType);
    // The turn starts at 0 and lasts as long as the sequence did before it was added, so a move of
    // 0.3 and its turn end together.
    return sequence.Insert(0, Tweens::Rotate(item->Self(), angles, sequence.Duration(), Turn::Shortest, Space::Local));
}

Tween ActionArea::DoPlaceSequence(Ref<ItemDraggable> item) {
    return ItemTweener::PlaceItemDraggable(item, {this, &ActionArea::OnItemPositioned});
}

Tween ActionArea::DoMoveSequence(Ref<ItemDraggable> item, Vec3 localTargetPosition) {
    const bool isSmooth = isItemTransitionSmooth || item.Is<ItemBlot>();
    return ItemTweener::MoveItemDraggable(item, localTargetPosition, isSmooth, {this, &ActionArea::OnItemPositioned});
}

void ActionArea::OnItemPositioned(Ref<ItemDraggable> item) {
    // Reached from the end of either tween and from placing without one. Dropping the entry here
    // is what allows the item's next tween to start.
    KillPositionSequence(item);
}

Tween ActionArea::PositionSequence(Ref<ItemDraggable> item) const {
    const auto found = itemDraggableSequences.find(item);
    // An empty Tween stands for none, which is what CanStartPositionSequence tests for.
    return found == itemDraggableSequences.end() ? Tween() : found->second;
}

void ActionArea::SetPositionSequence(Ref<ItemDraggable> item, Tween sequence) {
    KillPositionSequence(item);
    itemDraggableSequences[item] = sequence;
}

void ActionArea::KillPositionSequence(Ref<ItemDraggable> item) {
    std::erase(travellingHere, item);
    // The entry leaves the map before Kill is called, so whatever that sets off no longer finds
    // it.
    if (const auto entry = itemDraggableSequences.extract(item)) entry.mapped().Kill();
}

void ActionArea::CompletePositionSequences() {
    // The end of one leg may start another, as at the mouth of a bin.
    constexpr int MostLegs = 2;
    // The inner loop walks over a copy of the map, because completing a tween can lead to
    // OnItemPositioned, which erases entries. The second round finishes legs that the first one
    // started; a third leg would be left running.
    for (int leg = 0; leg < MostLegs; ++leg)
        for (const auto& [item, sequence] : std::map(itemDraggableSequences)) sequence.Complete();
}

void ActionArea::SettleBeforeSaving() {
    CompletePositionSequences();
}

void ActionArea::SettleAtEverySave() {
    // Ending the tweens first lets items be saved at their targets rather than halfway. Without a
    // scene manager nothing is bound.
    if (const auto manager = LocalSceneManager::Find())
        manager->OnScenePreparingSave.Bind(this, &ActionArea::SettleBeforeSaving);
}

bool ActionArea::IsItemsSortingAbsolute() const {
    // A mode that has not been set yet counts as Absolute.
    return itemsSortingMode.value_or(ActionAreaSortingMode::Absolute) == ActionAreaSortingMode::Absolute;
}

std::optional<AreaDepth> ActionArea::ItemsDepth() const {
    // An empty answer has two meanings, absolute sorting or settings that yield no depth. Only the
    // second is logged, and SortInArea tells them apart by asking for the mode first.
    if (IsItemsSortingAbsolute()) return std::nullopt;
    auto depth = itemsSortingMode == ActionAreaSortingMode::SortingRenderer ? itemsSortingRendererSettings.Depth()
                                                                            : itemsExternalSortingProxySettings.Depth();
    // Shifting lowers the order: with two levels, an order of 500 becomes 500 less twice the
    // distance per level. The layer stays as it is.
    if (!depth)
        Log::Error("{} || WRONG !!", Self()->Name());
    else if (itemsSortingShiftingSettings.isSortingShiftingEnabled)
        depth->order -= itemsSortingShiftingSettings.sortingOrderLevelsToShift *
                        SortedRendererStaticValues::SortingOrderDistancePerLevel;
    return depth;
}

void ActionArea::SortInArea(Ref<ISortingProxy> sortingProxy, Vec2 position) {
    // Position matters only in this case. Otherwise all items share the one depth from ItemsDepth,
    // and if there is none the proxy keeps the sorting it had.
    if (IsItemsSortingAbsolute())
        ObjectSorter::SortInArea(sortingProxy, position);
    else if (const auto depth = ItemsDepth())
        sortingProxy->SetSortingLayerValueAndOrder(depth->layerValue, depth->order);
}

// Unlike ItemsDepth, this falls back to a default AreaDepth without a message, so both getters
// below have a value to return in every mode.
AreaDepth ActionArea::OwnDepth() const {
    if (ownSortingMode == ActionAreaSortingMode::SortingRenderer)
        return ownSortingRendererSettings.Depth().value_or(AreaDepth{});
    if (ownSortingMode == ActionAreaSortingMode::ExternalSortingProxy)
        return ownExternalSortingProxySettings.Depth().value_or(AreaDepth{});
    if (!ownAbsoluteSortingSettings) return {};
    return {SortingLayerValue(ownAbsoluteSortingSettings->sortingLayerName), ownAbsoluteSortingSettings->sortingOrder};
}

int ActionArea::GetSortingLayerValue() const {
    return OwnDepth().layerValue;
}

int ActionArea::GetOrderInLayer() const {
    return OwnDepth().order;
}
