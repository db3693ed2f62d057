#pragma once

#include "engine/Prelude.h"
#include "engine/tweens/Tween.h"

class BoxCollider;

/// A hot-air balloon that drifts across the sky, from one edge of its box to another, now and then.
class PetsParkFireBalloon : public Component {
public:
    NESTED_ENUM(Edge, Top, Left, Bottom, Right);

    static void Describe(Type<PetsParkFireBalloon>& type);

    void OnFirstFrame() override;
    void OnDestroyed() override { trip.Kill(); }

    /// A point on an edge of the box, `along` running from -1 to 1.
    Vec2 EdgePoint(Edge edge, float along) const;
    void StartTrip();

private:
    Ref<BoxCollider> moveArea;
    float speed = 1.5f;
    Tween trip;
};
