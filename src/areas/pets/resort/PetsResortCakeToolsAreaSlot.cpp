/*
 * Narrows what the base slot accepts, by the cup that owns the slot or by the cookie's shape.
 */
#include "areas/pets/resort/PetsResortCakeToolsAreaSlot.h"

#include "areas/pets/resort/PetResortCookieItem.h"
#include "areas/pets/resort/PetsResortCupcakeMoldTool.h"

void PetsResortCakeToolsAreaSlot::Describe(Type<PetsResortCakeToolsAreaSlot>& type) {
    type.Base<ActionAreaAttachSlot>().Optional("cupCakeType", &PetsResortCakeToolsAreaSlot::cupCakeType);
}

void PetsResortCakeToolsAreaSlot::ToggleArea(ObjectState state, bool withChildren) {
    // An empty place keeps its state.
    if (IsEmpty()) return;
    ActionAreaAttachSlot::ToggleArea(state, withChildren);
}

bool PetsResortCakeToolsAreaSlot::CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) {
    if (!ActionAreaAttachSlot::CanItemTriggerArea(item, ignoreActiveStatus)) return false;
    if (const auto cup = Owner().As<PetsResortCupcakeMoldTool>()) {
        // Raw batter bars everything, and so does food other than a cupcake; a cupcake bars only
        // another cup at this point.
        if (cup->CanBake()) return false;
        if (item.Is<PetsResortCupcakeMoldTool>() && cup->HaveCupCake()) return false;
        return !cup->IsFoodInCup();
    }
    // The enum's number is the picture index: a StarCookie place takes index 1. Items that are not
    // cookies pass.
    if (const auto cookie = item.As<PetResortCookieItem>()) return cookie->FoodSVGIndex() == int(cupCakeType);
    return true;
}

void PetsResortCakeToolsAreaSlot::OnItemPositioned(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemPositioned(item);
    // Set after the base has handled the item, so full size is the last word.
    item->Self()->SetLocalScale({1, 1, 1});
}
