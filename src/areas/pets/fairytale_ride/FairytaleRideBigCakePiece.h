#pragma once

#include "core/items/food/ItemConsumable.h"
#include "engine/drawing/Picture.h"

/// A slice of the big cake; its picture index is the place on the cake where it fits. Picking one up wakes the
/// giant.
class FairytaleRideBigCakePiece : public ItemConsumable {
public:
    static void Describe(Type<FairytaleRideBigCakePiece>& type);

    /// A slice was picked up (true) or let go (false).
    static inline Event<bool> OnDragStateChange;

    void OnLoaded() override;
    /// A slice keeps its own picture: its index is its place on the cake, not a look.
    void UpdateVisual() override;
    /// Its index picks no look.
    std::string MissingLook() const override { return {}; }

protected:
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;

private:
    Picture slicePicture;
};
