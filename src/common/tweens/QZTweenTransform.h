#pragma once

#include "common/tweens/QZTweenMotionParams.h"

class UIRect;

/// The tweens of the framework's panels. Those of one object run one after another, in the order asked for.
/// Deactivating the object drops them; one asked of an inactive object waits until it is active.
namespace QZTweenTransform {

inline constexpr float DEFAULT_DURATION = 1;
inline constexpr float DefaultMagnitude = 10;
inline constexpr QZTweenEaseType DefaultEase = QZTweenEaseType::LinearNone;

void QZMove(Ref<Object> object, Vec3 globalTargetPos, float duration = DEFAULT_DURATION,
            QZTweenEaseType easeType = DefaultEase, Callback<> onMotionFinished = {});
void QZMoveLocal(Ref<Object> object, Vec3 localTargetPos, float duration = DEFAULT_DURATION,
                 QZTweenEaseType easeType = DefaultEase, Callback<> onMotionFinished = {});
void QZScale(Ref<Object> object, Vec3 targetScale, float duration = DEFAULT_DURATION,
             QZTweenEaseType easeType = DefaultEase, Callback<> onMotionFinished = {});
/// Each angle runs from its present value in [0, 360) as a plain number, not the shorter way round.
void QZRotate(Ref<Object> object, Vec3 targetRot, float duration = DEFAULT_DURATION,
              QZTweenEaseType easeType = DefaultEase, Callback<> onMotionFinished = {});
void QZShake(Ref<Object> object, QZTweenAxis axis, float duration = DEFAULT_DURATION,
             float magnitude = DefaultMagnitude, Callback<> onMotionFinished = {});

// For a rectangle of the interface. To move one in the world or to turn it, pass its object.
void QZMoveLocal(Ref<UIRect> rect, Vec2 anchoredPosition, float duration = DEFAULT_DURATION,
                 QZTweenEaseType easeType = DefaultEase, Callback<> onMotionFinished = {});
/// Changes its size, not its scale.
void QZScale(Ref<UIRect> rect, Vec2 sizeDelta, float duration = DEFAULT_DURATION,
             QZTweenEaseType easeType = DefaultEase, Callback<> onMotionFinished = {});
void QZShake(Ref<UIRect> rect, QZTweenAxis axis, float duration = DEFAULT_DURATION,
             QZTweenEaseType easeType = DefaultEase, float magnitude = DefaultMagnitude,
             Callback<> onMotionFinished = {});

// Neither calls a callback, and the object stays as it is.
void StopCurrent(Ref<Object> object);
void StopAll(Ref<Object> object);

} // namespace QZTweenTransform
