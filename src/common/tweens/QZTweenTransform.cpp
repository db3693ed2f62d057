/*
 * Turns each request into a QZTweenMotionParams and hands it to the object's queue, which is added
 * on first use. The overloads for a UIRect queue on the rectangle's own object, so their motions
 * take turns with those asked of that object directly. Their RECT mark makes a local move or a
 * shake work on the anchored position, and a scale on the size.
 */
#include "common/tweens/QZTweenTransform.h"

#include "common/tweens/QZTweenObjManager.h"
#include "engine/ui/UIRect.h"

namespace QZTweenTransform {
namespace {

using Motion = QZTweenMotionType;
using MotionSpace = QZTweenMotionSpace;
using enum QZTweenMotionTransformType;

void Queue(Ref<Object> object, QZTweenMotionParams motion) {
    object->GetOrAdd<QZTweenObjManager>()->RunMotion(std::move(motion));
}

} // namespace

void QZMove(Ref<Object> object, Vec3 globalTargetPos, float duration, QZTweenEaseType easeType,
            Callback<> onMotionFinished) {
    // A global move writes the world position whatever the transform type, so GENERAL serves a
    // rectangle's object too.
    Queue(object, {Motion::MOVE, MotionSpace::GLOBAL, GENERAL, globalTargetPos, duration, easeType,
                   std::move(onMotionFinished)});
}

void QZMoveLocal(Ref<Object> object, Vec3 localTargetPos, float duration, QZTweenEaseType easeType,
                 Callback<> onMotionFinished) {
    Queue(object,
          {Motion::MOVE, MotionSpace::LOCAL, GENERAL, localTargetPos, duration, easeType, std::move(onMotionFinished)});
}

void QZScale(Ref<Object> object, Vec3 targetScale, float duration, QZTweenEaseType easeType,
             Callback<> onMotionFinished) {
    // Scaling and turning never look at the space, hence NONE.
    Queue(object,
          {Motion::SCALE, MotionSpace::NONE, GENERAL, targetScale, duration, easeType, std::move(onMotionFinished)});
}

void QZRotate(Ref<Object> object, Vec3 targetRot, float duration, QZTweenEaseType easeType,
              Callback<> onMotionFinished) {
    Queue(object,
          {Motion::ROTATE, MotionSpace::NONE, GENERAL, targetRot, duration, easeType, std::move(onMotionFinished)});
}

void QZShake(Ref<Object> object, QZTweenAxis axis, float duration, float magnitude, Callback<> onMotionFinished) {
    // The swing grows linearly: with a magnitude of 10 it reaches up to 2.5 either way a quarter
    // of the way through.
    Queue(object, {Motion::SHAKE, MotionSpace::LOCAL, GENERAL, Vec3(0), duration, DefaultEase,
                   std::move(onMotionFinished), axis, magnitude});
}

void QZMoveLocal(Ref<UIRect> rect, Vec2 anchoredPosition, float duration, QZTweenEaseType easeType,
                 Callback<> onMotionFinished) {
    Queue(rect->Self(), {Motion::MOVE, MotionSpace::LOCAL, RECT, Vec3(anchoredPosition, 0), duration, easeType,
                         std::move(onMotionFinished)});
}

void QZScale(Ref<UIRect> rect, Vec2 sizeDelta, float duration, QZTweenEaseType easeType, Callback<> onMotionFinished) {
    // A target of (200, 50) is a size delta here, not a factor.
    Queue(rect->Self(), {Motion::SCALE, MotionSpace::NONE, RECT, Vec3(sizeDelta, 0), duration, easeType,
                         std::move(onMotionFinished)});
}

void QZShake(Ref<UIRect> rect, QZTweenAxis axis, float duration, QZTweenEaseType easeType, float magnitude,
             Callback<> onMotionFinished) {
    // The ease shapes how the swing grows, not where it ends: the last step returns to the start.
    Queue(rect->Self(), {Motion::SHAKE, MotionSpace::LOCAL, RECT, Vec3(0), duration, easeType,
                         std::move(onMotionFinished), axis, magnitude});
}

void StopCurrent(Ref<Object> object) {
    // Get rather than GetOrAdd, so that stopping an object without a queue does not give it one.
    // The next motion starts from wherever this one stopped.
    if (const auto queue = object->Get<QZTweenObjManager>()) queue->StopCurrent();
}

void StopAll(Ref<Object> object) {
    if (const auto queue = object->Get<QZTweenObjManager>()) queue->StopAll();
}

} // namespace QZTweenTransform
