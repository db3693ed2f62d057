#pragma once

#include "engine/Prelude.h"
#include "services/guard/permissions/IQZPermissionHelper.h"

class UIButton;
class UIText;

namespace QZPermissionEditorConstStrings {

inline constexpr char HasPermissionKeyPrefix[] = "HasPermission";
inline constexpr char RequestPermissionKeyPrefix[] = "RequestPermission";

} // namespace QZPermissionEditorConstStrings

/// A dialog like the system's own, which asks whether this app may have one permission.
class QZPermissionEditorRequestPopUp : public Component {
public:
    static void Describe(Type<QZPermissionEditorRequestPopUp>& type);

    void Show(std::string permission);
    void Hide();

    void OnAllowButton();
    void OnNotAllowButton();

    // With the permission's type.
    Event<const std::string&> OnAuthorized;
    Event<const std::string&> OnDenied;

    void OnCreated() override;

private:
    Ref<UIText> txt_Permission;
    Ref<UIButton> allowButton, notAllowButton;
    std::string permission;
};

/// A page like the system's settings of this app, where the camera and the microphone are switched on and off.
class QZPermissionEditorAppSettingsPopUp : public Component {
public:
    static void Describe(Type<QZPermissionEditorAppSettingsPopUp>& type);

    /// Hides it.
    void Initialize();
    void Show();
    bool IsCameraOn() const { return isCameraOn; }
    bool IsMicrophoneOn() const { return isMicrophoneOn; }

    void OnCameraButton();
    void OnMicrophoneButton();
    void OnCloseButton();

private:
    void ShowTicks();

    Ref<Object> cameraTick, microphoneTick;
    Ref<UIButton> cameraButton, microphoneButton, closeButton;
    bool isCameraOn = false;
    bool isMicrophoneOn = false;
};

/// Permissions where the system has none to give, as on a desktop. The system's dialog and this app's settings page
/// are drawn in the window, and what each request would bring is kept in the preferences.
class QZPermissionHelperEditor : public IQZPermissionHelper {
public:
    static constexpr char QZPermissionEditorRequestPopUpName[] = "QZPermissionEditorRequestPopUp";
    static constexpr char QZPermissionEditorAppSettingsPopUpName[] = "QZPermissionEditorAppSettingsPopUp";

    QZPermissionHelperEditor();

    void ShowAppSettings() override;
    bool HasPermission(const QZPermissionData& data) override;
    void RequestPermission(const QZPermissionData& data) override;
    bool CanRequestPermission(const QZPermissionData& data) override;

    /// What a request of that type brings: the name of a QZPermissionStatus.
    static std::string StoredRequestState(std::string_view type);
    /// As the simulated settings page switches it.
    static void SetPermission(std::string_view type, bool isOn);

private:
    void Grant(const std::string& type);
    void Deny(const std::string& type);

    Ref<QZPermissionEditorRequestPopUp> editorRequestPopUp;
    Ref<QZPermissionEditorAppSettingsPopUp> editorAppSettingsPopUp;
};
