#pragma once

#include "content/props/PropSound.h"
#include "core/areas/ActionAreaAttachSlot.h"

class EffectController;
class SVGFrameAnimator;

/// A basin under a faucet, which fills the cups that are held or stood in it while it runs.
class ActionAreaSink : public ActionAreaAttachSlot {
public:
    static void Describe(Type<ActionAreaSink>& type);

    void Initialize() override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;
    void OnItemHovering(Ref<ItemDraggable> item) override;

    /// Turns the faucet on or off.
    void Toggle();

protected:
    void OnItemPositioned(Ref<ItemDraggable> item) override;

private:
    void FillItem(Ref<ItemDraggable> item);

    Ref<EffectController> water;
    /// The handle: frame 0 off, frame 1 on.
    Ref<SVGFrameAnimator> waterSwitch;
    Color liquidColor = Color::White();

    bool isFaucetOn = false;
    PropSound waterSound;
};
