#pragma once

#include "common/sound/SoundName.h"

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class EffectController;

/// A comb or a brush. Moved onto a pet it brushes it once, and goes on sounding and sparkling while it stays there.
class ItemPetStoreTools : public ItemDraggable {
public:
    static void Describe(Type<ItemPetStoreTools>& type);

    void CheckBehaviour();
    void StartState();
    void StopState();
    /// Ends the brushing when the tool is over a pet.
    void TryStop();
    bool IsDraggingOverPet() const { return isDraggingOverPet; }
    void OnDeactivated() override;

protected:
    void HandleOnDraggingSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;

private:
    SoundName itemUseSound = "Item_Sound";
    Ref<EffectController> effect;
    PropSound sound;
    bool isDraggingOverPet = false;
};
