/*
 * Keeps the balloon on an endless chain of trips across moveArea: each trip places it on one edge,
 * waits, then moves it evenly to a different edge, and the end of the move starts the next trip.
 */
#include "areas/pets/amusement_park/PetsParkFireBalloon.h"

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tweens/Tweens.h"

namespace {
/// Trips keep clear of the corners.
constexpr float EdgeShare = 0.8f;
constexpr float LeastWait = 2;
constexpr float MostWait = 8;
} // namespace

void PetsParkFireBalloon::Describe(Type<PetsParkFireBalloon>& type) {
    type.Base<Component>()
        .Required("moveArea", &PetsParkFireBalloon::moveArea)
        .Optional("speed", &PetsParkFireBalloon::speed);
}

void PetsParkFireBalloon::OnFirstFrame() {
    StartTrip();
}

Vec2 PetsParkFireBalloon::EdgePoint(Edge edge, float along) const {
    const Vec2 half = moveArea->Size() * Vec2(moveArea->Self()->WorldScale()) / 2.f;
    const Vec2 centre = Vec2(moveArea->Self()->Position()) + moveArea->Offset();
    // Scales towards the middle of the edge: with half.x at 10, an along of -0.5 lands 4 units
    // left of the centre.
    const float r = along * EdgeShare;
    switch (edge) {
    case Edge::Top: return centre + Vec2(half.x * r, half.y);
    case Edge::Bottom: return centre + Vec2(half.x * r, -half.y);
    case Edge::Left: return centre + Vec2(-half.x, half.y * r);
    case Edge::Right: return centre + Vec2(half.x, half.y * r);
    }
    return centre;
}

void PetsParkFireBalloon::StartTrip() {
    const int start = Random::Range(0, 4);
    // A step of 1 to 3 round the four edges cannot come back to the start: edge 3 with a step of 2
    // gives 5 % 4 = 1.
    const int end = (start + Random::Range(1, 4)) % 4;
    const Vec2 from = EdgePoint(Edge(start), Random::Range(-1.f, 1.f));
    const Vec2 to = EdgePoint(Edge(end), Random::Range(-1.f, 1.f));
    Self()->SetPosition(from);
    trip.Kill();
    // Distance over speed keeps the pace equal on long and short trips: 6 units at 1.5 take 4
    // seconds. A speed of zero or less falls back to one second.
    trip = Tweens::Move(Self(), to, speed > 0 ? glm::distance(from, to) / speed : 1)
               .SetEase(Ease::Linear)
               .SetDelay(Random::Range(LeastWait, MostWait))
               .SetOwner(this)
               .OnComplete({this, &PetsParkFireBalloon::StartTrip});
}
