/*
 * Cuts a floor's height into five equal bands, one sorting layer each, and grades the order within
 * a band, both rising towards the floor's bottom. Without a scene or a camera, a point counts as
 * half way up.
 */
#include "core/sorting/SortedRendererCalculator.h"

#include "core/camera/CameraController.h"
#include "core/scenes/LocalSceneManager.h"
#include "core/sorting/SortedRendererStaticValues.h"

using namespace SortedRendererStaticValues;

namespace {

constexpr int BandCount = SortingLayerRangeCount + 1;
constexpr float BandHeight = 1.f / BandCount;
/// Outside a location there are no floors, and all things stand equally deep.
constexpr float HeightWithoutFloor = 0.5f;

float HeightOnFloor(Vec2 point) {
    const auto scene = LocalSceneManager::Find();
    const auto camera = scene ? scene->GetCameraController() : nullptr;
    return camera ? camera->WorldToClosestFloorportPoint(point).y : HeightWithoutFloor;
}

int FloorWithin(float value, int highest) {
    return int(Clamp(std::floor(value), 0.f, float(highest)));
}

} // namespace

namespace SortedRendererCalculator {

SortedRendererCoordinates GetSortingCoordinatesInLocation(Vec2 point) {
    const float height = HeightOnFloor(point);
    return {GetSortingLayerValue(height), GetSortingOrder(height)};
}

// Height 0.25 gives floor(0.75 * 5) = 3 layers above Range_00. Height 0 would give 5, which the
// clamp brings back to 4.
int GetSortingLayerValue(float height) {
    return SortingLayerValue(SortingLayer::Range_00) + FloorWithin((1 - height) * BandCount, SortingLayerRangeCount);
}

// Height 0.25 lies 0.05 into a band of 0.2, so nearness is 0.75 and the order is floor(349.5) * 70
// = 24430.
int GetSortingOrder(float height) {
    const float nearness = std::fmod(height, BandHeight) / -BandHeight + 1;
    return FloorWithin(nearness * SortingOrderLevelCount, SortingOrderLevelCount) * SortingOrderDistancePerLevel;
}

} // namespace SortedRendererCalculator
