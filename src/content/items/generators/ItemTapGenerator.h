#pragma once

#include "content/items/generators/ItemGenerator.h"
#include "core/camera/ICameraBlocker.h"

struct QZRaycastHit;

/// A dispenser out of which a finger pulls the next item.
class ItemTapGenerator : public ItemGenerator, public ICameraBlocker {
public:
    static void Describe(Type<ItemTapGenerator>& type);

protected:
    void DoInitialize() override;

    bool autoStartDrag = true;

private:
    void HandleOnTouch(const QZRaycastHit& hit);
};
