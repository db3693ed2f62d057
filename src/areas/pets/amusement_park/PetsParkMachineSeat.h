#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

class EffectController;

/// A seat of a ride for one passenger, who smiles while the ride runs, if the seat has an effect to show.
class PetsParkMachineSeat : public ActionAreaAttachSlot {
public:
    static void Describe(Type<PetsParkMachineSeat>& type);

    void Setup(Callback<> callback);
    void ToggleSafetyBelt(bool on);
    void ToggleEffect(bool on);
    void ToggleSmile(bool on);
    void ToggleOperation(bool on);
    /// Keeps a seat on a turning part upright.
    void ResetRotation();

    bool IsOperating() const { return operating; }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    Ref<Object> safetyBelt;
    Callback<> InteractDelegate;
    Ref<EffectController> effect;
    bool operating = false;
};
