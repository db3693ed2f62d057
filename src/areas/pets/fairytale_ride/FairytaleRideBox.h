#pragma once

#include "core/scenes/objects/SaveableObjectStatic.h"

/// A plain wooden box of the hall, for things to stand on.
class FairytaleRideBox : public SaveableObjectStatic {
public:
    static void Describe(Type<FairytaleRideBox>& type);

    void Initialize() override;
};
