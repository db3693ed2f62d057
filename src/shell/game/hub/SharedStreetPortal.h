#pragma once

#include "core/scenes/LinkerGameGlobalManager.h"

/// One location on the hub's map.
class SharedStreetPortal : public Component {
public:
    static void Describe(Type<SharedStreetPortal>& type);

    const PortalInfo& Info() const { return portalInfo; }
    /// Makes it answer taps, and its label pulse.
    void Initialize(const Callback<const PortalInfo&>& onTap);
    void Disable();
    /// Disables it, and shows that the place is not built yet.
    void PutUpBarrier();
    /// A scale outside 0 to 1 puts the label back over the portal.
    void SetLabelPositionX(float positionX, float scale);

    void OnLoaded() override;

private:
    std::string location;
    PortalInfo portalInfo;
    /// The label; may be absent.
    Ref<Object> visual;
    /// May be absent.
    Ref<Object> barrier;

    Ref<Object> scaleTransform;
    float originalPositionX = 0;
};
