#pragma once

#include <optional>

/// Something alive that swims in water rather than floats on it: it goes in to the depth it swims at, and what of it
/// lies under the waterline is hidden by the water.
class ISwimmer {
public:
    virtual ~ISwimmer() = default;

    /// How far under the surface its feet are while it swims.
    virtual float SwimmingDepth() const = 0;
    /// Hides what of it is below `surface`, unless the water is see-through; none shows it whole again.
    virtual void SetWaterline(std::optional<float> surface, bool seeThrough) = 0;
};
