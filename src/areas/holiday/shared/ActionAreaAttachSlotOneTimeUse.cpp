#include "areas/holiday/shared/ActionAreaAttachSlotOneTimeUse.h"

#include "engine/physics/Collider.h"

void ActionAreaAttachSlotOneTimeUse::Describe(Type<ActionAreaAttachSlotOneTimeUse>& type) {
    type.Base<ActionAreaAttachSlot>();
}

void ActionAreaAttachSlotOneTimeUse::Initialize() {
    ActionAreaAttachSlot::Initialize();
    // Casts no longer find it; a forced placement from the save still does.
    if (AreaCollider()) AreaCollider()->SetEnabled(false);
}
