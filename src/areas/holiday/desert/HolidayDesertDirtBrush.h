#pragma once

#include "content/props/PropSound.h"
#include "core/items/ItemDraggable.h"

class EffectController;

/// The archaeologist's brush: dust flies from it while it is out, and it swishes as long as it moves.
class HolidayDesertDirtBrush : public ItemDraggable {
public:
    static void Describe(Type<HolidayDesertDirtBrush>& type);

    void ToggleOwnedAreas(ObjectState state, bool withChildren = true) override;
    void OnMovingStop();
    bool IsSounding() const { return sound.IsTracked(); }

protected:
    void HandleOnDraggingSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;

private:
    Ref<EffectController> dirtEffect;
    PropSound sound;
    Vec3 lastPosition{0};
};
