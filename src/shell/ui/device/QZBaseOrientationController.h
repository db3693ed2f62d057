#pragma once

#include "engine/Prelude.h"
#include "engine/device/Device.h"

/// The options of one turn of the screen. The delays are real seconds.
struct RotationChangeExtraConfig {
    float PreRotateDelay = 0;
    float PostRotateDelay = 0;
    /// A screen that is upside down from the target is left as it is.
    bool TryKeepCurrentDirection = true;
};

/// Decides to which sides the screen may flip by itself after a turn.
class QZBaseOrientationSchemeBase {
public:
    virtual ~QZBaseOrientationSchemeBase() = default;
    /// Those of the new orientation that were allowed when this was made.
    virtual void UpdateAutoRotationSettings(bool isLandscape, const RotationChangeExtraConfig& extraConfig);

protected:
    AutoRotation allowedAtFirst = Device::AllowedOrientations();
};

namespace QZOrientationHelper {

/// Asks the device to turn, in the way that it understands.
void ChangeOrientation(ScreenOrientation target);
void ChangeToIOSRotation(ScreenOrientation target);

} // namespace QZOrientationHelper

/// Turns the screen for a page that needs it, and tells the panels.
class QZBaseOrientationController : public Tracked {
public:
    using RotationChangeExtraConfig = ::RotationChangeExtraConfig;

    static QZBaseOrientationController& Instance() { return RunValue<QZBaseOrientationController>(); }
    /// A desktop's window does not turn, and neither do BuBuGao's tablets.
    static bool IsRuntimeOrientationChangeSupported();

    /// Wider than high.
    bool IsLandscape() const;
    /// As of the last request.
    ScreenOrientation PreviousScreenOrientation() const { return previousScreenOrientation; }

    /// Where the screen cannot or need not turn, this completes at once and raises nothing. A request replaces one that
    /// is under way, which then never completes. A screen that will not turn is given up on after a few seconds.
    void ChangeOrientation(ScreenOrientation target, Callback<> onComplete = {}, RotationChangeExtraConfig config = {});
    void ChangeOrientationToPrevious(Callback<> onComplete = {}, RotationChangeExtraConfig config = {});

    void SetOrientationScheme(std::shared_ptr<QZBaseOrientationSchemeBase> scheme);
    void RevertOrientationScheme() { currentScheme = defaultScheme; }

    // With the target.
    Event<ScreenOrientation> OnScreenOrientationWillChange;
    Event<ScreenOrientation> OnScreenOrientationChanged;

private:
    Routine Change(ScreenOrientation target, Callback<> onComplete, RotationChangeExtraConfig config);

    ScreenOrientation previousScreenOrientation = Device::Orientation();
    std::shared_ptr<QZBaseOrientationSchemeBase> defaultScheme = std::make_shared<QZBaseOrientationSchemeBase>();
    std::shared_ptr<QZBaseOrientationSchemeBase> currentScheme = defaultScheme;
    Pending change;
};
