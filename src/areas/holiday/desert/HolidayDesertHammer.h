#pragma once

#include "core/items/ItemDraggable.h"
#include "engine/tweens/Tween.h"

/// A hammer that swings while it is held, and breaks a baked pot at the end of a downward swing over it.
class HolidayDesertHammer : public ItemDraggable {
public:
    static void Describe(Type<HolidayDesertHammer>& type);

    void StartHit();
    void ResetHammer();
    void OnHammerHit();

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;
    void OnWrapEffectToggled(bool wrapped, bool bySaveData) override;
    void OnObjectDestroyed() override;

private:
    Ref<Object> hammerPivot;
    std::vector<Ref<Object>> hitPoints;
    /// Seconds for half a swing.
    float speed = 0.25f;
    Tween sequence;
};
