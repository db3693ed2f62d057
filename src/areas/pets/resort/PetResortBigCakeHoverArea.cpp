/*
 * Turns what is held over the big cake into calls on the cake, with a timer and a counter pacing
 * the candies.
 */
#include "areas/pets/resort/PetResortBigCakeHoverArea.h"

#include "areas/pets/resort/PetResortBigCakeItem.h"
#include "areas/pets/resort/PetResortCakeCandyItem.h"
#include "areas/pets/resort/PetsResortCakePastryBag.h"

void PetResortBigCakeHoverArea::Describe(Type<PetResortBigCakeHoverArea>& type) {
    type.Base<ActionAreaAttachHover>().Required("bigCakeItem", &PetResortBigCakeHoverArea::bigCakeItem);
}

void PetResortBigCakeHoverArea::OnFrame() {
    // Runs on whether or not anything hovers, so a shaker arriving after a pause drops its first
    // candy at once.
    intervalTime += Time::Delta();
}

void PetResortBigCakeHoverArea::OnItemHovering(Ref<ItemDraggable> item) {
    ActionAreaAttachHover::OnItemHovering(item);
    if (item->IsWrapped()) return;
    if (const auto bag = item.As<PetsResortCakePastryBag>()) {
        if (bigCakeItem->HaveNotDecoration()) bigCakeItem->SetCakeDecoration(int(bag->CurrentPastryBagType()));
        return;
    }
    if (item.Is<PetResortCakeCandyItem>() && intervalTime > CandySeconds &&
        candyCount < PetResortBigCakeItem::MaxCandyCount) {
        intervalTime = 0;
        ++candyCount;
        // The cake ignores a count below its own, so a cake that kept 3 shows no change until this
        // counter reaches 4.
        bigCakeItem->SetCakeCandyCount(candyCount);
    }
}
