#pragma once

#include "content/props/PropSound.h"
#include "core/areas/ActionAreaAttach.h"

/// Whether the item, or anything that it carries, may not be cooked.
bool ContainsNonCookables(Ref<ItemDraggable> parent);

/// A grill or an oven's rack: while it is on, all that lies on it cooks.
class ActionAreaCook : public ActionAreaAttach {
public:
    static void Describe(Type<ActionAreaCook>& type);

    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    /// Switching on starts no sound; the next arrival does.
    virtual void ToggleCanCook(bool on);
    bool CanCook() const { return canCook; }

protected:
    void OnActionInterrupted(Ref<ItemDraggable> item) override;
    void OnItemPositioned(Ref<ItemDraggable> item) override;
    virtual void ToggleCookingOnItem(Ref<ItemDraggable> item, bool on);
    virtual void ToggleCookingAttachedItemChildren(Ref<ItemDraggable> item, bool on);
    virtual void TryPlayCookingSound();

private:
    bool canCook = false;
    PropSound sound;
};
