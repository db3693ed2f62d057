/*
 * Takes a mould through raw batter, a baking clip and finished cakes. FillWithFlour shows the
 * batter, BakeTheCake replaces it with the clip, and the caller's callback runs when the clip's
 * time is up. No separate flag records the stage: batter is read from whether its renderers are
 * enabled, and a cake from whether a place holds an item.
 */
#include "areas/pets/resort/PetsResortCakeMoldTool.h"

#include "core/areas/ActionAreaAttach.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/drawing/Renderer.h"

void PetsResortCakeMoldTool::Describe(Type<PetsResortCakeMoldTool>& type) {
    type.Base<PetsResortCakeTools>()
        .Required("noBakeCakeSVG", &PetsResortCakeMoldTool::noBakeCakeSVG)
        .Required("bigCakeArea", &PetsResortCakeMoldTool::bigCakeArea)
        .Required("bakeAnimation", &PetsResortCakeMoldTool::bakeAnimation)
        .Optional("bakeAnimationName", &PetsResortCakeMoldTool::bakeAnimationName);
}

void PetsResortCakeMoldTool::Initialize() {
    PetsResortCakeTools::Initialize();
    for (const auto& place : bigCakeArea) {
        // From here on, a place's object is switched on as an item attaches and off as one
        // detaches.
        place->OnItemAttached.Bind(this, &PetsResortCakeMoldTool::OnPlaceAttached);
        place->OnItemDetached.Bind(this, &PetsResortCakeMoldTool::OnPlaceDetached);
    }
    bakeingSVG = bakeAnimation->Self()->Get<Renderer>();
    for (const auto& batter : noBakeCakeSVG) batter->SetEnabled(false);
}

void PetsResortCakeMoldTool::OnPlaceAttached(Ref<ActionAreaAttach> area, Ref<ItemDraggable>) {
    area->Self()->SetActive(true);
}

void PetsResortCakeMoldTool::OnPlaceDetached(Ref<ActionAreaAttach> area, Ref<ItemDraggable>) {
    area->Self()->SetActive(false);
}

bool PetsResortCakeMoldTool::CheckBakeState() const {
    // all_of is true for an empty list, so a mould without batter renderers would otherwise count
    // as full.
    if (noBakeCakeSVG.empty()) return false;
    return std::ranges::all_of(noBakeCakeSVG, [](const Ref<Renderer>& batter) { return batter->IsEnabled(); });
}

bool PetsResortCakeMoldTool::HasCake() const {
    // One occupied place is enough, so a tray with a single cookie left still refuses new batter.
    return std::ranges::any_of(bigCakeArea, [](const Ref<ActionAreaAttach>& place) { return !place->IsEmpty(); });
}

void PetsResortCakeMoldTool::SetBakeCakeState(bool active) {
    for (const auto& batter : noBakeCakeSVG) {
        batter->SetEnabled(active);
        batter->SetTint(Color::White());
    }
}

bool PetsResortCakeMoldTool::FillWithFlour(int& flourCost) {
    // The cost is written even when the fill is refused, so a caller may charge it only after a
    // true result.
    flourCost = 3;
    if (CheckBakeState() || HasCake()) return false;
    SetBakeCakeState(true);
    return true;
}

void PetsResortCakeMoldTool::BakeTheCake(const Callback<>& callBack) {
    // Places emptied earlier were switched off by OnPlaceDetached, so all of them are switched on
    // again.
    for (const auto& place : bigCakeArea) place->Self()->SetActive(true);
    SetBakeCakeState(false);
    if (bakeingSVG) bakeingSVG->SetEnabled(true);
    // Rewound, so that a second bake plays from the start.
    bakeAnimation->GetClip(bakeAnimationName).time = 0;
    bakeAnimation->Play(bakeAnimationName);
    const float seconds = bakeAnimation->GetClip(bakeAnimationName).length;
    // Ends with the mould, should it be taken away before the clip is over.
    CallAfter(seconds, {this, [this, callBack] { FinishBakeAnimation(callBack); }});
}

void PetsResortCakeMoldTool::FinishBakeAnimation(const Callback<>& callBack) {
    if (bakeingSVG) bakeingSVG->SetEnabled(false);
    bakeAnimation->Sample(bakeAnimationName);
    if (callBack) callBack();
}

void PetsResortCakeMoldTool::ToggleObject(ObjectState state, bool withChildren) {
    // Read before the base runs, since toggling may touch the renderers that hold this state; it
    // is put back afterwards.
    const bool full = CheckBakeState();
    PetsResortCakeTools::ToggleObject(state, withChildren);
    SetBakeCakeState(full);
}

void PetsResortCakeMoldTool::OnWrapEffectToggled(bool wrapped, bool bySaveData) {
    PetsResortCakeTools::OnWrapEffectToggled(wrapped, bySaveData);
    // Only unwrapping clears the batter and the baking picture.
    if (wrapped) return;
    SetBakeCakeState(false);
    if (bakeingSVG) bakeingSVG->SetEnabled(false);
}
