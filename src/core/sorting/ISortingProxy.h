#pragma once

#include "common/input/IQZRaycastReceiverSortingProxy.h"

/// Something whose place in depth can be set as well as asked.
class ISortingProxy : public IQZRaycastReceiverSortingProxy {
public:
    virtual void SetSortingLayerValueAndOrder(int sortingLayerValue, int sortingOrder) = 0;
};
