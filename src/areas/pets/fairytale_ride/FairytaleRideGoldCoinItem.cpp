/*
 * Swaps one sprite between two pictures: lying from Initialize on and after each drag, standing
 * while a drag lasts.
 */
#include "areas/pets/fairytale_ride/FairytaleRideGoldCoinItem.h"

#include "engine/drawing/VectorSprite.h"

void FairytaleRideGoldCoinItem::Describe(Type<FairytaleRideGoldCoinItem>& type) {
    type.Base<ItemGeneralMoney>()
        .Required("coinSVG", &FairytaleRideGoldCoinItem::coinSVG)
        .Required("lieCoinSVG", &FairytaleRideGoldCoinItem::lieCoinSVG)
        .Required("standCoinSVG", &FairytaleRideGoldCoinItem::standCoinSVG);
}

void FairytaleRideGoldCoinItem::Initialize() {
    ItemGeneralMoney::Initialize();
    // Sets the resting picture at once, so the coin doesn't keep whatever picture the sprite was
    // set up with until its first drag.
    coinSVG->SetPicture(lieCoinSVG);
}

void FairytaleRideGoldCoinItem::HandleOnDragStartSpecificActions() {
    ItemGeneralMoney::HandleOnDragStartSpecificActions();
    coinSVG->SetPicture(standCoinSVG);
}

void FairytaleRideGoldCoinItem::HandleOnDragEndSpecificActions() {
    ItemGeneralMoney::HandleOnDragEndSpecificActions();
    coinSVG->SetPicture(lieCoinSVG);
}
