/*
 * Adds to a draggable item a swing that depends on being renewed by hovering.
 */
#pragma once

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class ClipPlayer;

/// The giant's axe: held against the beanstalk, it swings.
class FairytaleRideGiantAxeItem : public ItemDraggable {
public:
    static void Describe(Type<FairytaleRideGiantAxeItem>& type);

    bool IsSwinging() const;

protected:
    void HandleOnDragEndSpecificActions() override;
    void TriggerHooverAreas() override;
    void OnHoveringOverArea(Ref<ActionArea> area) override;

private:
    void StopAnimation();

    Ref<ClipPlayer> cutAnimation;
    std::string animationName = "GiantAxeCut";
    std::string axeSwordSwing = "FairyTailRide_AxeSword_Swing";
    std::string axeSwordCut = "FairyTailRide_AxeSword_Swing";
    // Set by each hover over the stalk and cleared by the next TriggerHooverAreas; finding it
    // already false there means the axe has left.
    bool bHovering = true;
    PropSound cutSound;
};
