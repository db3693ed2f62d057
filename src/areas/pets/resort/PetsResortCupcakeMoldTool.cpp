/*
 * Takes a cup from batter through baking to holding its contents. Whether the batter picture is
 * enabled is itself the record of a filled cup, while the attach and detach handlers keep three
 * flags about what lies in the cup. Filling is refused if any of these is set. BakeTheCake swaps
 * the batter for the rising animation, whose frame and completion handlers are bound for that
 * bake, and the completion hands control back to the caller.
 */
#include "areas/pets/resort/PetsResortCupcakeMoldTool.h"

#include "content/props/animation/StreetSVGAnimator.h"
#include "core/areas/ActionAreaAttach.h"
#include "core/items/food/ItemConsumable.h"
#include "engine/drawing/VectorSprite.h"

void PetsResortCupcakeMoldTool::Describe(Type<PetsResortCupcakeMoldTool>& type) {
    type.Base<PetsResortCakeTools>()
        .Required("noBakeCakeSVG", &PetsResortCupcakeMoldTool::noBakeCakeSVG)
        .Optional("cakeArea", &PetsResortCupcakeMoldTool::cakeArea)
        .Required("bakeAnimation", &PetsResortCupcakeMoldTool::bakeAnimation);
}

void PetsResortCupcakeMoldTool::Initialize() {
    PetsResortCakeTools::Initialize();
    if (cakeArea) {
        cakeArea->OnItemInPosition.Bind(this, &PetsResortCupcakeMoldTool::OnCakeAreaInPosition);
        cakeArea->OnItemDetached.Bind(this, &PetsResortCupcakeMoldTool::OnCakeAreaDetached);
    }
    bakeCupCakeSVG = bakeAnimation->SvgRender();
    if (bakeCupCakeSVG) originalSortingOrder = bakeCupCakeSVG->Order();
}

void PetsResortCupcakeMoldTool::OnCakeAreaInPosition(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    if (const auto food = item.As<ItemConsumable>()) {
        // One test sets both flags, so food in the cup counts either as a cupcake or as other
        // food, not as both.
        haveCupCake = food->FoodType() == FoodItemTypes::Cupcake;
        isFoodInCup = !haveCupCake;
        // It rides in the cup; a finger still takes it out, since the cup's own touch lies beneath.
        food->ToggleInputCollider(false);
    } else if (item.Is<PetsResortCupcakeMoldTool>()) {
        haveCupCakeMold = true;
    }
}

void PetsResortCupcakeMoldTool::OnCakeAreaDetached(Ref<ActionAreaAttach>, Ref<ItemDraggable> item) {
    if (const auto food = item.As<ItemConsumable>()) {
        food->ToggleInputCollider(true);
        haveCupCake = false;
        isFoodInCup = false;
    } else if (item.Is<PetsResortCupcakeMoldTool>()) {
        haveCupCakeMold = false;
    }
}

bool PetsResortCupcakeMoldTool::FillWithFlour(int& flourCost) {
    // The cost is 1 even on a refusal, so the caller must go by the result, not by the cost.
    flourCost = 1;
    if (CanBake() || haveCupCake || haveCupCakeMold || isFoodInCup) return false;
    SetBakeCakeState(true);
    return true;
}

bool PetsResortCupcakeMoldTool::CanBake() const {
    return noBakeCakeSVG->IsEnabled();
}

void PetsResortCupcakeMoldTool::SetBakeCakeState(bool active) {
    noBakeCakeSVG->SetEnabled(active);
}

// Stores the order that BakeTheCake starts from. Called after the rise without the order having
// been set anew, it would take in the extra 5 as well.
void PetsResortCupcakeMoldTool::SetOriginalSortingOrder() {
    if (bakeCupCakeSVG) originalSortingOrder = bakeCupCakeSVG->Order();
}

void PetsResortCupcakeMoldTool::BakeTheCake(Callback<> callBack) {
    if (cakeArea) cakeArea->SetEnabled(true);
    SetBakeCakeState(false);
    bakeDone = std::move(callBack);
    bakeAnimation->OnComplete.Bind(this, &PetsResortCupcakeMoldTool::OnBakeComplete);
    bakeAnimation->OnFrameChange.Bind(this, &PetsResortCupcakeMoldTool::OnBakeFrame);
    if (bakeCupCakeSVG) {
        // The last bake left the picture 5 higher. With a stored order of 3 it rises to 8, and the
        // next bake starts at 3 again instead of climbing to 13.
        bakeCupCakeSVG->SetOrder(originalSortingOrder);
        bakeCupCakeSVG->SetEnabled(true);
    }
    bakeAnimation->Restart();
}

void PetsResortCupcakeMoldTool::OnBakeFrame(Ref<StreetSVGAnimator>, int frame) {
    if (frame != RiseOverRimFrame) return;
    if (bakeCupCakeSVG) bakeCupCakeSVG->SetOrder(bakeCupCakeSVG->Order() + 5);
    // Unhooks itself, so the 5 is added once in a bake.
    bakeAnimation->OnFrameChange.Remove(this, &PetsResortCupcakeMoldTool::OnBakeFrame);
}

void PetsResortCupcakeMoldTool::OnBakeComplete(Ref<StreetSVGAnimator>) {
    bakeAnimation->OnComplete.Remove(this, &PetsResortCupcakeMoldTool::OnBakeComplete);
    bakeAnimation->OnFrameChange.Remove(this, &PetsResortCupcakeMoldTool::OnBakeFrame);
    // The member is emptied before the call, so it no longer holds the old callback if that call
    // comes back to this cup. The risen picture is hidden only afterwards, so it still shows while
    // the callback runs.
    const auto done = std::move(bakeDone);
    bakeDone = {};
    if (done) done();
    if (bakeCupCakeSVG) bakeCupCakeSVG->SetEnabled(false);
}

void PetsResortCupcakeMoldTool::Reset() {
    PetsResortCakeTools::Reset();
    SetBakeCakeState(false);
    if (bakeCupCakeSVG) bakeCupCakeSVG->SetEnabled(false);
    // A bake cut short here does not report back: its handler is unbound and the waiting callback
    // is dropped uncalled.
    bakeAnimation->OnComplete.Remove(this, &PetsResortCupcakeMoldTool::OnBakeComplete);
    bakeDone = {};
}

void PetsResortCupcakeMoldTool::ToggleObject(ObjectState state, bool withChildren) {
    const bool batter = noBakeCakeSVG->IsEnabled();
    // Children follow only into or out of hiding: from Active to InActive they are left alone,
    // from InActiveAndHiding to Active they are included. The current state must be read before
    // the base call changes it.
    const bool passChildren =
        withChildren && (state == ObjectState::InActiveAndHiding || CurrentState() == ObjectState::InActiveAndHiding);
    PetsResortCakeTools::ToggleObject(state, passChildren);
    // Puts the batter back as it was before the base call, since this picture doubles as the
    // filled flag.
    noBakeCakeSVG->SetEnabled(batter);
    if (bakeCupCakeSVG) bakeCupCakeSVG->SetEnabled(false);
}

void PetsResortCupcakeMoldTool::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    PetsResortCakeTools::OnWrapEffectToggled(wrapped, bySaveData);
    // Only unwrapping clears the cup of batter; wrapping leaves it as it is.
    if (wrapped) return;
    SetBakeCakeState(false);
    if (bakeCupCakeSVG) bakeCupCakeSVG->SetEnabled(false);
}
