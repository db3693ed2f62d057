/*
 * Measures positions against the floors of a location and finds floors by index, height or
 * neighbourhood. Each floor takes its bounds from its collider, and its sorting from an optional
 * renderer. The container holds the floors in a list whose order is what next and previous mean,
 * so the list has to be filled in OnLoaded before the lookups are of use.
 */
#include "core/camera/CameraFloorLevel.h"

#include "core/areas/ActionAreaAttach.h"
#include "core/areas/links/ActionAreaLink.h"
#include "engine/drawing/Renderer.h"
#include "engine/physics/Collider.h"

void CameraFloorLevel::Describe(Type<CameraFloorLevel>& type) {
    type.Base<Component>()
        .Required("floorActionAreaAttach", &CameraFloorLevel::floorActionAreaAttach)
        .Optional("floorRelativeRenderer", &CameraFloorLevel::floorRelativeRenderer)
        .Required("floorCollider", &CameraFloorLevel::floorCollider)
        .Optional("edgeLinkers", &CameraFloorLevel::edgeLinkers);
}

Rect CameraFloorLevel::FloorBounds() const {
    return floorCollider->Bounds();
}

int CameraFloorLevel::GetSortingLayerValue() const {
    // A floor without a renderer to sort by counts as layer 0, and likewise as order 0 below.
    return floorRelativeRenderer ? SortingLayerValue(floorRelativeRenderer->GetSortingLayer()) : 0;
}

int CameraFloorLevel::GetOrderInLayer() const {
    return floorRelativeRenderer ? floorRelativeRenderer->Order() : 0;
}

void CameraFloorLevel::ToggleEdgeLinkers(bool on) {
    for (const Ref<ActionAreaLink>& linker : edgeLinkers)
        linker->ToggleArea(on ? ObjectState::Active : ObjectState::InActive, true);
}

float CameraFloorLevel::VerticalDistanceTo(Vec2 worldPosition) const {
    return std::abs(FloorBounds().ClosestPoint(worldPosition).y - worldPosition.y);
}

Vec2 CameraFloorLevel::WorldToFloorportPoint(Vec2 worldPosition) const {
    const Rect bounds = FloorBounds();
    // Not clamped: with bounds from (0, 0) to (20, 8), the point (10, 10) gives (0.5, 1.25).
    return (worldPosition - bounds.min) / bounds.Size();
}

void CameraFloorLevelContainer::Describe(Type<CameraFloorLevelContainer>& type) {
    type.Base<Component>().Optional("floorLevels", &CameraFloorLevelContainer::floorLevels);
}

void CameraFloorLevelContainer::OnLoaded() {
    // A list from the data is kept in its own order and not sorted, so it must already run from
    // the lowest floor up.
    if (!floorLevels.empty()) return;
    // Inactive floors are included, or the indices would depend on what is switched on at load.
    floorLevels = GetAllInChildren<CameraFloorLevel>(Inactive::Include);
    std::ranges::stable_sort(floorLevels, {}, [](Ref<CameraFloorLevel> floor) { return floor->Self()->Position().y; });
}

void CameraFloorLevelContainer::Initialize() {
    for (const Ref<CameraFloorLevel>& floor : floorLevels) floor->ToggleEdgeLinkers(false);
}

int CameraFloorLevelContainer::GetFloorIndex(Ref<CameraFloorLevel> floor) const {
    return std::max(IndexOf(floorLevels, floor), 0);
}

int CameraFloorLevelContainer::GetNearestLevelIndex(Vec2 position) const {
    const auto distance = [&](Ref<CameraFloorLevel> floor) {
        return std::abs(floor->Self()->Position().y - position.y);
    };
    // Of two floors equally near, the first listed wins. An empty list gives 0, for which
    // TryGetFloor returns null.
    return int(std::ranges::min_element(floorLevels, {}, distance) - floorLevels.begin());
}

Ref<CameraFloorLevel> CameraFloorLevelContainer::TryGetFloor(int index) const {
    return HasIndex(floorLevels, index) ? floorLevels[index] : nullptr;
}

Ref<CameraFloorLevel> CameraFloorLevelContainer::GetFloorLevelNeighbour(Ref<CameraFloorLevel> current,
                                                                        bool isNext) const {
    // One step past either end is an index that TryGetFloor answers with null, so the top and
    // bottom need no test here.
    return TryGetFloor(IndexOf(floorLevels, current) + (isNext ? 1 : -1));
}

Vec2 CameraFloorLevelContainer::WorldToClosestFloorportPoint(Vec2 worldPosition) const {
    if (floorLevels.empty()) Fail("the location has no floor level");
    const auto distance = [&](Ref<CameraFloorLevel> floor) { return floor->VerticalDistanceTo(worldPosition); };
    const Ref<CameraFloorLevel> closest = std::ranges::min(floorLevels, {}, distance);
    // The distance is vertical only, so a point beside a floor but within its height gives no
    // warning.
    if (distance(closest) > 0)
        Log::Warning("Position ({:.1f}, {:.1f}) is out of bounds of any existing floor level. Calculating "
                     "floorportPoint for the closest floor level {}.",
                     worldPosition.x, worldPosition.y, closest->Self()->Name());
    return closest->WorldToFloorportPoint(worldPosition);
}
