#pragma once

#include "engine/physics/Collider.h"

struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0};
    float distance = 0;
};

/// All-hits queries, nearest first; hits equally near come by z, then in the order of their creation.
namespace Physics {

inline constexpr LayerMask DefaultLayers = LayerMask::All().Without(Layer::IgnoreRaycast);
inline constexpr float Unlimited = 1e9f;

std::vector<Ref<Collider>> AtPoint(Vec2 point, LayerMask layers = DefaultLayers);
/// A zero direction makes it a point query. A ray that starts inside a collider hits it at its start.
std::vector<RayHit> Raycast(Vec2 origin, Vec2 direction, float length = Unlimited, LayerMask layers = DefaultLayers);
std::vector<Ref<Collider>> InBox(Rect box, LayerMask layers = DefaultLayers);
std::vector<Ref<Collider>> Overlapping(Ref<Collider> collider, LayerMask layers = DefaultLayers);
/// Those whose bounds hold all of `box`, of any layer, in no order.
std::vector<Ref<Collider>> Covering(Rect box);

} // namespace Physics
