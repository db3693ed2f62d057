#pragma once

#include "engine/Prelude.h"
#include "services/guard/test_mode/QZBaseTestModeData.h"

class QZBaseTestModeControls;

/// The hidden mode for testers. Until the framework's boot has initialised it, it reads as a player's: off, in
/// production, with no region forced.
class QZBaseTestMode : public Component {
public:
    enum class PermissionStatus { Pending, Allowed, Disallowed };

    static void Describe(Type<QZBaseTestMode>& type);
    static Ref<QZBaseTestMode> Instance() { return KeptSingleton<QZBaseTestMode>(); }

    void Initialize();

    /// The test mode was on at the start, or the testers' server vouches for this device.
    bool IsAllowed() const { return permissionStatus == PermissionStatus::Allowed; }
    /// Switched on and allowed. This is not the component's own switch.
    bool IsEnabled() const { return IsAllowed() && dataManager.GetData().IsTestModeEnabled; }
    QZBaseTestModeTierType TierType() const { return dataManager.GetData().TestModeTierType; }
    QZBaseTestModeForcedRegion ForcedRegion() const { return dataManager.GetData().TestModeForcedRegion; }

    /// With the stored switch, allowed or not. Also raised at the end of Initialize.
    Event<bool> OnTestModeToggled;
    Event<> OnTestModeHidden;

    void OnAppPaused(bool paused) override;

    /// The controls, once they have been shown.
    Ref<QZBaseTestModeControls> Controls() const { return controls; }

private:
    void StartPermissionRequest();
    Routine PermissionRequestRoutine(std::string url, std::string phrase);
    void HandleOnPermissionRequestComplete(bool allowed);
    void OnExternalTestModeTriggered();
    void ShowControls();
    void RaiseOnTestModeToggled();

    void Controls_OnClickTestModeToggle();
    void Controls_OnClickTestModeCloseButton();
    void Controls_OnTierSelected(QZBaseTestModeTierType tier);
    void Controls_OnForcedRegionSelected(QZBaseTestModeForcedRegion region);
    void HandleOnSetTierType(QZBaseTestModeTierType tier);
    void HandleOnSetForcedRegion(QZBaseTestModeTierType tier, QZBaseTestModeForcedRegion region);

    void LogMessage(std::string_view message) const;

    PermissionStatus permissionStatus = PermissionStatus::Pending;
    bool isInitialized = false;
    QZBaseTestModeDataManager dataManager;
    /// Made when first shown, which for a player is never.
    Ref<QZBaseTestModeControls> controls;
};
