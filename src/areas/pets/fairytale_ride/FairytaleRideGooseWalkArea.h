#pragma once

#include "core/areas/ActionAreaAttach.h"

/// Where the goose wanders: a plain holding area, of a kind of its own for the scene.
class FairytaleRideGooseWalkArea : public ActionAreaAttach {
public:
    static void Describe(Type<FairytaleRideGooseWalkArea>& type);
};
