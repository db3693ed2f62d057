#pragma once

#include "engine/drawing/Renderer.h"

#include <optional>
#include <vector>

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

/// The pictures of a swimmer cut at its waterline, and given back whole when it leaves the water.
class WaterlineCut {
public:
    /// Cuts every picture on and under `root` but `skip` below `waterline`; with none, they are all whole again.
    void Apply(Object& root, std::optional<float> waterline, const Ref<Renderer>& skip = {});
    bool IsEmpty() const { return cut.empty(); }

private:
    std::vector<Ref<Renderer>> cut;
};
