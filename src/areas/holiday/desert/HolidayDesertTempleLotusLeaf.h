#pragma once

#include "areas/holiday/desert/HolidayDesertTempleLotus.h"

/// A lotus leaf floating on the pond, with a seat on it for a little one.
class HolidayDesertTempleLotusLeaf : public HolidayDesertTempleLotus {
public:
    static void Describe(Type<HolidayDesertTempleLotusLeaf>& type);

    void UpdateVisual() override;

private:
    Ref<Object> slotAttachPoint;
};
