/*
 * Gives colliders an outline in world space and answers geometric questions about it. Each kind of
 * collider only builds its local shape; WorldShape moves that into the world and caches it until
 * OnMoved marks it stale. A shape without paths is a circle, one with closed paths is a filled
 * area, and one with open paths is a bare line. An active collider is also entered in the
 * ColliderIndex, which is told when it moves.
 */
#include "engine/physics/Collider.h"

#include "engine/drawing/VectorSprite.h"
#include "engine/physics/ColliderIndex.h"

#include <limits>

namespace {

/// A point that was clamped onto an outline must still count as inside it.
constexpr float Skin = 1e-4f;

// Positive when `b` lies counter-clockwise of `a` with y upwards, and 0 when they are parallel:
// (1, 0) and (0, 1) give 1.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A closed path also gets the edge from its last point to its first, so four points make four
// edges, but three when open.
template <class Visit> void ForEachEdge(const Collider::Shape& shape, const Visit& visit) {
    for (const auto& path : shape.paths)
        for (size_t i = shape.isClosed ? 0 : 1; i < path.size(); ++i)
            visit(path[(i == 0 ? path.size() : i) - 1], path[i]);
}

} // namespace

bool Collider::Shape::Contains(Vec2 point) const {
    if (paths.empty()) return radius > 0 && glm::distance(point, center) <= radius + Skin;
    if (!isClosed || !bounds.Contains(point)) return false;
    // Counts the edges that a ray to the right crosses; an odd number means inside, so a path
    // within another cuts a hole. Edges with both ends on the same side are skipped, level ones
    // among them, so the division is never by zero.
    bool isInside = false;
    ForEachEdge(*this, [&](Vec2 a, Vec2 b) {
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            isInside = !isInside;
    });
    return isInside || glm::distance(point, ClosestOnOutline(point)) <= Skin;
}

Vec2 Collider::Shape::ClosestOnOutline(Vec2 point) const {
    // The answer for a circle. It stands only if there are no edges, as the first edge replaces
    // it.
    Vec2 closest = center + Normalized(point - center) * radius;
    float nearest = std::numeric_limits<float>::max();
    ForEachEdge(*this, [&](Vec2 a, Vec2 b) {
        const Vec2 candidate = ClosestPointOnSegment(point, a, b);
        if (const float distance = glm::distance(point, candidate); distance < nearest)
            nearest = distance, closest = candidate;
    });
    return closest;
}

// `direction` must have length 1, since the results are distances compared with `length`.
std::optional<float> Collider::Shape::Cast(Vec2 origin, Vec2 direction, float length) const {
    if (Contains(origin)) return 0.f;
    std::optional<float> nearest;
    const auto consider = [&](float distance) {
        if (distance >= -Skin && distance <= nearest.value_or(length)) nearest = std::max(distance, 0.f);
    };
    // `aside` is how far the centre lies from the ray's line. From (0, 0) along (1, 0), a circle
    // of radius 5 at (5, 3) has `aside` 3, half a chord of 4, and so is hit at 5 - 4 = 1.
    if (const float aside = Cross(direction, center - origin); length > 0 && std::abs(aside) < radius)
        consider(glm::dot(center - origin, direction) - std::sqrt(radius * radius - aside * aside));
    ForEachEdge(*this, [&](Vec2 a, Vec2 b) {
        const float slant = Cross(direction, b - a);
        if (slant == 0) return;
        // `along` is the place on the edge from 0 to 1. From (0, 0) along (1, 0), the edge from
        // (2, -1) to (2, 3) has a slant of 4, is met at 0.25 of its length, and lies at distance
        // 2.
        const float along = Cross(a - origin, direction) / slant;
        if (along >= 0 && along <= 1) consider(Cross(a - origin, b - a) / slant);
    });
    return nearest;
}

bool Collider::Shape::Overlaps(const Shape& other) const {
    if (paths.empty()) return other.Contains(center) || glm::distance(center, other.ClosestOnOutline(center)) <= radius;
    if (other.paths.empty()) return other.Overlaps(*this);
    bool touches = false;
    ForEachEdge(*this,
                [&](Vec2 a, Vec2 b) { touches |= other.Cast(a, Normalized(b - a), glm::distance(a, b)).has_value(); });
    // When the other shape lies wholly inside this one no edges cross, so its points are tested
    // too.
    ForEachEdge(other, [&](Vec2 a, Vec2) { touches = touches || Contains(a); });
    return touches;
}

void Collider::Describe(Type<Collider>& type) {
    type.Base<Component>().Optional("offset", &Collider::offset).Optional("isTrigger", &Collider::isTrigger);
}

const Collider::Shape& Collider::WorldShape() const {
    if (!std::exchange(isShapeStale, false)) return shape;
    const Mat4& matrix = Self()->WorldMatrix();
    // The shape still holds the world values of last time, so a collider must assign its part
    // anew. A radius of 1 left in place under scale 2 would become 2, then 4.
    BuildLocalShape(shape);
    shape.center = matrix * Vec4(offset, 0, 1);
    // A circle stays a circle under an uneven scale and takes the larger one: radius 1 under scale
    // (2, 3) becomes 3.
    shape.radius *= std::max(glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1])));

    std::optional<Rect> bounds;
    for (auto& path : shape.paths)
        for (Vec2& point : path) {
            point = matrix * Vec4(point + offset, 0, 1);
            // Starts from the first point rather than from an empty rectangle, which could draw
            // the origin in.
            bounds = bounds.value_or(Rect{point, point}).Including(point);
        }
    shape.bounds = bounds.value_or(Rect::Around(shape.center, Vec2(2 * shape.radius)));
    return shape;
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    return WorldShape().Contains(point) ? point : WorldShape().ClosestOnOutline(point);
}

void Collider::SetOffset(Vec2 newOffset) {
    offset = newOffset;
    OnMoved();
}

void Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    // A negative slot means that the collider is not in the index. Otherwise it leaves and enters
    // again with the new flag.
    if (slot < 0) return;
    OnDeactivated();
    OnActivated();
}

void Collider::OnActivated() {
    ColliderIndex::Get().Add(*this);
}

void Collider::OnDeactivated() {
    ColliderIndex::Get().Remove(*this);
}

void Collider::OnMoved() {
    // The shape is rebuilt only when next asked for, so several changes in a row cost one rebuild.
    isShapeStale = true;
    if (slot >= 0) ColliderIndex::Get().NoteMoved(*this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>()
        .Optional("size", &BoxCollider::size)
        .Optional("rect", &BoxCollider::rect)
        .Optional("minSize", &BoxCollider::minSize);
}

void BoxCollider::SetSize(Vec2 newSize) {
    size = newSize;
    OnMoved();
}

void BoxCollider::SetRect(Rect local) {
    SetSize(local.Size());
    SetOffset(local.Center());
}

void BoxCollider::AddPicturesToMeasure(std::vector<Picture>& pictures) {
    if (rect || size) return;
    for (const Ref<VectorSprite>& sprite : GetAllInChildren<VectorSprite>()) pictures.push_back(sprite->GetPicture());
}

void BoxCollider::OnLoaded() {
    // A `rect` wins over `size` and replaces the offset too. It is cleared because size and offset
    // hold it from here on.
    if (rect) return SetRect(*std::exchange(rect, std::nullopt));
    if (size) return;

    std::optional<Rect> drawn;
    for (const Ref<VectorSprite>& sprite : GetAllInChildren<VectorSprite>()) {
        Rect bounds = sprite->LocalBounds();
        if (bounds.Width() <= 0) continue;
        // Climbs from the sprite to just below this object, whose own matrix is left out because
        // WorldShape applies it.
        for (Ref<Object> object = sprite->Self(); object != Self(); object = object->Parent())
            bounds = bounds.Transformed(object->LocalMatrix());
        drawn = drawn.value_or(bounds).Including(bounds);
    }
    // The minimum holds for each axis: 4 by 1 drawn with a minimum of 2 by 2 gives 4 by 2. Unlike
    // a `rect`, the drawn centre is added to the offset.
    SetSize(glm::max(drawn.value_or(Rect{}).Size(), minSize));
    SetOffset(Offset() + drawn.value_or(Rect{}).Center());
}

void BoxCollider::BuildLocalShape(Shape& shape) const {
    const Vec2 half = Size() / 2.f;
    shape.paths.resize(1);
    // A size of 4 by 2 gives (-2, -1), (2, -1), (2, 1) and (-2, 1). WorldShape adds the offset.
    shape.paths[0] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>().Optional("radius", &CircleCollider::radius);
}

void CircleCollider::SetRadius(float newRadius) {
    radius = newRadius;
    OnMoved();
}

void CircleCollider::BuildLocalShape(Shape& shape) const {
    shape.radius = radius;
}

void PolygonCollider::Describe(Type<PolygonCollider>& type) {
    type.Base<Collider>().Optional("points", &PolygonCollider::points).Optional("paths", &PolygonCollider::paths);
}

void PolygonCollider::SetPaths(std::vector<std::vector<Vec2>> newPaths) {
    // Cleared because BuildLocalShape would add them as one more path beside the new ones.
    points.clear();
    paths = std::move(newPaths);
    OnMoved();
}

void PolygonCollider::BuildLocalShape(Shape& shape) const {
    shape.paths = paths;
    if (!points.empty()) shape.paths.push_back(points);
}

void EdgeCollider::Describe(Type<EdgeCollider>& type) {
    type.Base<Collider>().Optional("points", &EdgeCollider::points).Optional("edgeRadius", &EdgeCollider::edgeRadius);
}

void EdgeCollider::SetPoints(std::vector<Vec2> newPoints) {
    points = std::move(newPoints);
    OnMoved();
}

void EdgeCollider::BuildLocalShape(Shape& shape) const {
    shape.paths.assign(1, points);
    // Keeps the last point from being joined to the first, and makes Contains false everywhere.
    shape.isClosed = false;
}
