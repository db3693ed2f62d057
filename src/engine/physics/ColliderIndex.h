#pragma once

#include "engine/physics/Collider.h"

#include <set>

/// The bounds of all live colliders, side by side in memory, so that a query passes thousands in microseconds.
class ColliderIndex {
public:
    static ColliderIndex& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);
    /// Those whose bounds touch `area`, by z and then by age.
    std::vector<Ref<Collider>> Near(Rect area, LayerMask layers);
    void ReportOverlaps();

private:
    struct Slot {
        Rect bounds;
        std::uint32_t layer = 0;
        bool isStale = true;
        Collider* collider = nullptr;
    };

    std::vector<Slot> slots;
    std::vector<Ref<Collider>> stale;
    std::set<Ref<Collider>> triggers;
    std::set<std::pair<Ref<Collider>, Ref<Collider>>> overlaps;
};
