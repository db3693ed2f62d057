/*
 * Simulates a system's permission handling with two windows and the preferences. For each type one
 * entry exists only while the permission is held, and another stores what a request will bring. An
 * undecided request opens the dialog, whose buttons lead to Grant or Deny; a decided one repeats
 * its stored answer at once. The settings page changes the same entries through SetPermission, so
 * the next request or check sees the change.
 */
#include "services/guard/permissions/QZPermissionHelperEditor.h"

#include "engine/services/Preferences.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIGraphics.h"
#include "shell/framework/modules/QZBaseModuleKeys.h"
#include "shell/localisation/QZBaseLanguageTextSnippet.h"

namespace {

using namespace QZPermissionEditorConstStrings;

// For "CAMERA" this gives "HasPermissionCAMERA". The presence of the entry is what counts; its
// value is not read here.
std::string HasKey(std::string_view type) {
    return HasPermissionKeyPrefix + std::string(type);
}

std::string RequestKey(std::string_view type) {
    return RequestPermissionKeyPrefix + std::string(type);
}

} // namespace

/// The permissions' own texts in the layouts.
class QZPermissionsTextSnippet : public QZBaseLanguageTextSnippet {
public:
    static void Describe(Type<QZPermissionsTextSnippet>& type) { type.Base<QZBaseLanguageTextSnippet>(); }
    std::string GetModuleKey() const override { return QZBaseModuleKeys::QZPermissions; }
};

void QZPermissionEditorRequestPopUp::Describe(Type<QZPermissionEditorRequestPopUp>& type) {
    type.Base<Component>()
        .Required("txt_Permission", &QZPermissionEditorRequestPopUp::txt_Permission)
        .Required("allowButton", &QZPermissionEditorRequestPopUp::allowButton)
        .Required("notAllowButton", &QZPermissionEditorRequestPopUp::notAllowButton);
}

// The buttons are connected here, while the helper listens to the dialog's own events, which add
// the permission's type to the bare click.
void QZPermissionEditorRequestPopUp::OnCreated() {
    allowButton->OnClick.Add(this, &QZPermissionEditorRequestPopUp::OnAllowButton);
    notAllowButton->OnClick.Add(this, &QZPermissionEditorRequestPopUp::OnNotAllowButton);
}

// The type is kept because the buttons' handlers need it to say which permission was answered.
void QZPermissionEditorRequestPopUp::Show(std::string type) {
    permission = std::move(type);
    txt_Permission->SetText(permission);
    Self()->SetActive(true);
}

void QZPermissionEditorRequestPopUp::Hide() {
    Self()->SetActive(false);
}

// Hiding comes first, so a listener that requests another permission from within the event can
// show the dialog again without it being closed afterwards.
void QZPermissionEditorRequestPopUp::OnAllowButton() {
    Hide();
    OnAuthorized.Raise(permission);
}

void QZPermissionEditorRequestPopUp::OnNotAllowButton() {
    Hide();
    OnDenied.Raise(permission);
}

void QZPermissionEditorAppSettingsPopUp::Describe(Type<QZPermissionEditorAppSettingsPopUp>& type) {
    type.Base<Component>()
        .Required("cameraTick", &QZPermissionEditorAppSettingsPopUp::cameraTick)
        .Required("microphoneTick", &QZPermissionEditorAppSettingsPopUp::microphoneTick)
        .Required("cameraButton", &QZPermissionEditorAppSettingsPopUp::cameraButton)
        .Required("microphoneButton", &QZPermissionEditorAppSettingsPopUp::microphoneButton)
        .Required("closeButton", &QZPermissionEditorAppSettingsPopUp::closeButton);
}

// The helper's constructor calls this right after creating the page, so the page stays out of
// sight until ShowAppSettings.
void QZPermissionEditorAppSettingsPopUp::Initialize() {
    cameraButton->OnClick.Add(this, &QZPermissionEditorAppSettingsPopUp::OnCameraButton);
    microphoneButton->OnClick.Add(this, &QZPermissionEditorAppSettingsPopUp::OnMicrophoneButton);
    closeButton->OnClick.Add(this, &QZPermissionEditorAppSettingsPopUp::OnCloseButton);
    Self()->SetActive(false);
}

// The switches are read afresh each time, because a request answered in the dialog may have
// changed the preferences since the page was last open.
void QZPermissionEditorAppSettingsPopUp::Show() {
    isCameraOn = Preferences::Has(HasKey(QZPermissionType::Camera));
    isMicrophoneOn = Preferences::Has(HasKey(QZPermissionType::Microphone));
    ShowTicks();
    Self()->SetActive(true);
}

void QZPermissionEditorAppSettingsPopUp::ShowTicks() {
    cameraTick->SetActive(isCameraOn);
    microphoneTick->SetActive(isMicrophoneOn);
}

// The change is stored at once, so closing the page has nothing left to save. No authorised or
// denied event is raised for it.
void QZPermissionEditorAppSettingsPopUp::OnCameraButton() {
    isCameraOn = !isCameraOn;
    QZPermissionHelperEditor::SetPermission(QZPermissionType::Camera, isCameraOn);
    ShowTicks();
}

void QZPermissionEditorAppSettingsPopUp::OnMicrophoneButton() {
    isMicrophoneOn = !isMicrophoneOn;
    QZPermissionHelperEditor::SetPermission(QZPermissionType::Microphone, isMicrophoneOn);
    ShowTicks();
}

void QZPermissionEditorAppSettingsPopUp::OnCloseButton() {
    Self()->SetActive(false);
}

// Only missing request entries are seeded, so answers from an earlier run are kept. Both windows
// are created once and kept across scenes, since the helper goes on using its references to them
// after a scene change.
QZPermissionHelperEditor::QZPermissionHelperEditor() {
    for (const char* type : {QZPermissionType::Camera, QZPermissionType::Microphone})
        if (!Preferences::Has(RequestKey(type))) Preferences::SetText(RequestKey(type), "NotDetermined");
    const Ref<Object> dialog = Template::Get(QZPermissionEditorRequestPopUpName).Instantiate();
    dialog->KeepAcrossScenes();
    editorRequestPopUp = dialog->Get<QZPermissionEditorRequestPopUp>();
    editorRequestPopUp->OnAuthorized.Add(this, &QZPermissionHelperEditor::Grant);
    editorRequestPopUp->OnDenied.Add(this, &QZPermissionHelperEditor::Deny);
    // The dialog is hidden until RequestPermission has a type to show in it.
    editorRequestPopUp->Hide();

    const Ref<Object> page = Template::Get(QZPermissionEditorAppSettingsPopUpName).Instantiate();
    page->KeepAcrossScenes();
    editorAppSettingsPopUp = page->Get<QZPermissionEditorAppSettingsPopUp>();
    editorAppSettingsPopUp->Initialize();
}

std::string QZPermissionHelperEditor::StoredRequestState(std::string_view type) {
    // The default covers types that the constructor does not seed, such as "PhotoLibrary": their
    // first request opens the dialog too.
    return Preferences::GetText(RequestKey(type), "NotDetermined");
}

// Both entries must change together. Switching "CAMERA" off deletes "HasPermissionCAMERA" and sets
// "RequestPermissionCAMERA" to "Denied", so HasPermission turns false and the next request is
// denied without a dialog.
void QZPermissionHelperEditor::SetPermission(std::string_view type, bool isOn) {
    if (isOn)
        Preferences::SetText(HasKey(type), "true");
    else
        Preferences::Delete(HasKey(type));
    Preferences::SetText(RequestKey(type), isOn ? "Authorized" : "Denied");
}

void QZPermissionHelperEditor::ShowAppSettings() {
    if (editorAppSettingsPopUp) editorAppSettingsPopUp->Show();
}

bool QZPermissionHelperEditor::HasPermission(const QZPermissionData& data) {
    return Preferences::Has(HasKey(data.permissionType));
}

bool QZPermissionHelperEditor::CanRequestPermission(const QZPermissionData& data) {
    // Once either answer is stored this is false, although RequestPermission still replies by
    // repeating that answer.
    return StoredRequestState(data.permissionType) == "NotDetermined";
}

// A stored answer raises its event before this returns, so callers must be listening beforehand.
// With "NotDetermined" the event waits for a button in the dialog.
void QZPermissionHelperEditor::RequestPermission(const QZPermissionData& data) {
    const std::string type = data.permissionType;
    const std::string state = StoredRequestState(type);
    if (state == "Authorized") return Grant(type);
    if (state == "Denied") return Deny(type);
    if (state == "NotDetermined" && editorRequestPopUp) editorRequestPopUp->Show(type);
}

// Serves both the dialog's allow button and a repeated request. The entries are written only if
// the permission is not held yet, but the event is raised each time, so every granted request gets
// its answer.
void QZPermissionHelperEditor::Grant(const std::string& type) {
    if (!Preferences::Has(HasKey(type))) {
        Preferences::SetText(HasKey(type), "true");
        Preferences::SetText(RequestKey(type), "Authorized");
    }
    OnAuthorized.Raise(type);
}

void QZPermissionHelperEditor::Deny(const std::string& type) {
    // Stored before the event is raised, so a listener that asks CanRequestPermission already gets
    // false.
    Preferences::SetText(RequestKey(type), "Denied");
    OnDenied.Raise(type);
}
