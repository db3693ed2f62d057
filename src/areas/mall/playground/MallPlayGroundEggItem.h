/*
 * Declares the egg and its open or shut state, which MallPlayGroundCombineEggArea closes when a
 * lid is positioned.
 */
#pragma once

#include "common/sound/SoundName.h"

#include "areas/mall/playground/MallPlayGroundEggTopItem.h"
#include "content/props/PropSound.h"
#include "core/areas/ActionAreaDestroy.h"
#include "core/items/ItemDraggable.h"

NAMED_ENUM(PetEggStateEnum, Open, Close);

/// A hollow toy egg: a small toy fits inside, its own lid closes it and hides the toy, and a tap pops the lid off.
class MallPlayGroundEggItem : public ItemDraggable, public IAreaColliderBlocker {
public:
    static void Describe(Type<MallPlayGroundEggItem>& type);

    void Initialize() override;
    void Reset() override;
    void ToggleObject(ObjectState state, bool withChildren = true) override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData, bool withChildren) override;
    // Only stores the flag; the areas do not change before a later ToggleObject call.
    void ForceToSetAreaColliderState(bool bDisplayState) override { bForceDisplayAreaState = bDisplayState; }

    // True activates both areas and marks the egg Open; false deactivates them and marks it Close,
    // even when no lid is on.
    void ToggleInventory(bool enabled);
    void CloseTheEgg() { ToggleInventory(false); }
    // Reads the lid's area and not petEggState, so the two can differ.
    bool CheckOpenEggState() const;

    // Has to equal the lid's own type before the lid's area accepts it.
    PetEggTypeEnum PetEggType() const { return petEggType; }
    PetEggStateEnum PetEggState() const { return petEggState; }

protected:
    void OnItemTap() override;

private:
    void OpenTheEgg();

    PetEggTypeEnum petEggType{};
    Ref<ActionAreaAttach> petArea;
    Ref<ActionAreaAttach> eggTopArea;
    SoundName soundName = "Item_Egg";
    PetEggStateEnum petEggState = PetEggStateEnum::Open;
    PropSound sound;
    bool bForceDisplayAreaState = false;
};
