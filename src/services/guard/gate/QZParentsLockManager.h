#pragma once

#include "engine/base/Event.h"

#include <concepts>
#include <string>

/// How one showing of the parents' gate ended.
struct QZParentsLockStatus {
    std::string AccessPoint;
    /// The gate's kind, or "IsKilled" where the build has no gate.
    std::string ParentLockType;
    bool IsPassed = false;
};

/// A caller's wishes, which only the arithmetic gate honours.
struct QZParentsLockShowConfig {
    bool DisableSound = false;
    std::string CustomTitle;
};

/// The parents' gate, which an adult passes before anything leaves the child's play. A caller names its access point,
/// by which the backend can ask for an easier gate. Each showing has exactly one outcome.
class QZParentsLockManager {
public:
    using StatusCallback = Callback<const QZParentsLockStatus&>;

    static void Initialize();
    static bool IsInitialized();

    /// Answers whether the gate was passed. In a build without the gate that is true, before this returns.
    static void Show(const Callback<bool>& onOutcome, const std::string& accessPoint = {});
    /// Shows a gate even in such a build.
    static void ForceShow(const Callback<bool>& onOutcome, const std::string& accessPoint = {});
    // The same with the whole status. These are templates so that a callback in braces means the forms above.
    static void Show(std::same_as<StatusCallback> auto onOutcome, const std::string& accessPoint = {}) {
        ShowParentsLock(std::move(onOutcome), accessPoint, false);
    }
    static void ForceShow(std::same_as<StatusCallback> auto onOutcome, const std::string& accessPoint = {}) {
        ShowParentsLock(std::move(onOutcome), accessPoint, true);
    }
    /// Ends the front gate as not passed.
    static void ForceClose();
    /// Until the end of the frame of the last gate's outcome.
    static bool IsActiveAndVisible();

    static void AddShowConfigByAccessPoint(const std::string& accessPoint, QZParentsLockShowConfig config);
    static bool RemoveShowConfigByAccessPoint(const std::string& accessPoint);

    static Event<>& OnParentsLockOpen();
    /// With whether it was passed.
    static Event<bool>& OnParentsLockDestroy();
    /// One handler, for when a gate has grown to its size.
    static Callback<>& OnParentsLockPanelScaleFinished();

private:
    static void ShowParentsLock(StatusCallback onOutcome, const std::string& accessPoint, bool forceShow);
};
