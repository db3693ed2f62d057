#pragma once

#include "core/areas/ActionAreaAttachSlot.h"

/// A place that only the scene fills: what starts in it can be taken out, but nothing can be put back.
class ActionAreaAttachSlotOneTimeUse : public ActionAreaAttachSlot {
public:
    static void Describe(Type<ActionAreaAttachSlotOneTimeUse>& type);

    void Initialize() override;
};
