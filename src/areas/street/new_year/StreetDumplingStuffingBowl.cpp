/*
 * Stores portions out of sight in stuffingArea and shows them as a single heap scaled by their
 * count. A portion put in becomes InActive when attached and is hidden once in position. A touch
 * on the heap brings the first hidden portion out, passes the touch on to it and then takes it out
 * of the area. The heap is resized when the scene is initialized and whenever a portion settles or
 * leaves.
 */
#include "areas/street/new_year/StreetDumplingStuffingBowl.h"

#include "common/input/QZRaycastReceiver.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/physics/Collider.h"

namespace {

/// The heap of a bowl with one portion left, and how much the others add together.
constexpr float SmallestHeap = 0.4f;
constexpr float HeapGrowth = 0.6f;

} // namespace

void StreetDumplingStuffingBowl::Describe(Type<StreetDumplingStuffingBowl>& type) {
    type.Base<ItemDraggable>()
        .Required("stuffingSVG", &StreetDumplingStuffingBowl::stuffingSVG)
        .Optional("totalStuffing", &StreetDumplingStuffingBowl::totalStuffing)
        .Required("stuffingArea", &StreetDumplingStuffingBowl::stuffingArea)
        .Required("tapCollider", &StreetDumplingStuffingBowl::tapCollider);
}

void StreetDumplingStuffingBowl::Initialize() {
    ItemDraggable::Initialize();
    if (const auto receiver = tapCollider->Self()->Get<QZRaycastReceiver>())
        receiver->OnTouch.Bind(this, &StreetDumplingStuffingBowl::OnStuffingTouch);
    if (const auto scene = LocalSceneManager::Find())
        scene->OnSceneInitialized.Bind(this, &StreetDumplingStuffingBowl::UpdateStuffingScale);
}

int StreetDumplingStuffingBowl::PortionCount() const {
    return stuffingArea->PossessedCount();
}

void StreetDumplingStuffingBowl::UpdateStuffingScale() {
    const int portions = PortionCount();
    // With totalStuffing at 10, one portion gives 0.06 + 0.4 = 0.46, five give 0.7 and ten give 1;
    // more stay at 1. Zero skips the formula, which would still leave a heap of 0.4. The inner max
    // keeps a total of zero or less from upsetting the division.
    const float scale =
        portions == 0 ? 0
                      : std::min(float(portions) * HeapGrowth / float(std::max(totalStuffing, 1)) + SmallestHeap, 1.f);
    stuffingSVG->SetLocalScale(Vec3(scale, scale, 0));
}

void StreetDumplingStuffingBowl::OnItemAttachedToOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemAttachedToOwnedArea(area, item);
    // Hiding waits for OnItemInPositionInOwnedArea, when the portion has arrived.
    item->ToggleObjectChecked(ObjectState::InActive, true);
}

void StreetDumplingStuffingBowl::OnItemInPositionInOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemInPositionInOwnedArea(area, item);
    item->ToggleObjectChecked(ObjectState::InActiveAndHiding, true);
    UpdateStuffingScale();
}

void StreetDumplingStuffingBowl::OnItemDetachedFromOwnedArea(Ref<ActionAreaAttach> area, Ref<ItemDraggable> item) {
    ItemDraggable::OnItemDetachedFromOwnedArea(area, item);
    UpdateStuffingScale();
}

void StreetDumplingStuffingBowl::OnStuffingTouch(const QZRaycastHit& hit) {
    const Ref<ItemDraggable> portion = stuffingArea->FirstItem();
    // Just the first item is considered. While it is merely InActive, still on its way in, a touch
    // takes nothing.
    if (!portion || portion->CurrentState() != ObjectState::InActiveAndHiding) return;
    // The portion leaves the bowl's hierarchy, moves under the finger and becomes Active before it
    // is given the touch.
    portion->Self()->SetParent(Self()->Parent());
    portion->Self()->SetPosition(Vec2(hit.worldPosition));
    portion->ToggleObjectChecked(ObjectState::Active, true);
    // The finger that touched the heap now drags the portion.
    if (const auto receiver = portion->Self()->Get<QZRaycastReceiver>()) {
        // The hit is copied because the parameter is const and the receiver in it must name the
        // portion, not the heap.
        QZRaycastHit handed = hit;
        handed.raycastReceiver = receiver;
        receiver->OnReceiverTouch(handed);
    }
    // This runs even if the portion has no receiver, so one that was brought out does not remain
    // in the store.
    stuffingArea->InterruptAction(portion);
}

void StreetDumplingStuffingBowl::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    ItemDraggable::OnWrapEffectToggled(wrapped, bySaveData);
    // A wrapped bowl gives no stuffing, as its heap cannot be touched.
    tapCollider->SetEnabled(!wrapped);
    // Wrapping and unwrapping both hide the stored portions again, so that the heap alone stands
    // for them.
    for (const Ref<ItemDraggable>& portion : stuffingArea->PossessedItems())
        portion->ToggleObjectChecked(ObjectState::InActiveAndHiding, true);
}
