#pragma once

#include "content/props/portals/SceneDoorBase.h"

class ItemDraggable;

/// The way into the other location behind the revolving door, which draws itself.
class FairytaleRideRotateSceneDoor : public SceneDoorBase {
public:
    static void Describe(Type<FairytaleRideRotateSceneDoor>& type);

    /// Carries the character through, with the area that holds it.
    void SwitchScene(Ref<ItemDraggable> animal);

protected:
    void ToggleDoorVisual(bool) override {}
};
