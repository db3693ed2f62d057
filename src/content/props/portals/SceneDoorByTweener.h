#pragma once

#include "content/props/portals/SceneDoorBase.h"

/// One sliding part of a door, which moves between the local positions of two references.
struct DoorTweenerHelper {
    static void Describe(Type<DoorTweenerHelper>& type);

    Tween Slide(bool open);

    Ref<Object> door;
    Ref<Object> openReference;
    Ref<Object> closeReference;
    float duration = 0.75f;
    Ease ease = Ease::InOutQuad;
    Tween doorTweener;
};

/// A sliding door.
class SceneDoorByTweener : public SceneDoorBase {
public:
    static void Describe(Type<SceneDoorByTweener>& type);

protected:
    void ToggleDoorVisual(bool on) override;
    virtual void OnCompleteTweener(bool bFinish) { canInteract = bFinish; }

private:
    std::vector<DoorTweenerHelper> doors;
};
