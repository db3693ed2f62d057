#pragma once

#include "content/items/drinks/ItemDrinkable.h"

class ActionAreaAttach;
class EffectController;

/// A potion bottle of the witch's corner. Held over the cauldron it pours its colour in; dropped in empty and open, it
/// is filled with the brew. A stopper in its neck keeps it from pouring and drinking, and a colour offered to it
/// meanwhile fills it once the stopper comes out.
class FairytaleRideMagicPotionItem : public ItemDrinkable {
public:
    static void Describe(Type<FairytaleRideMagicPotionItem>& type);

    void Initialize() override;
    void OnObjectDestroyed() override;

    bool HasStopper() const { return hasStopper; }
    bool IsCanFiilOther() const override { return hasStopper; }
    bool Fill(Color color, bool playSound) override;
    std::optional<Color> FillingColor() const { return fillingColor; }

    void OnDetachedFromArea(Ref<ActionArea> area) override;

protected:
    void OnHoveringOverArea(Ref<ActionArea> area) override;

private:
    void StopperAreaOnItemInPosition(Ref<ActionAreaAttach> area, Ref<ItemDraggable> stopper);
    void StopperAreaOnItemDetached(Ref<ActionAreaAttach> area, Ref<ItemDraggable> stopper);

    Ref<ActionAreaAttach> stopperArea;
    Ref<EffectController> pourEffect;
    bool hasStopper = false;
    std::optional<Color> fillingColor;
};
