/*
 * Holds a slot with the world bounds of each added collider and files it in a grid of cells, or in
 * a separate list when it spans too many. A move only marks the slot as stale; the next query
 * refreshes stale slots before it looks, so the work is done once however often a thing moved. In
 * the physics phase it also pairs the triggers with what overlaps them, compares the pairs with
 * the previous ones and tells both objects what began, went on or ended.
 */
#include "engine/physics/ColliderIndex.h"

#include "engine/Engine.h"
#include "engine/base/PerRun.h"
#include "engine/physics/Physics.h"

namespace {

/// The side of a cell of the grid, in world units: about a small thing's size.
constexpr float CellSize = 4;
/// A collider over more cells than this is kept apart, and looked at by every query.
constexpr int MostCells = 64;

// Rounding down keeps cells even across zero: -0.5 falls in cell -1, not 0. The clamp keeps the
// cast within an int's range.
int CellOf(float coordinate) {
    return std::isfinite(coordinate) ? int(std::floor(Clamp(coordinate / CellSize, -1e6f, 1e6f))) : 0;
}

const FrameStep overlapStep(FramePhase::Physics, [] { ColliderIndex::Get().ReportOverlaps(); });

void Tell(Ref<Collider> a, Ref<Collider> b, void (Component::*hook)(Ref<Collider>)) {
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)})
        if (own && other)
            for (const Ref<Component>& component : own->Self()->GetAll<Component>())
                Guard(component, [&, &other = other] { ((*component).*hook)(other); });
}

} // namespace

ColliderIndex& ColliderIndex::Get() {
    return RunValue<ColliderIndex>();
}

void ColliderIndex::Add(Collider& collider) {
    collider.slot = int(slots.size());
    // The slot's empty cell range gives the first refresh nothing to take out.
    slots.push_back({{}, 0, true, &collider});
    stale.emplace_back(&collider);
    if (collider.isTrigger) triggers.emplace(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
    // Must come first, while the slot still says where the collider is filed. The last slot then
    // fills the gap, and the grid needs no change, as it holds pointers and not slot numbers.
    Unfile(slots[collider.slot]);
    slots.back().collider->slot = collider.slot;
    slots[collider.slot] = slots.back();
    slots.pop_back();
    collider.slot = -1;
    triggers.erase(&collider);
}

void ColliderIndex::NoteMoved(Collider& collider) {
    // The flag keeps a collider from being queued twice between refreshes.
    if (!std::exchange(slots[collider.slot].isStale, true)) stale.emplace_back(&collider);
}

std::uint64_t ColliderIndex::Key(int column, int row) {
    // Without the inner cast, a negative row would spread its sign bits over the column's half.
    return (std::uint64_t(std::uint32_t(column)) << 32) | std::uint32_t(row);
}

void ColliderIndex::File(Slot& slot) {
    const Cells cells{CellOf(slot.bounds.min.x), CellOf(slot.bounds.min.y), CellOf(slot.bounds.max.x),
                      CellOf(slot.bounds.max.y)};
    const bool isFinite = std::isfinite(slot.bounds.min.x + slot.bounds.min.y + slot.bounds.max.x + slot.bounds.max.y);
    // A square from 0 to 28 covers 8 x 8 = 64 cells and is filed; one from 0 to 32 covers 81 and
    // is wide. The 64-bit product can't overflow at the clamp's limits.
    slot.isWide = !isFinite || std::int64_t(cells.right - cells.left + 1) * (cells.top - cells.bottom + 1) > MostCells;
    slot.cells = slot.isWide ? Cells{} : cells;
    if (slot.isWide) return wide.push_back(slot.collider);
    for (int column = cells.left; column <= cells.right; ++column)
        for (int row = cells.bottom; row <= cells.top; ++row) grid[Key(column, row)].push_back(slot.collider);
}

void ColliderIndex::Unfile(const Slot& slot) {
    const auto drop = [&](std::vector<Collider*>& list) {
        if (const auto place = std::ranges::find(list, slot.collider); place != list.end()) {
            *place = list.back();
            list.pop_back();
        }
    };
    if (slot.isWide) return drop(wide);
    for (int column = slot.cells.left; column <= slot.cells.right; ++column)
        for (int row = slot.cells.bottom; row <= slot.cells.top; ++row)
            if (const auto cell = grid.find(Key(column, row)); cell != grid.end()) {
                drop(cell->second);
                if (cell->second.empty()) grid.erase(cell);
            }
}

void ColliderIndex::Refresh() {
    // Some may have been destroyed or removed since they were queued.
    for (const Ref<Collider>& collider : stale)
        if (collider && collider->slot >= 0) {
            Slot& slot = slots[collider->slot];
            Unfile(slot);
            slot = {collider->Bounds(), LayerMask(collider->Self()->GetLayer()).bits, false, collider.Get()};
            File(slot);
        }
    stale.clear();
}

std::vector<Ref<Collider>> ColliderIndex::Covering(Rect area) {
    Refresh();
    // What holds all of the area holds its middle, and so is filed under the middle's cell.
    const Vec2 middle = area.Center();
    std::vector<Ref<Collider>> found;
    const auto take = [&](const std::vector<Collider*>& list) {
        for (Collider* collider : list)
            if (slots[collider->slot].bounds.Contains(area)) found.emplace_back(collider);
    };
    take(wide);
    if (const auto cell = grid.find(Key(CellOf(middle.x), CellOf(middle.y))); cell != grid.end()) take(cell->second);
    return found;
}

std::vector<Ref<Collider>> ColliderIndex::Near(Rect area, LayerMask layers) {
    Refresh();
    std::vector<Ref<Collider>> found;
    for (const Slot& slot : slots)
        if ((slot.layer & layers.bits) != 0 && slot.bounds.Overlaps(area)) found.emplace_back(slot.collider);
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) {
        return std::pair(collider->Self()->Position().z, collider.GetLife().Id());
    });
    return found;
}

void ColliderIndex::ReportOverlaps() {
    decltype(overlaps) now;
    // Two triggers that overlap find each other twice; ordering the pair makes it one entry.
    for (const Ref<Collider>& trigger : triggers)
        for (const Ref<Collider>& other : Physics::Overlapping(trigger, LayerMask::All()))
            if (other->Self() != trigger->Self()) now.emplace(std::minmax(trigger, other));

    // The new set is stored before any hook runs, and the loops walk local copies, so a hook can't
    // disturb them.
    const auto before = std::exchange(overlaps, now);
    for (const auto& pair : before)
        if (!now.contains(pair)) Tell(pair.first, pair.second, &Component::OnOverlapEnded);
    for (const auto& pair : now)
        Tell(pair.first, pair.second, before.contains(pair) ? &Component::OnOverlapping : &Component::OnOverlapBegan);
}
