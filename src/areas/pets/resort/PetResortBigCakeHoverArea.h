#pragma once

#include "core/areas/ActionAreaAttachHover.h"

class PetResortBigCakeItem;

/// Over the big cake: a pastry bag held here ices it, and the sprinkle shaker adds a candy every half second.
class PetResortBigCakeHoverArea : public ActionAreaAttachHover {
public:
    static constexpr float CandySeconds = 0.5f;

    static void Describe(Type<PetResortBigCakeHoverArea>& type);

    void OnItemHovering(Ref<ItemDraggable> item) override;
    void OnFrame() override;

private:
    Ref<PetResortBigCakeItem> bigCakeItem;
    /// Its own: it starts at nothing at every visit, whatever the cake kept.
    int candyCount = 0;
    float intervalTime = 0;
};
