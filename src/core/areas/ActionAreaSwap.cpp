/*
 * Makes room for a new item by sending the held one away, to a free neighbouring area or down to a
 * falling point. The flight is kept in a map by item until Land gives the item a place, or until a
 * drag ends it early. EndFlight is the one way out of the map and undoes what the flight set up.
 * Flights still open are settled before a save and before the area is destroyed.
 */
#include "core/areas/ActionAreaSwap.h"

#include "core/areas/character/ActionAreaWear.h"
#include "core/items/ItemTweener.h"
#include "core/items/food/ItemBlot.h"
#include "shell/game/loading/OddmereLoader.h"

namespace {
constexpr float FlightSeconds = 0.5f;
constexpr float FallJumpHeight = 2;
constexpr float HopHeight = 3;
constexpr float HalfHopSeconds = 0.2f;
} // namespace

void SwappingAreaSetting::Describe(Type<SwappingAreaSetting>& type) {
    type.Optional("swapArea", &SwappingAreaSetting::swapArea)
        .Optional("targetPositionInArea", &SwappingAreaSetting::targetPositionInArea)
        .Optional("useJump", &SwappingAreaSetting::useJump);
}

void ActionAreaSwap::Describe(Type<ActionAreaSwap>& type) {
    type.Base<ActionAreaAttachSlot>()
        .Optional("swappingAreas", &ActionAreaSwap::swappingAreas)
        .Optional("backupFallingPoint", &ActionAreaSwap::backupFallingPoint)
        .Optional("fallingPointUseJump", &ActionAreaSwap::fallingPointUseJump);
}

void ActionAreaSwap::Initialize() {
    ActionAreaAttachSlot::Initialize();
    InitializeIgnoredAreaList();
    SettleAtEverySave();
}

void ActionAreaSwap::InitializeIgnoredAreaList() {
    // Hands, hats and glasses are swap slots too.
    ignoreList = {&TypeOf<ActionAreaSwap>(), &TypeOf<ActionAreaWear>(), &TypeOf<ActionAreaRejectSwapItem>()};
}

bool ActionAreaSwap::IsSlotTaken() const {
    // With a falling point the slot never counts as taken, since its occupant can be sent away.
    // Without one, an occupied slot refuses the next item.
    return !IsEmpty() && !backupFallingPoint;
}

bool ActionAreaSwap::TriggerAction(Ref<ItemDraggable> item, bool useTween, std::optional<Vec2> desiredPosition) {
    if (!item || !CanItemTriggerArea(item, false)) return false;
    // The occupant leaves before the newcomer is placed. A stain displaces nobody, and an item put
    // back into its own slot does not displace itself.
    if (const auto held = FirstItem(); held && held != item && !item.Is<ItemBlot>()) RedirectCurrentItem(held);
    return ActionAreaAttachSlot::TriggerAction(item, useTween, desiredPosition);
}

const SwappingAreaSetting* ActionAreaSwap::FindSwappingArea(Ref<ItemDraggable> item) const {
    for (const SwappingAreaSetting& setting : swappingAreas) {
        const auto area = setting.swapArea;
        // Another swap slot must be empty, because one with a falling point accepts items while
        // occupied and would push out its own occupant in turn. Its filters are not asked here; if
        // it refuses the item on arrival, Land looks elsewhere.
        if (area && (area.Is<ActionAreaSwap>() ? area->IsEmpty() : area->CanItemTriggerArea(item, false)))
            return &setting;
    }
    return nullptr;
}

void ActionAreaSwap::RedirectCurrentItem(Ref<ItemDraggable> item) {
    const SwappingAreaSetting* neighbour = FindSwappingArea(item);
    if (!neighbour && !backupFallingPoint)
        return Log::Warning("{} has no falling point, so it keeps {}.", Whereabouts(), item->Self()->Name());

    InterruptAction(item);
    // Clears an earlier flight of the same item, so that two tweens never pull at it and the drag
    // handler is bound once.
    EndFlight(item);
    item->OnItemDragStart.Bind(this, &ActionAreaSwap::EndFlight);
    const Flight flight = neighbour ? FlyToSwappingArea(item, *neighbour) : FallDown(item);
    // The shrinking runs alongside the flight from its start, and Land restores the scale.
    flight.tween.Insert(0, ItemTweener::ScaleDownItemDraggable(item)).OnComplete({this, [this, item] { Land(item); }});
    flights[item] = flight;
}

ActionAreaSwap::Flight ActionAreaSwap::FlyToSwappingArea(Ref<ItemDraggable> item, const SwappingAreaSetting& setting) {
    const Ref<Object> object = item->Self();
    const Ref<Object> target = setting.targetPositionInArea ? setting.targetPositionInArea : setting.swapArea->Self();
    // Parented before the way is measured, because both ends of it are taken in the parent's
    // coordinates.
    ParentItem(item, setting.swapArea->Self());
    const Vec3 way = InParentOf(item, target->Position()) - object->LocalPosition();
    const Tween flight = Tweens::Sequence(this).Append(Tweens::MoveBy(object, way, FlightSeconds, Space::Local));
    if (setting.useJump) {
        // The hop is relative and comes on top of the way: up 3 in the first 0.2 s and down 3 by
        // 0.4 s. It leaves the end point unchanged and is over before the 0.5 s flight ends.
        flight.Insert(0, Tweens::MoveBy(object, {0, HopHeight, 0}, HalfHopSeconds))
            .Insert(HalfHopSeconds, Tweens::MoveBy(object, {0, -HopHeight, 0}, HalfHopSeconds));
    }
    return {flight, setting.swapArea};
}

ActionAreaSwap::Flight ActionAreaSwap::FallDown(Ref<ItemDraggable> item) {
    const Ref<Object> object = item->Self();
    Vec3 end = object->Position();
    // The fall is straight down, since only the height comes from the falling point: from x 4, y 9
    // with a point at x 1, y 2, the item ends at x 4, y 2.
    end.y = backupFallingPoint->Position().y;
    const Ref<ActionArea> below = item->GetTargetAreaAtPosition(end, ignoreList);
    const auto landingArea = below.As<ActionAreaAttach>();
    // Sorted for its end point while still in the air. EndFlight takes this back if the area does
    // not hold the item by then.
    if (landingArea) landingArea->SortInArea(item, end);
    // An area below that is no holder still becomes the parent, but Land then has no landing area
    // and searches for a place instead.
    object->SetParent(below ? below->Self() : nullptr);
    const Tween fall = fallingPointUseJump ? Tweens::Jump(object, end, FallJumpHeight, 1, FlightSeconds)
                                           : Tweens::Move(object, end, FlightSeconds);
    return {Tweens::Sequence(this).Append(fall), landingArea};
}

void ActionAreaSwap::Land(Ref<ItemDraggable> item) {
    // Read first, because EndFlight removes the entry.
    const Ref<ActionArea> area = flights[item].landingArea;
    EndFlight(item);
    // Caught on the way: where it is now is where it stays.
    if (item->Holder()) return item->Self()->SetLocalScale(1);
    // What took its place must stay touchable beside it.
    item->KeepClearOf(FirstItem());
    // The search leaves out the kinds in the ignore list, so the item does not end up in a hand or
    // another swap slot.
    if (!area || OddmereLoader::IsLoading() || !area->TriggerAction(item, true))
        item->TryToAttach(ignoreList, std::nullopt, true);
    item->KeepClearOf(nullptr);
    item->Self()->SetLocalScale(1);
}

void ActionAreaSwap::EndFlight(Ref<ItemDraggable> item) {
    // Taken out before anything else happens, so a repeated call for the same item finds nothing
    // and returns.
    const auto entry = flights.extract(item);
    if (!entry) return;
    entry.mapped().tween.Kill();
    // The item itself may be gone by now; its tween still had to be stopped.
    if (!item) return;
    item->OnItemDragStart.Remove(this, &ActionAreaSwap::EndFlight);
    // An area that sorted the item ahead of its arrival would go on sorting it wherever it ends up.
    if (const auto area = entry.mapped().landingArea; area && !area->Holds(item)) area->RemovePossessedObject(item);
}

void ActionAreaSwap::SettleBeforeSaving() {
    HandleCurrentFallingItems();
}

void ActionAreaSwap::HandleCurrentFallingItems() {
    // Walks a copy, because EndFlight and Land remove entries from the map.
    for (const auto& [item, flight] : std::map(flights)) {
        // Whoever killed a flight has taken the item over; one that took it on its way keeps it where it is.
        if (!flight.tween || !item || item->Self()->IsDoomed())
            EndFlight(item);
        else if (item->Holder())
            Land(item);
        else
            flight.tween.Complete();
    }
}

void ActionAreaSwap::OnObjectDestroyed() {
    // Flights come first, while this area can still land its items: their completion callbacks are
    // bound to it.
    HandleCurrentFallingItems();
    ActionAreaAttachSlot::OnObjectDestroyed();
}

void ActionAreaRejectSwapItem::Describe(Type<ActionAreaRejectSwapItem>& type) {
    type.Base<ActionAreaAttach>();
}
