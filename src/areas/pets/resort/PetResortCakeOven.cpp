/*
 * Runs the oven from loading to finished cakes. Moulds arriving on the rack are listed, and the
 * button, with the door shut, asks each listed mould to bake by its type. A mould that starts is
 * given a callback which later takes a product from a hidden store and puts it at the mould's
 * place. Meanwhile the oven is in its working state until a timer calls FinishBake, which opens
 * the door and makes the oven ready for another round.
 */
#include "areas/pets/resort/PetResortCakeOven.h"

#include "areas/pets/resort/PetResortOvenBakeCakeArea.h"
#include "areas/pets/resort/PetsResortCakeMoldTool.h"
#include "areas/pets/resort/PetsResortCupcakeMoldTool.h"
#include "common/input/QZRaycastReceiver.h"
#include "common/sound/SoundPlayer.h"
#include "content/props/PropSound.h"
#include "content/props/helpers/DoorMechanism.h"
#include "core/items/food/ItemConsumable.h"
#include "core/scenes/LocalSceneManager.h"
#include "engine/drawing/Renderer.h"
#include "engine/physics/Collider.h"

void PetResortCakeOven::Describe(Type<PetResortCakeOven>& type) {
    type.Base<SaveableObjectStatic>()
        .Required("bakeAreaSlot", &PetResortCakeOven::bakeAreaSlot)
        .Required("bigCakePoolArea", &PetResortCakeOven::bigCakePoolArea)
        .Required("cupCakePoolArea", &PetResortCakeOven::cupCakePoolArea)
        .Required("bakeButton", &PetResortCakeOven::bakeButton)
        .Required("ovenDoor", &PetResortCakeOven::ovenDoor)
        .Optional("bakeingSVG", &PetResortCakeOven::bakeingSVG)
        .Optional("openOvenDoorCollider", &PetResortCakeOven::openOvenDoorCollider)
        .Action("OpenOvenDoor", &PetResortCakeOven::OpenOvenDoor)
        .Action("CloseOvenDoor", &PetResortCakeOven::CloseOvenDoor);
}

void PetResortCakeOven::Initialize() {
    SaveableObjectStatic::Initialize();
    currentOvenState = OvenStateEnum::Free;
    bakeButton->OnTouch.Bind(this, &PetResortCakeOven::BakeButtonTouch);
    bakeAreaSlot->OnItemInPosition.Bind(this, &PetResortCakeOven::OnBakeAreaInPosition);
    bakeAreaSlot->OnItemDetached.Bind(this, &PetResortCakeOven::OnBakeAreaDetached);
    // The rack starts in step with the door, as later door changes reach it only through
    // OpenOvenDoor and CloseOvenDoor.
    bakeAreaSlot->ToggleArea(ovenDoor->IsOpen() ? ObjectState::Active : ObjectState::InActive, true);
    if (bakeingSVG) bakeingSVG->SetEnabled(false);
}

void PetResortCakeOven::OpenOvenDoor() {
    bakeAreaSlot->ToggleArea(ObjectState::Active, true);
}

void PetResortCakeOven::CloseOvenDoor() {
    bakeAreaSlot->ToggleArea(ObjectState::InActive, true);
}

void PetResortCakeOven::OnBakeAreaInPosition(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    currentOvenState = OvenStateEnum::HaveItem;
    // A mould reported in position twice is listed once, so a press of the button can't bake it
    // twice.
    if (const auto tool = item.As<PetsResortCakeTools>())
        if (!Contains(cacheCakeToolsList, tool)) cacheCakeToolsList.push_back(tool);
}

void PetResortCakeOven::OnBakeAreaDetached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    const auto tool = item.As<PetsResortCakeTools>();
    if (!tool) return;
    std::erase(cacheCakeToolsList, tool);
    // Taking one of two moulds out leaves the oven loaded; it turns free when the last one goes.
    if (cacheCakeToolsList.empty()) currentOvenState = OvenStateEnum::Free;
}

void PetResortCakeOven::BakeButtonTouch(const QZRaycastHit&) {
    // This also refuses a press during a bake, since the state is then Working and not HaveItem.
    if (currentOvenState != OvenStateEnum::HaveItem || ovenDoor->IsOpen()) return PropSound::PlayRefusal(Self());
    bool started = false;
    // Walks a copy, so a mould joining or leaving the list during BakeCakes can't upset the loop.
    // One mould that starts is enough to run the oven, even if the others refuse.
    for (const auto& tool : std::vector(cacheCakeToolsList))
        if (tool && BakeCakes(tool)) started = true;
    if (!started) return PropSound::PlayRefusal(Self());
    currentOvenState = OvenStateEnum::Working;
    // The door's collider is off for the length of the bake, and FinishBake must turn it on again.
    if (openOvenDoorCollider) openOvenDoorCollider->SetEnabled(false);
    // Cooking on the rack is allowed only between here and FinishBake, so food lying there doesn't
    // cook merely because the door is shut.
    bakeAreaSlot->ToggleCanCook(true);
    if (bakeingSVG) bakeingSVG->SetEnabled(true);
    LocalSceneManager::Instance()->GetSoundPlayer()->Play("General_Oven_On"_sound, Self());
    CallLater("FinishBake", BakeSeconds, {this, &PetResortCakeOven::FinishBake});
}

void PetResortCakeOven::FinishBake() {
    if (openOvenDoorCollider) openOvenDoorCollider->SetEnabled(true);
    ovenDoor->ToggleDoor(true, true);
    if (bakeingSVG) bakeingSVG->SetEnabled(false);
    // Back to HaveItem, so the button works again once the door is shut.
    currentOvenState = OvenStateEnum::HaveItem;
    bakeAreaSlot->ToggleCanCook(false);
}

// True means that the mould began to bake, not that a cake is already out. A type that the oven
// doesn't know gives false, which counts as a refusal.
bool PetResortCakeOven::BakeCakes(Ref<PetsResortCakeTools> tool) {
    Log::Info("  ShowBakeResult {}", EnumName(tool->CurrentCakeToolType()));
    switch (tool->CurrentCakeToolType()) {
    case CakeToolTypeEnum::CakeMold: return BakeBigCake(tool.As<PetsResortCakeMoldTool>());
    case CakeToolTypeEnum::CookieMole: return BakeCookie(tool.As<PetsResortCakeMoldTool>());
    case CakeToolTypeEnum::CupcakeMole: return BakeCupcake(tool.As<PetsResortCupcakeMoldTool>());
    default: return false;
    }
}

bool PetResortCakeOven::BakeBigCake(Ref<PetsResortCakeMoldTool> tool) {
    if (!tool) {
        Log::Error(" BakeBigCake == null ");
        return false;
    }
    // Everything is checked before the bake starts: the mould's state, a cake in the store, and a
    // place to put it, since place 0 is read next.
    if (!tool->CheckBakeState() || bigCakePoolArea->IsEmpty() || tool->CakeArea().empty()) return false;
    const auto place = tool->CakeArea()[0];
    // The place is captured by value, so the callback doesn't depend on this method's locals. It
    // picks its cake from the store only when it runs.
    tool->BakeTheCake({this, [this, place] { ShowBakeCakeResult(place, bigCakePoolArea, 0); }});
    return true;
}

bool PetResortCakeOven::BakeCookie(Ref<PetsResortCakeMoldTool> tool) {
    if (!tool) {
        Log::Error(" BakeCookie == null ");
        return false;
    }
    if (!tool->CheckBakeState()) return false;
    bool started = false;
    const auto& places = tool->CakeArea();
    // One mould makes up to three cookies, fewer if it has fewer places. Picture 0 is the cupcake,
    // so places 0, 1 and 2 ask for pictures 1, 2 and 3.
    for (int k = 0; k < 3 && k < Count(places); ++k) {
        if (cupCakePoolArea->IsEmpty()) continue;
        const auto place = places[k];
        tool->BakeTheCake({this, [this, place, k] { ShowBakeCakeResult(place, cupCakePoolArea, k + 1); }});
        started = true;
    }
    return started;
}

bool PetResortCakeOven::BakeCupcake(Ref<PetsResortCupcakeMoldTool> tool) {
    if (!tool) {
        Log::Error(" BakeCupcake == null ");
        return false;
    }
    // Other food in a cup only cooks.
    if (tool->IsFoodInCup()) return true;
    // The food check has to come before this one: a cup holding other food starts the oven even
    // when no cupcake could be made.
    if (!tool->CanBake() || cupCakePoolArea->IsEmpty() || !tool->CakeArea()) return false;
    tool->SetOriginalSortingOrder();
    const auto place = tool->CakeArea();
    tool->BakeTheCake({this, [this, place] { ShowBakeCakeResult(place, cupCakePoolArea, 0); }});
    return true;
}

bool PetResortCakeOven::ShowBakeCakeResult(Ref<ActionAreaAttach> pointArea, Ref<ActionAreaAttach> itemPool, int index) {
    // The place may be gone by the time the callback runs; then nothing is taken from the store.
    if (!pointArea) return false;
    return ShowBakeResult(itemPool, pointArea->Self(), index);
}

bool PetResortCakeOven::ShowBakeResult(Ref<ActionAreaAttach> itemPool, Ref<Object> attachTranform, int index) {
    Log::Info("  ShowBakeResult ");
    // Checked again here, because the store was last looked at when the bake began and other
    // callbacks may have drawn on it since.
    if (itemPool->IsEmpty()) return false;
    const auto product = itemPool->FirstItem();
    if (!product) return false;
    if (const auto food = product.As<ItemConsumable>()) {
        // The index must be set before UpdateVisual, which reads it to choose the picture.
        food->SetFoodSVGIndex(index);
        food->UpdateVisual();
    }
    product->Self()->SetPosition(attachTranform->Position());
    product->Self()->SetRotation(attachTranform->Rotation());
    // The product is moved to the mould's place and let go by the store before it tries to attach,
    // so that it looks for its new area from the right point and no longer belongs to the old one.
    itemPool->InterruptAction(product);
    product->ToggleObjectChecked(ObjectState::InActive, true);
    product->TryToAttach({}, Vec2(attachTranform->Position()), true);
    return true;
}
