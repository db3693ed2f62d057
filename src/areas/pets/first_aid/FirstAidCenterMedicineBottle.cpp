/*
 * A pouring bottle hides its cap and puts it back through a delayed call that every further Rotate
 * postpones. The file also maps patch colours to the tints they are drawn in, and registers the
 * bottle's neck with the colour it gives to what is drawn from it.
 */
#include "areas/pets/first_aid/FirstAidCenterMedicineBottle.h"

namespace {

constexpr float CoverReturnSeconds = 0.1f;
constexpr std::string_view ShowCoverCall = "ShowCover";

} // namespace

Color TintOf(BandagePatchColor color) {
    switch (color) {
    case BandagePatchColor::Brown: return Color::FromHex(0xa54817);
    case BandagePatchColor::Pink: return Color::FromHex(0xe29181);
    case BandagePatchColor::Blue: return Color::FromHex(0x4fc0d3);
    case BandagePatchColor::DarkBlue: return Color::FromHex(0x6c8af0);
    case BandagePatchColor::Green: return Color::FromHex(0xcada29);
    // White, like any value without a case above, leaves a white tint.
    default: return Color::White();
    }
}

void FirstAidCenterMedicineBottle::Describe(Type<FirstAidCenterMedicineBottle>& type) {
    type.Base<ItemDrinkable>()
        .Required("cover", &FirstAidCenterMedicineBottle::cover)
        .Optional("bandagePatchColor", &FirstAidCenterMedicineBottle::bandagePatchColor);
}

// The cap stays off for as long as the bottle keeps pouring.
void FirstAidCenterMedicineBottle::Rotate() {
    ItemDrinkable::Rotate();
    cover->SetActive(false);
    // Dropping the pending call restarts the delay. With Rotate at 0 s and again at 0.06 s, the
    // cap returns at 0.16 s; without the cancel, the first call would show it at 0.1 s, in the
    // middle of pouring.
    CancelCalls(ShowCoverCall);
    CallLater(ShowCoverCall, CoverReturnSeconds, {this, &FirstAidCenterMedicineBottle::ShowCover});
}

void FirstAidCenterMedicineBottle::ShowCover() {
    cover->SetActive(true);
}

void FirstAidCenterMedicineBottleSuckArea::Describe(Type<FirstAidCenterMedicineBottleSuckArea>& type) {
    type.Base<ActionAreaAttach>().Optional("suckColor", &FirstAidCenterMedicineBottleSuckArea::suckColor);
}
