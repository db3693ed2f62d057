#pragma once

#include "core/sorting/ISortingProxy.h"
#include "engine/objects/Component.h"

class ActionAreaAttach;
class ActionAreaLink;
class BoxCollider;
class Renderer;

/// One storey of a location: the band of the world that the camera shows while it is there.
class CameraFloorLevel : public Component, public IQZRaycastReceiverSortingProxy {
public:
    static void Describe(Type<CameraFloorLevel>& type);

    /// Takes what is sent to this floor.
    Ref<ActionAreaAttach> FloorActionAreaAttach() const { return floorActionAreaAttach; }
    Ref<BoxCollider> FloorCollider() const { return floorCollider; }
    Rect FloorBounds() const;

    int GetSortingLayerValue() const override;
    int GetOrderInLayer() const override;

    void ToggleEdgeLinkers(bool on);
    /// 0 within the floor's height.
    float VerticalDistanceTo(Vec2 worldPosition) const;
    /// (0, 0) at the floor's lower left corner and (1, 1) at its upper right.
    Vec2 WorldToFloorportPoint(Vec2 worldPosition) const;

private:
    Ref<ActionAreaAttach> floorActionAreaAttach;
    Ref<Renderer> floorRelativeRenderer;
    Ref<BoxCollider> floorCollider;
    std::vector<Ref<ActionAreaLink>> edgeLinkers;
};

/// The floors of a location, from the lowest up. Unless the data lists them, they are those under its object.
class CameraFloorLevelContainer : public Component {
public:
    static void Describe(Type<CameraFloorLevelContainer>& type);

    void OnLoaded() override;
    /// Switches the edge linkers of all floors off.
    void Initialize();

    const std::vector<Ref<CameraFloorLevel>>& FloorLevels() const { return floorLevels; }
    /// 0 for a floor that is not listed.
    int GetFloorIndex(Ref<CameraFloorLevel> floor) const;
    int GetNearestLevelIndex(Vec2 position) const;
    /// Empty when there is no such floor.
    Ref<CameraFloorLevel> TryGetFloor(int index) const;
    /// The floor above or below; empty at the top and the bottom.
    Ref<CameraFloorLevel> GetFloorLevelNeighbour(Ref<CameraFloorLevel> current, bool isNext) const;
    Vec2 WorldToClosestFloorportPoint(Vec2 worldPosition) const;

private:
    std::vector<Ref<CameraFloorLevel>> floorLevels;
};
