#pragma once

#include "engine/objects/Component.h"

/// A 2D shape on an object that queries can hit while it is active and enabled. They see a move at once.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// The shape in the world: outlines, or a circle.
    struct Shape {
        std::vector<std::vector<Vec2>> paths;
        bool isClosed = true;
        Vec2 center{0};
        float radius = 0;
        Rect bounds;

        bool Contains(Vec2 point) const;
        /// The nearest point of the outline.
        Vec2 ClosestOnOutline(Vec2 point) const;
        /// How far along a unit direction the shape is met; 0 from inside.
        std::optional<float> Cast(Vec2 origin, Vec2 direction, float length) const;
        bool Overlaps(const Shape& other) const;
    };

    /// Up to date also while the collider is off.
    const Shape& WorldShape() const;
    Rect Bounds() const { return WorldShape().bounds; }
    /// False while the collider is off.
    bool Contains(Vec2 point) const { return IsActiveAndEnabled() && WorldShape().Contains(point); }
    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 newOffset);
    /// A trigger reports what overlaps it to the components of both objects (OnOverlapBegan). Each is tested
    /// against everything in every frame, so keep them few.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);

    void OnActivated() override;
    void OnDeactivated() override;

protected:
    /// The shape around the origin, without the offset.
    virtual void BuildLocalShape(Shape& shape) const = 0;
    void OnMoved() override;

private:
    friend class ColliderIndex;

    Vec2 offset{0};
    bool isTrigger = false;
    mutable Shape shape;
    mutable bool isShapeStale = true;
    int slot = -1;
};

/// In data, `rect` may stand for `size` and `offset`. With neither, it fits the pictures on and under its object
/// and is at least `minSize`.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec2 Size() const { return size.value_or(Vec2(1)); }
    void SetSize(Vec2 newSize);
    /// In the object's own space.
    void SetRect(Rect local);

    void AddPicturesToMeasure(std::vector<Picture>& pictures) override;
    void OnLoaded() override;

private:
    void BuildLocalShape(Shape& shape) const override;

    std::optional<Vec2> size;
    std::optional<Rect> rect;
    Vec2 minSize{2};
};

class CircleCollider : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float newRadius);

private:
    void BuildLocalShape(Shape& shape) const override;

    float radius = 1;
};

/// One outline (`points`) or several (`paths`); one inside another is a hole.
class PolygonCollider : public Collider {
public:
    static void Describe(Type<PolygonCollider>& type);

    void SetPaths(std::vector<std::vector<Vec2>> newPaths);

private:
    void BuildLocalShape(Shape& shape) const override;

    std::vector<Vec2> points;
    std::vector<std::vector<Vec2>> paths;
};

/// An open line. It contains no point, but rays meet it.
class EdgeCollider : public Collider {
public:
    static void Describe(Type<EdgeCollider>& type);

    void SetPoints(std::vector<Vec2> newPoints);
    /// How widely things that land on the line are spread. Queries ignore it.
    float EdgeRadius() const { return edgeRadius; }

private:
    void BuildLocalShape(Shape& shape) const override;

    std::vector<Vec2> points;
    float edgeRadius = 0;
};
