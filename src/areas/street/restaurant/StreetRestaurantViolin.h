#pragma once

#include "content/items/instruments/ItemInstrument.h"

class EffectController;

/// The restaurant's violin: notes fly from it while it plays.
class StreetRestaurantViolin : public ItemInstrument {
public:
    static void Describe(Type<StreetRestaurantViolin>& type);

protected:
    void DoStartPlayingAction() override;
    void DoStopPlayingAction() override;

private:
    Ref<EffectController> particles;
};
