/*
 * Shows a whole number as digit pictures on one or two sprites, starting with the configured
 * default and redrawing on each SetNumber.
 */
#include "areas/mall/arcade/MallArcadeNumberController.h"

#include "engine/drawing/VectorSprite.h"

void MallArcadeNumberController::Describe(Type<MallArcadeNumberController>& type) {
    type.Base<Component>()
        .Required("numbers", &MallArcadeNumberController::numbers)
        .Optional("leftNumber", &MallArcadeNumberController::leftNumber)
        .Required("rightNumber", &MallArcadeNumberController::rightNumber)
        .Optional("defaultNumber", &MallArcadeNumberController::defaultNumber)
        .Action("SetNumber", &MallArcadeNumberController::SetNumber);
}

void MallArcadeNumberController::Initialize() {
    SetNumber(defaultNumber);
}

void MallArcadeNumberController::SetNumber(int number) {
    shown = Clamp(number, 0, MaxNumber);
    // A digit without a picture in the list gets an empty Picture instead of an out-of-range read.
    const auto digit = [this](int value) { return HasIndex(numbers, value) ? numbers[value] : Picture{}; };
    if (leftNumber) leftNumber->SetPicture(digit(shown / 10));
    rightNumber->SetPicture(digit(shown % 10));
}
