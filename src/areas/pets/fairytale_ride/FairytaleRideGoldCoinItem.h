#pragma once

#include "content/items/ItemMoney.h"
#include "engine/drawing/Picture.h"

class VectorSprite;

/// A gold coin: it lies flat at rest and stands up in the hand.
class FairytaleRideGoldCoinItem : public ItemGeneralMoney {
public:
    static void Describe(Type<FairytaleRideGoldCoinItem>& type);

    void Initialize() override;

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;

private:
    Ref<VectorSprite> coinSVG;
    Picture lieCoinSVG;
    Picture standCoinSVG;
};
