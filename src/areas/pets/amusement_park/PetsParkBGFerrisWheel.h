#pragma once

#include "engine/Prelude.h"

/// The far wheel behind the park, which turns slowly all the time with its cabins hanging upright.
class PetsParkBGFerrisWheel : public Component {
public:
    static void Describe(Type<PetsParkBGFerrisWheel>& type);

    void OnFrame() override;

private:
    Ref<Object> rotateTransform;
    std::vector<Ref<Object>> cabins;
};
