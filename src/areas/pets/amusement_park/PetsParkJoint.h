#pragma once

#include "engine/Prelude.h"

/// A stretchy band between two moving points: it keeps its thickness and spans their distance.
class PetsParkJoint : public Component {
public:
    static void Describe(Type<PetsParkJoint>& type);

    void ToggleFunction(bool enable);
    void OnLateFrame() override;

private:
    Ref<Object> leftPoint;
    Ref<Object> rightPoint;
    bool enableFunction = false;
    Ref<Object> myTransform;
    Vec3 tempScale{1};
};
