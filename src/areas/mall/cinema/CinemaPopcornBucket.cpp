/*
 * Moves loose popcorn pieces into the bucket's empty slots, either from a list or from what lies
 * in an area. Both ways go through Fill, which uses the slots in the order of the bucket's owned
 * areas.
 */
#include "areas/mall/cinema/CinemaPopcornBucket.h"

#include "core/areas/ActionAreaAttachSlot.h"

namespace {

std::vector<Ref<ActionAreaAttachSlot>> Slots(const SaveableObject& bucket) {
    std::vector<Ref<ActionAreaAttachSlot>> slots;
    // Owned areas of other kinds are passed over.
    for (const Ref<ActionArea>& area : bucket.OwnedAreas())
        if (const auto slot = area.As<ActionAreaAttachSlot>()) slots.push_back(slot);
    return slots;
}

} // namespace

void CinemaPopcornBucket::Describe(Type<CinemaPopcornBucket>& type) {
    type.Base<ItemDraggable>().Action("FillFrom", &CinemaPopcornBucket::FillFrom);
}

int CinemaPopcornBucket::GetEmptySlotCount() const {
    return int(std::ranges::count_if(Slots(*this), [](const auto& slot) { return slot->IsEmpty(); }));
}

void CinemaPopcornBucket::Fill(std::vector<Ref<ItemDraggable>>& items) {
    for (const Ref<ActionAreaAttachSlot>& slot : Slots(*this)) {
        // With three pieces and two empty slots, the third piece stays in the list and with its
        // holder.
        if (items.empty()) return;
        if (!slot->IsEmpty()) continue;
        const Ref<ItemDraggable> item = items.front();
        items.erase(items.begin());
        // A piece leaves its old holder first, so that two areas never hold it at once.
        if (const Ref<ActionArea> holder = item->Holder()) holder->InterruptAction(item);
        slot->ForceTriggerAction(item);
    }
}

void CinemaPopcornBucket::FillFrom(Ref<ActionAreaAttach> area) {
    if (!area) return;
    // The fill takes the pieces out of the area, which changes its list: walk a copy.
    std::vector<Ref<ItemDraggable>> pieces = area->PossessedItems();
    // The bucket may lie in the same area, and must not be put into its own slot.
    std::erase_if(pieces, [this](Ref<ItemDraggable> piece) { return piece == Ref<ItemDraggable>(this); });
    Fill(pieces);
}
