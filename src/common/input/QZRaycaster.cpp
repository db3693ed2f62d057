/*
 * Sends each touch to the receiver seen under the finger. The first camera to register hooks the
 * handlers into QZInput, and removing the last one unhooks them. Every touch event casts a new ray
 * through the cameras, greatest depth first, and the first one whose hit has a receiver wins. The
 * touch remembers the receiver it landed on, which is how a lift is told apart from a tap.
 */
#include "common/input/QZRaycaster.h"

#include "common/gestures/QZGestureRecognizer.h"
#include "common/input/IQZRaycastReceiverSortingProxy.h"
#include "common/input/QZInput.h"
#include "common/input/QZRaycastCamera.h"
#include "common/input/QZRaycastReceiver.h"
#include "engine/drawing/Camera.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Physics.h"

namespace {

struct State {
    std::vector<Ref<QZRaycastCamera>> raycastCameraList;
    bool isListening = false;
};
PerRun<State> state;

/// A finger that went further than this from where it landed swiped or tried to pan: lifting it is no tap, even where
/// the view could not follow it (at the world's end) or where it stayed on one wide thing.
constexpr float TapTravelCm = 1.f;

// A finger that circles back to its start shows no distance here, so hasPanned has to rule it out
// separately.
bool IsTap(const QZTouch& touch) {
    return !touch.hasPanned && QZGestureRecognizer::ScreenPixelsToCM(
                                   glm::distance(touch.touchPosition, touch.startPosition)) <= TapTravelCm;
}

struct ObjectHit {
    Ref<Object> object;
    Vec3 point;
};

/// Greater is further to the front. What cannot say where it is lies behind all that can.
std::optional<std::tuple<int, int, float>> Frontness(const RayHit& hit) {
    const Ref<Object> object = hit.collider->Self();
    const auto proxy = object->Get<IQZRaycastReceiverSortingProxy>();
    if (!proxy) {
        Log::Error("Raycast receiver: {} doesn't implement IQZRaycastReceiverSortingProxy.", object->Name());
        return std::nullopt;
    }
    // Compared from left to right: layer 1 with order 0 beats layer 0 with order 9. The distance
    // is negated so that, within the same layer and order, the object whose position is nearer to
    // the hit point wins.
    return std::tuple(proxy->GetSortingLayerValue(), proxy->GetOrderInLayer(),
                      -glm::distance(hit.point, Vec2(object->Position())));
}

// The list must not be empty.
const RayHit& FrontMost(const std::vector<RayHit>& hits) {
    // A lone hit needs no comparison, so its object may lack a sorting proxy without an error
    // being logged.
    if (hits.size() == 1) return hits.front();
    const RayHit* best = &hits.front();
    // Starts empty, and an empty optional is less than any value, so the first hit with a proxy
    // takes the lead. On a tie the earlier hit stays, and if no hit has a proxy the first one is
    // returned.
    decltype(Frontness(*best)) bestFrontness;
    for (const RayHit& hit : hits) {
        if (const auto frontness = Frontness(hit); frontness > bestFrontness) {
            best = &hit;
            bestFrontness = frontness;
        }
    }
    return *best;
}

std::optional<ObjectHit> CastRay(const QZRaycastCamera& caster, const Ray& ray,
                                 const std::function<bool(Ref<Object>)>& isPassed = {}) {
    // A 3D cast yields a single hit, so isPassed plays no part in it.
    if (caster.raycastMode == QZRaycastMode::Raycast3D) {
        const auto hit = Physics3D::Raycast(ray, caster.rayDistance, caster.mask);
        return hit ? std::optional(ObjectHit{hit->collider->Self(), hit->point}) : std::nullopt;
    }
    auto hits = Physics::Raycast(ray.origin, ray.direction, caster.rayDistance, caster.mask);
    // Passed objects go before the choice is made, so that what lies behind them can be hit.
    if (isPassed) std::erase_if(hits, [&](const RayHit& hit) { return isPassed(hit.collider->Self()); });
    if (hits.empty()) return std::nullopt;
    const RayHit& hit = caster.raycastMode == QZRaycastMode::Raycast2DSorted ? FrontMost(hits) : hits.front();
    return ObjectHit{hit.collider->Self(), Vec3(hit.point, 0)};
}

// The phase is a separate argument because a forced end must not be handled by the phase the touch
// still carries. Anything but Began and Ended, Canceled included, reaches the receiver as
// touching.
void RaycastHitReceiver(Ref<QZTouch> touch, TouchPhase phase) {
    auto hit = QZRaycaster::Cast(touch->touchPosition, touch->isOverUI);
    if (!hit || !hit->raycastReceiver->IsEnabled()) return;
    // Cast knows only a screen position and leaves the touch null.
    hit->touch = touch;
    const Ref<QZRaycastReceiver> receiver = hit->raycastReceiver;
    if (phase == TouchPhase::Began) {
        receiver->OnReceiverTouch(*hit);
        touch->raycastReceiver = receiver;
    } else if (phase == TouchPhase::Ended) {
        receiver->OnReceiverRelease(*hit);
        // A finger that lands on one receiver and lifts on another gives the second a release and
        // neither a tap.
        if (touch->raycastReceiver == receiver && IsTap(*touch)) receiver->OnReceiverTouchAndRelease(*hit);
    } else {
        receiver->OnReceiverTouching(*hit);
    }
}

void HandleOnTouch(Ref<QZTouch> touch) {
    RaycastHitReceiver(touch, touch->touchPhase);
}

/// A touch that was forced to end keeps its last phase, but it is neither a release nor a second landing.
void HandleOnTouchUp(Ref<QZTouch> touch) {
    RaycastHitReceiver(touch, touch->IsOver() ? touch->touchPhase : TouchPhase::Canceled);
}

} // namespace

void QZRaycaster::AddRaycastCamera(Ref<QZRaycastCamera> camera) {
    EnableRaycast();
    if (!camera) return;
    if (!camera->Get<Camera>()) Fail("a raycast camera needs a camera on its object");
    AddUnique(state->raycastCameraList, camera);
    // Depths are read only when a camera is added, so a later change of depth has no effect until
    // the next one is added. Cameras of equal depth keep their order in the list.
    std::ranges::stable_sort(state->raycastCameraList, std::greater(),
                             [](const Ref<QZRaycastCamera>& listed) { return listed->Get<Camera>()->Depth(); });
}

void QZRaycaster::RemoveRaycastCamera(Ref<QZRaycastCamera> camera) {
    RemoveFirst(state->raycastCameraList, camera);
    if (state->raycastCameraList.empty()) DisableRaycast();
}

void QZRaycaster::EnableRaycast() {
    // Adding several cameras must not hook the handlers in more than once.
    if (std::exchange(state->isListening, true)) return;
    const Ref<QZInput> input = QZInput::Instance();
    input->OnTouchUp.Add(nullptr, &HandleOnTouchUp);
    input->OnTouching.Add(nullptr, &HandleOnTouch);
    input->OnTouchDown.Add(nullptr, &HandleOnTouch);
}

void QZRaycaster::DisableRaycast() {
    const Ref<QZInput> input = ExistingSingleton<QZInput>();
    // The exchange comes first, so the flag is cleared even when the input no longer exists, and a
    // later EnableRaycast hooks in again.
    if (!std::exchange(state->isListening, false) || !input) return;
    input->OnTouchUp.Remove(nullptr, &HandleOnTouchUp);
    input->OnTouching.Remove(nullptr, &HandleOnTouch);
    input->OnTouchDown.Remove(nullptr, &HandleOnTouch);
}

std::optional<QZRaycastHit> QZRaycaster::Cast(Vec2 screenPosition, bool isOverUI,
                                              const std::function<bool(Ref<Object>)>& isPassed) {
    for (const Ref<QZRaycastCamera>& caster : state->raycastCameraList) {
        // Touches over the UI can still reach cameras that are not blocked by it.
        if (!caster->IsActiveAndEnabled() || (isOverUI && caster->blockedByUI)) continue;
        const Ref<Camera> camera = caster->Get<Camera>();
        const auto hit = CastRay(*caster, camera->ScreenRay(screenPosition), isPassed);
        // An object without a receiver hides what is behind it from this camera, but the next
        // camera still gets its turn.
        if (const auto receiver = hit ? hit->object->Get<QZRaycastReceiver>() : nullptr)
            return QZRaycastHit{nullptr, hit->point, camera, receiver};
    }
    return std::nullopt;
}
