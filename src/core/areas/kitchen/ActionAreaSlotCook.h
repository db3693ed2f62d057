#pragma once

#include "content/props/PropSound.h"
#include "core/areas/ActionAreaAttachSlot.h"

/// A hob for one pan or pot, with a sound of its own while it burns.
class ActionAreaSlotCook : public ActionAreaAttachSlot {
public:
    static void Describe(Type<ActionAreaSlotCook>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    /// Does nothing while the slot holds something that may not be cooked.
    void ToggleCanCook(bool on);
    bool CanCook() const { return canCook; }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    void ToggleCookingOnItem(Ref<ItemDraggable> item, bool on, bool showSteamAfterCook);
    bool IsBoilPot() const;
    void TogglePotBoilSound(bool on);

    bool canCook = false;
    SoundInfo cookingSound;
    PropSound burnerSound;
    PropSound boilSound;
};
