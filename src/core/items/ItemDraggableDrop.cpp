// How an item finds the area that takes it, and what follows from being held.
#include "common/input/QZRaycastReceiver.h"
#include "common/input/QZRaycaster.h"
#include "content/characters/Animal.h"
#include "content/items/effects/ItemDraggableVisualEffects.h"
#include "core/areas/character/ActionAreaAnimalHandSlot.h"
#include "core/camera/CameraController.h"
#include "core/items/ItemDraggable.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/sorting/SortedRaycaster.h"
#include "core/sorting/SortedRendererController.h"
#include "engine/drawing/Camera.h"

using namespace SortedRaycaster;

namespace {

/// Where a hand takes a picture that has no attach point: this share of the way up, and no higher than that.
constexpr float GripShare = 0.35f;
constexpr float HighestGrip = 0.9f;

/// Let go over a character that a finger meets there, as one behind a counter over its mouth or hands, the character's
/// own places come before those of the furniture drawn in front of it; a thing in front, as a cube that another is
/// stacked on, keeps its turn.
Targets<ActionArea> CharacterFirst(const Targets<ActionArea>& ahead, Ref<ItemDraggable> character) {
    // Furniture, meaning areas without an item above them, is held back until another item's area
    // or the end is reached; the character's areas pass it meanwhile. With F for furniture, C for
    // the character and X for another item, F1 C1 X F2 C2 becomes C1 F1 X C2 F2.
    Targets<ActionArea> order;
    Targets<ActionArea> furniture;
    for (const Target<ActionArea>& candidate : ahead) {
        const Ref<ItemDraggable> owner = candidate.target->Self()->GetInParents<ItemDraggable>();
        if (owner == character) {
            order.push_back(candidate);
        } else if (!owner) {
            furniture.push_back(candidate);
        } else {
            // Releasing the furniture first keeps it ahead of this item's area, as it was in the
            // incoming order.
            order.insert(order.end(), furniture.begin(), furniture.end());
            furniture.clear();
            order.push_back(candidate);
        }
    }
    order.insert(order.end(), furniture.begin(), furniture.end());
    return order;
}

} // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): overridden with this signature
void ItemDraggable::TryToAttach(const AreaTypes& ignoredAreaTypes, std::optional<Vec2> desiredPosition, bool useTween) {
    // Stops at the first area whose TriggerAction accepts, so a drop lands in one area at most.
    // The cheaper veto of IsCandidate runs first, and a refused area is never triggered.
    const auto offerTo = [&](const Targets<ActionArea>& candidates) {
        return std::ranges::any_of(candidates, [&](const Target<ActionArea>& candidate) {
            return IsCandidate(candidate.target, ignoredAreaTypes) &&
                   candidate.target->TriggerAction(this, useTween, candidate.hit.point);
        });
    };
    const Vec2 origin = desiredPosition.value_or(RaycastTransform()->Position());
    // A desired position replaces all the authored aiming points with one. It also skips the
    // character rule below, which is about what a finger points at.
    const std::vector<Vec2> origins = desiredPosition ? std::vector{origin} : RaycastOrigins(Vec2(0));
    auto ahead = RaycastForwardSorted<ActionArea>(origins, raycastMask);
    // A child aims at what is drawn under the finger: a character there comes before the counter in front of it.
    if (const Ref<Object> aimed = desiredPosition ? nullptr : AimedAt(origins))
        if (const Ref<ItemDraggable> character = aimed->GetInParents<Animal>())
            ahead = CharacterFirst(ahead, character);
    if (offerTo(ahead)) return;
    // The searches below and above start from the single origin, even when several points were
    // used for the search ahead.
    if (offerTo(RaycastDownUnsorted<ActionArea>(origin, raycastMask))) return;
    offerTo(RaycastUpUnsorted<ActionArea>(origin, raycastMask));
}

Ref<Object> ItemDraggable::AimedAt(const std::vector<Vec2>& origins) const {
    const auto manager = LocalSceneManager::Find();
    const auto cameras = manager ? manager->GetCameraController() : nullptr;
    const Ref<Camera> view = cameras ? cameras->MainCamera() : nullptr;
    // Without a location or a main camera there is nothing to aim through, and TryToAttach keeps
    // the sorted order as it is.
    if (!view) return nullptr;
    const auto isOwn = [this](Ref<Object> object) { return IsParentOf(object); };
    // A hit seen by another camera does not count, and the next origin is tried.
    for (const Vec2& origin : origins)
        if (const auto hit = QZRaycaster::Cast(view->WorldToScreen(origin), false, isOwn); hit && hit->camera == view)
            return hit->raycastReceiver->Self();
    return nullptr;
}

// Asks where a drop would go without carrying it out: CanItemTriggerArea takes the place of
// TriggerAction, and an area that refuses may pass the item to its fallback. Unlike TryToAttach it
// does not search upwards or put a character's areas first.
Ref<ActionArea> ItemDraggable::GetTargetAreaAtPosition(Vec2 position, const AreaTypes& ignoredAreaTypes) {
    const auto firstAccepting = [&](const Targets<ActionArea>& candidates) -> Ref<ActionArea> {
        for (const auto& [area, hit] : candidates) {
            if (!IsCandidate(area, ignoredAreaTypes)) continue;
            if (area->CanItemTriggerArea(this, false)) return area;
            const Ref<ActionArea> fallback = area->FallbackArea();
            if (fallback && fallback->CanItemTriggerArea(this, false)) return fallback;
        }
        return nullptr;
    };
    // Shifts the aiming points as if the item already stood at the position. An item at (2, 1)
    // asked about (5, 1) has an offset of (3, 0), so an aiming point at (2, 1.5) tests (5, 1.5).
    const Vec2 offset = position - Vec2(Self()->Position());
    if (const auto area = firstAccepting(RaycastForwardSorted<ActionArea>(RaycastOrigins(offset), raycastMask)))
        return area;
    return firstAccepting(RaycastDownUnsorted<ActionArea>(Vec2(RaycastTransform()->Position()) + offset, raycastMask));
}

void ItemDraggable::TriggerHooverAreas() {
    for (const auto& [area, hit] : RaycastForwardUnsorted<ActionArea>(RaycastTransform()->Position(), raycastMask)) {
        if (!area || IsInOwnTree(area) || !area->CanItemTriggerHooverArea(this)) continue;
        // The area hears of a wrapped item too; only the item's own reaction waits until it is
        // unwrapped.
        area->OnItemHovering(this);
        if (!IsWrapped()) OnHoveringOverArea(area);
    }
}

std::vector<Vec2> ItemDraggable::RaycastOrigins(Vec2 offset) const {
    std::vector<Vec2> origins;
    origins.reserve(raycastTransforms.size());
    for (const Ref<Object>& origin : raycastTransforms) origins.push_back(Vec2(origin->Position()) + offset);
    // Authored points replace the default ones altogether, so raycastFromMiddle has an effect only
    // when there are none.
    if (!origins.empty()) return origins;
    origins.push_back(Vec2(RaycastTransform()->Position()) + offset);
    if (raycastFromMiddle && inputCollider) origins.push_back(inputCollider->Bounds().Center() + offset);
    return origins;
}

// Keeps an item from being put into itself or onto something it carries. Such a loop would leave
// GetStackingDepth and the cooking calls recursing without end.
bool ItemDraggable::IsInOwnTree(Ref<ActionArea> area) const {
    return IsOwnSlot(area) || IsParentOf(area->Self());
}

bool ItemDraggable::IsCandidate(Ref<ActionArea> area, const AreaTypes& ignoredAreaTypes) const {
    return !IsInOwnTree(area) && !IsAreaIgnored(area, ignoredAreaTypes) && AcceptedForCooking(area);
}

bool ItemDraggable::IsAreaIgnored(Ref<ActionArea> area, const AreaTypes& ignoredAreaTypes) {
    return std::ranges::any_of(ignoredAreaTypes, [&](const TypeInfo* type) { return area->GetType().IsA(*type); });
}

// Refuses only if the item may not be cooked and the area belongs to an item that is cooking right
// now. Areas whose owner is not an ItemDraggable pass.
bool ItemDraggable::AcceptedForCooking(Ref<ActionArea> area) const {
    const auto owner = area->Owner().As<ItemDraggable>();
    return canCook || !owner || !owner->IsCooking();
}

void ItemDraggable::OnAttachedToArea(Ref<ActionArea> area) {
    // Holder and parent are set first, because the hand hook is given the parent and the shadow is
    // decided from the holder.
    holder = area;
    parent = area->Owner();
    if (area.Is<ActionAreaAnimalHandSlot>()) HandleOnAttachedToAnimalHand(parent.As<Animal>());
    RefreshGroundShadow();
}

void ItemDraggable::OnDetachedFromArea(Ref<ActionArea> area) {
    // The new area may report before the old one lets go. If B has attached the item and A then
    // detaches it, holder is already B, so both holder and parent stay.
    if (holder == area) holder = nullptr;
    if (!holder && parent == area->Owner()) parent = nullptr;
    if (area.Is<ActionAreaAnimalHandSlot>()) HandleOnDetachedFromAnimalHand();
    RefreshGroundShadow();
}

Vec3 ItemDraggable::GetAnimalAttachOffset(AnimalHandSide handSide) const {
    const Ref<Object> hand = Self()->Parent();
    if (!hand) return Self()->Position();
    const std::optional<Vec2> grip = IsWrapped() ? std::nullopt : FindGrip(handSide);
    // Turns the grip with the item and steps back from the hand by it. A grip at (0, 0.5) puts the
    // origin at (0, -0.5) in the hand's space, or at (0.5, 0) when the item is turned by 90
    // degrees. Without a grip, as when wrapped, the origin lies on the hand.
    return hand->LocalToWorld(Self()->LocalRotation() * Vec3(-grip.value_or(Vec2(0)), 0));
}

std::optional<Vec2> ItemDraggable::FindGrip(AnimalHandSide handSide) const {
    for (const AnimalAttachPoint& point : animalAttachPoints)
        if (HasFlag(point.handside, handSide))
            return point.attachPoint ? Vec2(Self()->WorldToLocal(point.attachPoint->Position())) : point.at;
    // If points were authored but none fits this side, the item is held at its origin; the picture
    // is consulted only when there are no points at all.
    if (!animalAttachPoints.empty() || !sortedRendererController) return std::nullopt;
    const Rect picture = sortedRendererController->PictureBounds();
    // A picture 2 high is gripped 0.7 above its lower edge; one 4 high would give 1.4 and is held
    // at 0.9.
    return Vec2(picture.Center().x, picture.min.y + std::min(picture.Height() * GripShare, HighestGrip));
}

int ItemDraggable::GetStackingDepth() const {
    int deepest = 0;
    // Takes the tallest branch, not the sum: with one bare thing and one that carries another, the
    // result is 1 + max(1, 2) = 3.
    for (const auto& area : GetSaveableAreas())
        for (const auto& item : area->PossessedItems()) deepest = std::max(deepest, item->GetStackingDepth());
    return deepest + 1;
}

void ItemDraggable::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemBase::OnItemAttachedToOwnedArea(area, item);
    // Also switches cooking off, so a thing that arrives still cooking stops when this item is not
    // cooking.
    ToggleCookingOnItem(item, IsCooking());
}

void ItemDraggable::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemBase::OnItemDetachedFromOwnedArea(area, item);
    ToggleCookingOnItem(item, false);
}

void ItemDraggable::ToggleCookingOnItem(Ref<ItemDraggable> item, bool on) {
    if (!item) return;
    // Only starting may create an effect manager; stopping leaves an item that never had one
    // without it.
    if (on)
        item->EffectManager()->StartCookingEffect(true);
    else if (item->effectManager)
        item->effectManager->StopCookingEffect();
    // Runs even if this item had nothing to stop, since things on it may be cooking. The two
    // methods call each other up the stack until an item holds nothing.
    ToggleCookingAttachedItemChildren(item, on);
}

void ItemDraggable::ToggleCookingAttachedItemChildren(Ref<ItemDraggable> item, bool on) {
    for (const auto& held : ItemsHeldBy(item)) ToggleCookingOnItem(held, on);
}
