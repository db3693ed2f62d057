#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// A place on the stacking stick, where a ring sits.
class ToyStoreTubeAttachPoint : public ActionAreaAttachSlot {
public:
    static void Describe(Type<ToyStoreTubeAttachPoint>& type);
};
