/*
 * Shows the picture that belongs to the bag's type, and tilts the bag while it is dragged. The
 * type is kept twice: pastryBagType chooses the picture and PastryBagIndex is the number that is
 * saved, so Initialize and ApplySaveData bring the two into line before showing the bag. A new
 * turn ends the one before it, so a quick pick-up and drop never leaves two turns working on the
 * same object.
 */
#include "areas/pets/resort/PetsResortCakePastryBag.h"

#include "engine/drawing/VectorSprite.h"
#include "engine/tweens/Tweens.h"

void PetsResortCakePastryBag::Describe(Type<PetsResortCakePastryBag>& type) {
    type.Base<PetsResortCakeTools>()
        .Record("QZ.Oddmere.Pets.PastryBagSaveData")
        .Saved("PastryBagIndex", &PetsResortCakePastryBag::PastryBagIndex)
        .Optional("pastryBagType", &PetsResortCakePastryBag::pastryBagType)
        .Required("pastryBagSVG", &PetsResortCakePastryBag::pastryBagSVG)
        .Required("pastryBagAsset", &PetsResortCakePastryBag::pastryBagAsset)
        .Optional("rotateAngle", &PetsResortCakePastryBag::rotateAngle)
        .Optional("rotateToPouringTime", &PetsResortCakePastryBag::rotateToPouringTime)
        .Optional("rotateToDefaultTime", &PetsResortCakePastryBag::rotateToDefaultTime);
}

void PetsResortCakePastryBag::Initialize() {
    PetsResortCakeTools::Initialize();
    // Set here so that a bag that was never loaded from a save still stores the type it was placed
    // with.
    PastryBagIndex = int(pastryBagType);
    ShowBag();
}

// A saved index beyond the pictures keeps the bag it was placed as.
void PetsResortCakePastryBag::ApplySaveData(std::shared_ptr<SaveData> data) {
    PetsResortCakeTools::ApplySaveData(std::move(data));
    if (PastryBagIndex >= 0 && PastryBagIndex <= int(PastryBagTypeEnum::PastryBag06))
        pastryBagType = PastryBagTypeEnum(PastryBagIndex);
    // A saved index that was turned down is overwritten, so the next save stores the type in use.
    PastryBagIndex = int(pastryBagType);
    ShowBag();
}

void PetsResortCakePastryBag::ShowBag() {
    const int index = int(pastryBagType);
    // With fewer pictures than types, the bag keeps the picture it already has.
    if (HasIndex(pastryBagAsset, index)) pastryBagSVG->SetPicture(pastryBagAsset[index]);
}

void PetsResortCakePastryBag::RotateToPouring() {
    Tweens::Kill(Self());
    Tweens::Rotate(Self(), {0, 0, rotateAngle}, rotateToPouringTime, Turn::Shortest, Space::Local);
}

void PetsResortCakePastryBag::RotateToDefault() {
    Tweens::Kill(Self());
    Tweens::Rotate(Self(), {0, 0, 0}, rotateToDefaultTime, Turn::Shortest, Space::Local);
}

void PetsResortCakePastryBag::HandleOnDragStartSpecificActions() {
    PetsResortCakeTools::HandleOnDragStartSpecificActions();
    // A wrapped bag is carried upright.
    if (!IsWrapped()) RotateToPouring();
}

void PetsResortCakePastryBag::HandleOnDragEndSpecificActions() {
    RotateToDefault();
    PetsResortCakeTools::HandleOnDragEndSpecificActions();
}

void PetsResortCakePastryBag::OnAttachedToArea(Ref<ActionArea> area) {
    // The turn back begun at the end of the drag may still be running, so it is ended before the
    // base attaches the bag.
    Tweens::Kill(Self(), true);
    PetsResortCakeTools::OnAttachedToArea(area);
}

void PetsResortCakePastryBag::OnObjectDestroyed() {
    // The tweens act on the bag's own object, so they are ended before the base handles its
    // destruction.
    Tweens::Kill(Self());
    PetsResortCakeTools::OnObjectDestroyed();
}
