/*
 * Switches a cup between its ordinary drink and a shake picture tinted with the drink's colour.
 * ToggleIsShake keeps the two sprites opposite and records the choice in isShake, which is saved.
 * An ordinary fill or a drink taken ends the shake, except during a restore, when isRestoring
 * holds that back until the saved flag has been applied.
 */
#include "areas/holiday/sea/SwimmingPoolShakeCup.h"

#include "engine/drawing/VectorSprite.h"

void ShakeSVG::Describe(Type<ShakeSVG>& type) {
    type.Optional("Category", &ShakeSVG::Category).Optional("Asset", &ShakeSVG::Asset);
}

void SwimmingPoolShakeCup::Describe(Type<SwimmingPoolShakeCup>& type) {
    type.Base<ItemDrinkable>()
        .Record("QZ.Oddmere.Holiday.ShakeCupSaveData")
        .Saved("IsShake", &SwimmingPoolShakeCup::isShake)
        .Required("shakeSVG", &SwimmingPoolShakeCup::shakeSVG)
        .Action("FillShake", &SwimmingPoolShakeCup::FillShake);
}

void SwimmingPoolShakeCup::FillShake() {
    ToggleIsShake(true);
    // Uses the colour already in the cup, so the drink must be filled in first.
    shakeSVG->SetTint(liquidColor);
}

void SwimmingPoolShakeCup::ToggleIsShake(bool shake) {
    // A cup may have no liquid sprite; the shake sprite is required.
    if (liquidSVG) {
        liquidSVG->SetEnabled(!shake);
        liquidSVG->SetVisible(!shake);
    }
    shakeSVG->SetEnabled(shake);
    shakeSVG->SetVisible(shake);
    isShake = shake;
}

bool SwimmingPoolShakeCup::Fill(Color color, bool playSound) {
    // A new ordinary drink replaces the shake.
    if (!isRestoring) ToggleIsShake(false);
    return ItemDrinkable::Fill(color, playSound);
}

bool SwimmingPoolShakeCup::Consume() {
    if (!isRestoring) ToggleIsShake(false);
    return ItemDrinkable::Consume();
}

void SwimmingPoolShakeCup::ToggleObject(ObjectState state, bool withChildren) {
    ItemDrinkable::ToggleObject(state, withChildren);
    // Puts the sprites back in line with isShake after the base call. A hidden cup is skipped, as
    // this would switch a sprite on again.
    if (state != ObjectState::InActiveAndHiding) ToggleIsShake(isShake);
}

void SwimmingPoolShakeCup::ApplySaveData(std::shared_ptr<SaveData> data) {
    // The drink is restored by filling or emptying it, which must not undo the shake that was just read.
    isRestoring = true;
    ItemDrinkable::ApplySaveData(std::move(data));
    isRestoring = false;
    // The drink is restored by now, so FillShake can take its colour.
    if (isShake)
        FillShake();
    else
        ToggleIsShake(false);
}
