#pragma once

#include "core/areas/ActionAreaAttach.h"

class Collider;

/// A drawer of the cabinet. A touch slides its front down to show what is inside, and up again to hide it; a drawer
/// takes nothing while the one above it is open.
class PetsHospitalCabinetArea : public ActionAreaAttach {
public:
    static constexpr float OpenDrop = 1.2f;
    static constexpr float SlideSeconds = 0.5f;

    static void Describe(Type<PetsHospitalCabinetArea>& type);

    void Initialize() override;
    void ToggleArea(ObjectState state, bool withChildren) override;
    bool CanItemTriggerArea(Ref<ItemDraggable> item, bool ignoreActiveStatus) override;

    void OnTouch();
    bool IsOpen() const { return isOpen; }
    bool IsSliding() const { return tween.IsActive(); }

protected:
    void OnObjectDestroyed() override;

private:
    void OnMoveComplete();

    Ref<Object> cover;
    Ref<Collider> linker;
    Ref<PetsHospitalCabinetArea> upperDrawer;
    bool isOpen = false;
    Tween tween;
    float moveInY = 0;
    float moveOutY = 0;
};
