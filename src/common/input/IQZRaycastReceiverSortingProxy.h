#pragma once

/// Tells how far to the front the collider of the same object is, so that a touch goes to what is seen on top.
class IQZRaycastReceiverSortingProxy {
public:
    virtual ~IQZRaycastReceiverSortingProxy() = default;

    virtual int GetSortingLayerValue() const = 0;
    virtual int GetOrderInLayer() const = 0;
};
