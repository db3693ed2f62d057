#pragma once

#include "engine/objects/Object.h"
#include "engine/tweens/Tween.h"

enum class Axis { X, Y, Z };
enum class Space { World, Local };
enum class Turn {
    Shortest,
    Beyond360, ///< from the present angles, read in [0, 360), to exactly the given ones
    Additive,  ///< by the given angles
};

/// Makes tweens. Renderers and UI graphics have FadeTo and TintTo of their own.
namespace Tweens {

// A Vec2 leaves z alone.
Tween Move(Ref<Object> object, Vec3 to, float seconds, Space space = Space::World);
Tween Move(Ref<Object> object, Vec2 to, float seconds, Space space = Space::World);
Tween Move(Ref<Object> object, Axis axis, float to, float seconds, Space space = Space::World);
/// Adds its steps to whatever else moves the object.
Tween MoveBy(Ref<Object> object, Vec3 offset, float seconds, Space space = Space::World);
/// Hops there in `jumps` arcs of that height.
Tween Jump(Ref<Object> object, Vec3 to, float height, int jumps, float seconds, Space space = Space::World);

enum class PathType { Linear, CatmullRom };
/// From where the object is through the points, at an even speed.
Tween Path(Ref<Object> object, std::vector<Vec3> points, float seconds, PathType type = PathType::CatmullRom,
           Space space = Space::World);

Tween Scale(Ref<Object> object, Vec3 to, float seconds);
Tween Scale(Ref<Object> object, float to, float seconds);
Tween Scale(Ref<Object> object, Axis axis, float to, float seconds);
Tween Rotate(Ref<Object> object, Vec3 degrees, float seconds, Turn turn = Turn::Shortest, Space space = Space::World);

// These swing out and settle where they began, in local space. `vibrato` is swings a second; `elasticity` is how far
// a punch swings back past the start.
Tween PunchPosition(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Object> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Ref<Object> object, Vec3 strength, float seconds, int vibrato = 10);
Tween ShakeRotation(Ref<Object> object, Vec3 strength, float seconds, int vibrato = 10);
Tween ShakeScale(Ref<Object> object, Vec3 strength, float seconds, int vibrato = 10);

/// Anything else. `begin` runs once, when the tween starts; `apply` gets the eased progress.
Tween Custom(Keeper target, float seconds, std::function<void()> begin, std::function<void(float)> apply);
Tween Value(Keeper target, float from, float to, float seconds, const std::function<void(float)>& set);
// These read their start value when they start.
Tween ToFloat(Keeper target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween ToVec2(Keeper target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float seconds);
Tween ToColor(Keeper target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);

Tween Sequence(Keeper owner);

// By target or owner. A sequence counts when anything inside it does.
void Kill(const Keeper& target, bool complete = false);
void Complete(const Keeper& target);
bool IsTweening(const Keeper& target);
void KillAll(bool complete = false);
void CompleteAll();
/// Puts every tween at its end without running a callback, and kills it.
void SettleAll();

void Advance();

} // namespace Tweens
