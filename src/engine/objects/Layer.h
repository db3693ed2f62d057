#pragma once

#include "engine/data/Enum.h"

#include <cstdint>
#include <initializer_list>

class Data;

/// What queries and cameras filter objects by. It has nothing to do with drawing order.
NAMED_ENUM(Layer, Default = 0, IgnoreRaycast = 2, UI = 5, Area = 8);

/// A set of layers; in data `all`, or a list of their names.
struct LayerMask {
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << int(layer)) {}

    static constexpr LayerMask All() { return {}; }
    static constexpr LayerMask None() { return Of(0); }
    static LayerMask FromData(const Data& data);

    constexpr bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    constexpr LayerMask With(Layer layer) const { return Of(bits | LayerMask(layer).bits); }
    constexpr LayerMask Without(Layer layer) const { return Of(bits & ~LayerMask(layer).bits); }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = ~0u;

private:
    static constexpr LayerMask Of(std::uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }
};
