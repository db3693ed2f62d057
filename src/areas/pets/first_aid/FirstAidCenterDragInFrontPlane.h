#pragma once

#include "core/scenes/objects/IInitializeable.h"
#include "engine/Prelude.h"

class QZDrag2D;
class SortingGroup;

/// Lifts its object above the whole scene while a drag lasts, and puts it back where it hung.
class FirstAidCenterDragInFrontPlane : public Component, public IInitializeable {
public:
    static void Describe(Type<FirstAidCenterDragInFrontPlane>& type);

    void Initialize() override;

private:
    void HandleOnDragStart();
    void HandleOnDragEnd();

    Ref<QZDrag2D> drag2D;
    /// The scene's front plane when left out.
    Ref<Object> frontPlane;
    Ref<Object> oldParent;
    Ref<SortingGroup> sortingGroup;
};
