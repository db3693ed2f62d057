/*
 * Builds the ready-made tweens and the calls that act on many at once. Object tweens pair a
 * Property, which reads and writes one vector, with a Course, which computes that vector from the
 * start value and the progress. Animate joins the two and passes them to Custom, which launches a
 * FunctionTween that plays from the next Advance. Nothing is read from the object until the tween
 * begins, so tweens in a row each start where the one before left off. The group calls work on a
 * list of handles taken beforehand, so tweens launched by their callbacks are not touched.
 */
#include "engine/tweens/Tweens.h"

#include "engine/base/Random.h"
#include "engine/tweens/TweenBody.h"

namespace {

/// One of an object's vectors.
struct Property {
    Vec3 (Object::*get)() const;
    void (Object::*set)(Vec3);
};

constexpr Property LocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property LocalEuler{&Object::LocalEuler, &Object::SetLocalEuler};
constexpr Property LocalScale{&Object::LocalScale, &Object::SetLocalScale};

Property PositionIn(Space space) {
    return space == Space::Local ? LocalPosition : Property{&Object::Position, &Object::SetPosition};
}

Property EulerIn(Space space) {
    return space == Space::Local ? LocalEuler : Property{&Object::Euler, &Object::SetEuler};
}

/// The value at a progress, given the one at the start.
using Course = std::function<Vec3(Vec3 start, float progress)>;

Tween Animate(Ref<Object> object, Property property, float seconds, const Course& course) {
    if (!object) FailEmptyRef();
    // Shared because begin writes it and apply reads it from two separate functions, each with its
    // own copy of the captures.
    const auto start = std::make_shared<Vec3>();
    return Tweens::Custom(
        object, seconds, [=] { *start = ((*object).*property.get)(); },
        [=](float progress) { ((*object).*property.set)(course(*start, progress)); });
}

/// Lands on the end exactly, which start + (end - start) does not.
template <class T> T Between(T start, T end, float progress) {
    return progress == 1 ? end : LerpUnclamped(start, end, progress);
}

Tween AnimateAxes(Ref<Object> object, Property property, Vec3 to, glm::bvec3 axes, float seconds) {
    return Animate(object, property, seconds, [=](Vec3 start, float progress) {
        // The other axes are read afresh on every step and written back as they are, so a tween on
        // X and another on Y can run on the same object together.
        return glm::mix(((*object).*property.get)(), Between(start, to, progress), axes);
    });
}

glm::bvec3 Only(Axis axis) {
    return {axis == Axis::X, axis == Axis::Y, axis == Axis::Z};
}

/// Through the offsets and back to the start; later swings take longer.
Tween Swing(Ref<Object> object, Property property, float seconds, std::vector<Vec3> offsets) {
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const float swings = float(offsets.size() - 1);
    return Animate(object, property, seconds,
                   [=](Vec3 start, float progress) {
                       // Solves along * (along + 1) = progress * swings * (swings + 1), so each
                       // swing takes longer than the last. With 3 swings they end at progress 1/6,
                       // 1/2 and 1.
                       const float along = (std::sqrt(1 + 4 * Clamp01(progress) * swings * (swings + 1)) - 1) / 2;
                       // At progress 1, along equals the number of swings, one past the last pair
                       // of offsets.
                       const size_t index = std::min(size_t(along), offsets.size() - 2);
                       return start + Between(offsets[index], offsets[index + 1],
                                              Evaluate(Ease::OutQuad, along - float(index)));
                   })
        .SetEase(Ease::Linear);
}

// The vibrato is in swings per second: 10 over 0.5 seconds gives 5. Two is the least that can go
// out and come back.
int SwingCount(float seconds, int vibrato) {
    return std::max(int(float(vibrato) * seconds), 2);
}

// Swings alternate sides and shrink, with elasticity scaling those to the far side. For 5 swings
// and an elasticity of 0.5, the offsets are 1, -0.4, 0.6 and -0.2 times the punch.
Tween Punch(Ref<Object> object, Property property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    offsets.reserve(std::max(count - 1, 0));
    for (int i = 0; i < count - 1; ++i)
        offsets.push_back(punch * (1 - float(i) / float(count)) * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    return Swing(object, property, seconds, std::move(offsets));
}

Tween Shake(Ref<Object> object, Property property, Vec3 strength, float seconds, int vibrato) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    float angle = Random::Range(0.f, 2 * Pi);
    for (int i = 0; i < count - 1; ++i) {
        // Turns by half a circle give or take a quarter, so each offset points away from the one
        // before.
        angle += Pi + Random::Range(-Pi / 2, Pi / 2);
        // The z sign alternates instead of being random. Strength scales each axis, so a z of 0
        // keeps the shake flat.
        const Vec3 direction{std::cos(angle), std::sin(angle), i % 2 == 0 ? 1 : -1};
        offsets.push_back(strength * direction * (1 - float(i) / float(count)));
    }
    return Swing(object, property, seconds, std::move(offsets));
}

// Samples a Catmull-Rom spline, which passes through every point, into 16 straight pieces per
// span. The points must not be empty; a single one comes back as it is.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    constexpr int StepsPerSpan = 16;
    const int last = int(points.size()) - 1;
    const auto at = [&](int i) {
        // The spline needs a neighbour beyond each end, so the second point is mirrored through
        // the first, and likewise at the far end.
        return i < 0 ? 2.f * points[0] - points[1] : i > last ? 2.f * points[last] - points[last - 1] : points[i];
    };
    std::vector<Vec3> line;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < StepsPerSpan; ++step) {
            const float t = float(step) / StepsPerSpan;
            line.push_back(b +
                           0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    line.push_back(points[last]);
    return line;
}

// Finds the place by distance, so points set unevenly do not change the speed. On a line through
// 0, 1 and 4, progress 0.5 is a distance of 2: past the first piece and a third into the second,
// at 2. Progress outside 0 to 1 stays at the ends, even with an ease that overshoots.
Vec3 AlongLine(const std::vector<Vec3>& line, float progress) {
    float total = 0;
    for (size_t i = 1; i < line.size(); ++i) total += glm::distance(line[i - 1], line[i]);
    float left = total * Clamp01(progress);
    for (size_t i = 1; i < line.size() && progress < 1; ++i) {
        const float span = glm::distance(line[i - 1], line[i]);
        // Pieces of no length never pass this test, so there is no division by zero.
        if (left < span) return LerpUnclamped(line[i - 1], line[i], left / span);
        left -= span;
    }
    return line.back();
}

// The counterpart of Animate for values behind a getter and a setter; the getter is called once,
// when the tween begins.
template <class T> Tween To(Keeper target, std::function<T()> get, std::function<void(T)> set, T to, float seconds) {
    const auto start = std::make_shared<T>();
    return Tweens::Custom(
        target, seconds, [=] { *start = get(); }, [=](float progress) { set(Between(*start, to, progress)); });
}

} // namespace

namespace Tweens {

Tween Move(Ref<Object> object, Vec3 to, float seconds, Space space) {
    return Animate(object, PositionIn(space), seconds, [=](Vec3 start, float t) { return Between(start, to, t); });
}

// Leaves z to whatever else sets it.
Tween Move(Ref<Object> object, Vec2 to, float seconds, Space space) {
    return AnimateAxes(object, PositionIn(space), Vec3(to, 0), {true, true, false}, seconds);
}

Tween Move(Ref<Object> object, Axis axis, float to, float seconds, Space space) {
    return AnimateAxes(object, PositionIn(space), Vec3(to), Only(axis), seconds);
}

// Adds only the change since the last step: going from progress 0.3 to 0.5 adds 0.2 of the offset.
// Other movement of the object is kept, and going back to 0 takes the whole offset away again.
Tween MoveBy(Ref<Object> object, Vec3 offset, float seconds, Space space) {
    const Property property = PositionIn(space);
    return Animate(object, property, seconds, [=, done = 0.f](Vec3, float progress) mutable {
        return ((*object).*property.get)() + offset * (progress - std::exchange(done, progress));
    });
}

Tween Jump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds, Space space) {
    return Animate(object, PositionIn(space), seconds,
                   [=](Vec3 start, float progress) {
                       const float hop = Repeat(progress * float(std::max(jumps, 1)), 1);
                       // A parabola that is 0 at both ends of a hop and reaches the height at its
                       // middle. With 2 jumps and a height of 3, progress 0.25 gives hop = 0.5 and
                       // adds 3, and progress 0.5 is a landing.
                       return Between(start, to, progress) + Vec3(0, 4 * height * hop * (1 - hop), 0);
                   })
        .SetEase(Ease::Linear);
}

Tween Path(Ref<Object> object, std::vector<Vec3> points, float seconds, PathType type, Space space) {
    return Animate(object, PositionIn(space), seconds, [=, isLaid = false](Vec3 start, float progress) mutable {
        // The start is not known before the tween begins, so the line is laid on the first step
        // and reused by later loops. Adding the start also means that the line is never empty.
        if (!std::exchange(isLaid, true)) {
            if (points.empty() || points[0] != start) points.insert(points.begin(), start);
            if (type == PathType::CatmullRom) points = Smoothed(points);
        }
        return AlongLine(points, progress);
    });
}

Tween Scale(Ref<Object> object, Vec3 to, float seconds) {
    return Animate(object, LocalScale, seconds, [=](Vec3 start, float t) { return Between(start, to, t); });
}

Tween Scale(Ref<Object> object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween Scale(Ref<Object> object, Axis axis, float to, float seconds) {
    return AnimateAxes(object, LocalScale, Vec3(to), Only(axis), seconds);
}

Tween Rotate(Ref<Object> object, Vec3 degrees, float seconds, Turn turn, Space space) {
    return Animate(object, EulerIn(space), seconds, [=](Vec3 start, float progress) {
        // The start stays fixed during the turn, so the direction cannot flip midway. Without
        // Shortest, going from 350 to 10 turns by -340.
        Vec3 change = turn == Turn::Additive ? degrees : degrees - start;
        if (turn == Turn::Shortest)
            for (int axis = 0; axis < 3; ++axis) change[axis] = DeltaAngle(start[axis], degrees[axis]);
        return start + change * progress;
    });
}

Tween PunchPosition(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, LocalPosition, punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, LocalEuler, punch, seconds, vibrato, elasticity);
}

Tween PunchScale(Ref<Object> object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(object, LocalScale, punch, seconds, vibrato, elasticity);
}

Tween ShakePosition(Ref<Object> object, Vec3 strength, float seconds, int vibrato) {
    return Shake(object, LocalPosition, strength, seconds, vibrato);
}

Tween ShakeRotation(Ref<Object> object, Vec3 strength, float seconds, int vibrato) {
    return Shake(object, LocalEuler, strength, seconds, vibrato);
}

Tween ShakeScale(Ref<Object> object, Vec3 strength, float seconds, int vibrato) {
    return Shake(object, LocalScale, strength, seconds, vibrato);
}

// The tweens built here all pass through this call. Either function may be empty, and the tween is
// OutQuad until SetEase changes it.
Tween Custom(Keeper target, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
    return TweenBody::Launch(std::make_unique<FunctionTween>(target, seconds, std::move(begin), std::move(apply)));
}

// Has no begin step, since the start is given and not read.
Tween Value(Keeper target, float from, float to, float seconds, const std::function<void(float)>& set) {
    return Custom(target, seconds, {}, [=](float progress) { set(Between(from, to, progress)); });
}

Tween ToFloat(Keeper target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return To(target, std::move(get), std::move(set), to, seconds);
}

Tween ToVec2(Keeper target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds) {
    return To(target, std::move(get), std::move(set), to, seconds);
}

Tween ToColor(Keeper target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    return To(target, std::move(get), std::move(set), to, seconds);
}

Tween Sequence(Keeper owner) {
    return TweenBody::Launch(std::make_unique<SequenceTween>(owner));
}

// A sequence with just one part on this target is ended as a whole, because
// SequenceTween::Concerns looks into its parts.
void Kill(const Keeper& target, bool complete) {
    for (const Tween& tween : TweenBody::Playing(&target)) tween.Kill(complete);
}

void Complete(const Keeper& target) {
    for (const Tween& tween : TweenBody::Playing(&target)) tween.Complete();
}

// A tween still in its delay counts, while a paused one or one that is complete but kept does not.
bool IsTweening(const Keeper& target) {
    return std::ranges::any_of(TweenBody::Playing(&target), &Tween::IsPlaying);
}

void KillAll(bool complete) {
    for (const Tween& tween : TweenBody::Playing(nullptr)) tween.Kill(complete);
}

void CompleteAll() {
    for (const Tween& tween : TweenBody::Playing(nullptr)) tween.Complete();
}

void SettleAll() {
    // Silencing must come first: the jump to the end then sets the final values without running
    // callbacks, including those placed in sequences. Endless tweens end where they are.
    TweenBody::SilenceAll();
    KillAll(true);
}

// Each call adds a full frame's delta, so a second call within one frame would play everything
// twice as fast.
void Advance() {
    TweenBody::AdvanceAll();
}

} // namespace Tweens
