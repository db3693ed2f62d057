#pragma once

#include "common/sound/SoundName.h"

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class EffectController;

/// A comb that sparkles in the colour of the hair that it is drawn through.
class ShoppingMallHairSalonComb : public ItemDraggable {
public:
    static void Describe(Type<ShoppingMallHairSalonComb>& type);

    void Reset() override;
    void OnDeactivated() override;

    void Play(Color color);
    void Stop();
    bool IsDraggingOverAnimals = false;

protected:
    void HandleOnDraggingSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;

private:
    SoundName itemUseSound = "Item_Sound";
    Ref<EffectController> effect;
    PropSound sound;
};
