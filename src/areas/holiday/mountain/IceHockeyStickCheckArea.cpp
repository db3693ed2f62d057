/*
 * Turns a stick hovering over the ring into a push on the puck. The hover callback reads the
 * stick's strength, raises it to a minimum if needed and passes it to parent; no attachment
 * follows.
 */
#include "areas/holiday/mountain/IceHockeyStickCheckArea.h"

#include "areas/holiday/mountain/ItemHolidayMountainIceHockey.h"
#include "areas/holiday/mountain/ItemHolidayMountainIceHockeyStick.h"

namespace {
constexpr float LeastStrength = 0.4f;
}

void IceHockeyStickCheckArea::Describe(Type<IceHockeyStickCheckArea>& type) {
    type.Base<ActionAreaAttachSlot>().Required("parent", &IceHockeyStickCheckArea::parent);
}

void IceHockeyStickCheckArea::OnItemHovering(Ref<ItemDraggable> item) {
    ActionAreaAttachSlot::OnItemHovering(item);
    // Any slot may be offered something else, such as a food stain.
    const auto stick = item.As<ItemHolidayMountainIceHockeyStick>();
    if (!stick || !parent) return;
    Vec2 strength = stick->GetStrength();
    // A slow or resting stick still pushes with 0.4, straight from the stick towards the ring's
    // centre.
    if (glm::length(strength) < LeastStrength) {
        const Vec3 from = stick->Self()->Position();
        const Vec3 to = Self()->Position();
        Vec2 away{to.x - from.x, to.y - from.y};
        // With both at the same spot there is no direction to normalize, so the push goes right.
        if (glm::length(away) < 1e-4f) away = {1, 0};
        strength = glm::normalize(away) * LeastStrength;
    }
    parent->OnStickInCheckArea(strength);
}

bool IceHockeyStickCheckArea::TriggerAction(Ref<ItemDraggable>, bool, std::optional<Vec2>) {
    return false;
}
