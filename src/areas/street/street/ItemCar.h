#pragma once

#include "core/items/ItemDraggable.h"

/// The street's car. It keeps to the road, stays where it is let go, and is driven only while its seat is taken.
class ItemCar : public ItemDraggable {
public:
    static void Describe(Type<ItemCar>& type);

    void Reset() override;
    /// In a scene that has the car's road, that is used instead.
    void SetDragPlane(Ref<QZPlane> dragPlane) override;
    void TryToAttach(const AreaTypes& ignoredAreaTypes, std::optional<Vec2> desiredPosition, bool useTween) override;

private:
    /// The name of a drag plane of the scene.
    std::string road;
};

/// Turns the tyres by how far the car is from where it started, while it is dragged.
class StreetStreet1CarTire : public Component, public IInitializeable {
public:
    static void Describe(Type<StreetStreet1CarTire>& type);

    void Initialize() override;

private:
    void TurnTires();

    std::vector<Ref<Object>> tires;
    Ref<ItemDraggable> itemDraggable;
    /// Degrees for each unit driven to the right.
    float tireRadius = 1;
    Vec3 initPosition{0};
};
