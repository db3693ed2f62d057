#pragma once

#include "engine/physics/Collider.h"

#include <set>
#include <unordered_map>

/// The bounds of all live colliders, side by side in memory, so that a query passes thousands in microseconds.
class ColliderIndex {
public:
    static ColliderIndex& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);
    /// Those whose bounds touch `area`, by z and then by age.
    std::vector<Ref<Collider>> Near(Rect area, LayerMask layers);
    /// Those whose bounds hold all of `area`, in no order. It looks only at those in the cell of the area's middle,
    /// and at the few that span many cells, so a crowd of thousands costs no more for each than a few.
    std::vector<Ref<Collider>> Covering(Rect area);
    void ReportOverlaps();

private:
    /// The cells that a collider is filed under, or none for one that spans too many of them.
    struct Cells {
        int left = 0, bottom = 0, right = -1, top = -1;
        bool IsEmpty() const { return right < left; }
    };

    struct Slot {
        Rect bounds;
        std::uint32_t layer = 0;
        bool isStale = true;
        Collider* collider = nullptr;
        /// Where it is filed now.
        Cells cells;
        bool isWide = false;
    };

    void Refresh();
    void File(Slot& slot);
    void Unfile(const Slot& slot);
    static std::uint64_t Key(int column, int row);

    std::vector<Slot> slots;
    std::unordered_map<std::uint64_t, std::vector<Collider*>> grid;
    std::vector<Collider*> wide;
    std::vector<Ref<Collider>> stale;
    std::set<Ref<Collider>> triggers;
    std::set<std::pair<Ref<Collider>, Ref<Collider>>> overlaps;
};
