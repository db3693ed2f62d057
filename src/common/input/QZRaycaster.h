#pragma once

#include "common/input/QZRaycastHit.h"

#include <functional>
#include <optional>

class QZRaycastCamera;

/// Turns every touch report into an event of the receiver under the finger.
class QZRaycaster {
public:
    static void AddRaycastCamera(Ref<QZRaycastCamera> camera);
    static void RemoveRaycastCamera(Ref<QZRaycastCamera> camera);
    static void EnableRaycast();
    static void DisableRaycast();

    /// The receiver, enabled or not, that a finger at this pixel would meet, as if what `isPassed` names were not
    /// there, as a thing in the hand looks past itself. The hit has no touch.
    static std::optional<QZRaycastHit> Cast(Vec2 screenPosition, bool isOverUI = false,
                                            const std::function<bool(Ref<Object>)>& isPassed = {});
};
