#include "services/parents_center/center/utilities/QZMyCenterUtils_PhotoSaver.h"

#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/services/Files.h"
#include "services/guard/permissions/QZPermissionData.h"
#include "services/parents_center/center/QZMyCenterConstants.h"
#include "services/parents_center/center/utilities/QZMyCenterUtils_GenericNativeCallbackHandler.h"

namespace {

using Helper = QZMyCenterUtils_PhotoSavingHelper;
using Handler = QZMyCenterUtils_GenericNativeCallbackHandler;
using Saver = QZMyCenterUtils_PhotoSaver;

constexpr ModuleLog logger = QZMyCenterLogger(Saver::CLASS_NAME);

/// As a plug-in answers: in a later frame, through the handler's object.
void Answer(const Ref<Handler>& handler, bool succeeded, std::string message) {
    Plugin::Send({handler->ObjectName(),
                  std::string(succeeded ? Handler::SuccessCallbackMethodName : Handler::FailedCallbackMethodName),
                  std::move(message)});
}

} // namespace

// The platforms

void Helper::Initialize() {
    callbackHandler = Handler::Create();
    callbackHandler->OnSuccess.Add(this, &Helper::HandleOnSuccess);
    callbackHandler->OnFailed.Add(this, &Helper::HandleOnFailed);
}

std::string Helper::FileNameForNow() {
    return Time::Local().Format("%Y%m%d%H%M%S.png");
}

void Helper::HandleOnSuccess() {
    QZMyCenterLogger(CLASS_NAME()).Info("OnSucceedSavePhoto");
    OnSavedPhotoSucceed.Raise();
}

void Helper::HandleOnFailed() {
    QZMyCenterLogger(CLASS_NAME()).Info("OnFailedSavePhoto");
    OnSavedPhotoFailed.Raise();
}

std::string QZMyCenterUtilsPhotoSavingHelperAndroid::TargetPermission() const {
    return QZPermissionType::AndroidWriteExternalStorage;
}

void QZMyCenterUtilsPhotoSavingHelperAndroid::Initialize() {
    Helper::Initialize();
    Plugin(KotlinClassNamespace)
        .Call(InitializeMethodName, {callbackHandler->ObjectName(), std::string(SavePhotoSucceededMethodName),
                                     std::string(SaveFailedMethodName)});
}

void QZMyCenterUtilsPhotoSavingHelperAndroid::SavePhotoToDevice(const std::string& photoPath) {
    Plugin(KotlinClassNamespace).Call(SaveImageMethodName, {photoPath, FileNameForNow()});
}

std::string QZMyCenterUtilsPhotoSavingHelperIOS::TargetPermission() const {
    return QZPermissionType::IOSPhotoLibrary;
}

void QZMyCenterUtilsPhotoSavingHelperIOS::SavePhotoToDevice(const std::string&) {
    Answer(callbackHandler, false, "Saving photos is not supported on iOS.");
}

void QZMyCenterUtilsPhotoSavingHelperDesktop::SavePhotoToDevice(const std::string& photoPath) {
    const std::filesystem::path target = Device::PicturesFolder() / FileNameForNow();
    const std::optional<std::string> bytes = Files::Read(photoPath);
    const bool saved = bytes && !Files::Exists(target) && Files::WriteAtomically(target, *bytes);
    Answer(callbackHandler, saved, saved ? target.string() : "The picture could not be copied to " + target.string());
}

// The saver

Saver::QZMyCenterUtils_PhotoSaver() {
    if (Device::IsIOS())
        photoSavingHelper = std::make_unique<QZMyCenterUtilsPhotoSavingHelperIOS>();
    else if (Device::IsAndroid())
        photoSavingHelper = std::make_unique<QZMyCenterUtilsPhotoSavingHelperAndroid>();
    else
        photoSavingHelper = std::make_unique<QZMyCenterUtilsPhotoSavingHelperDesktop>();
    photoSavingHelper->Initialize();
    targetPermission = photoSavingHelper->TargetPermission();
    photoSavingHelper->OnSavedPhotoSucceed.Add(this, [this] { HandleOnSaved(true); });
    photoSavingHelper->OnSavedPhotoFailed.Add(this, [this] { HandleOnSaved(false); });
    // PENDING(QZPermissionHandler): follow its OnPermissionRequestAuthorized and OnPermissionRequestDenied, and ask it
    // in place of the device below.
}

Saver::~QZMyCenterUtils_PhotoSaver() = default;

void Saver::TrySavePhoto(const std::string& path) {
    if (isSaving) return;
    photoPath = path;
    if (targetPermission.empty() || Device::HasPermission(targetPermission)) return Save();
    if (!Device::CanRequestPermission(targetPermission)) {
        logger.Info("Can NOT request permission: {}", targetPermission);
        return HandleOnPermissionRequestDenied(targetPermission);
    }
    if (Device::RequestPermission(targetPermission))
        HandleOnPermissionRequestAuthorized(targetPermission);
    else
        HandleOnPermissionRequestDenied(targetPermission);
}

void Saver::Save() {
    if (Trim(photoPath).empty()) return;
    isSaving = true;
    photoSavingHelper->SavePhotoToDevice(photoPath);
}

void Saver::HandleOnPermissionRequestAuthorized(const std::string& permissionType) {
    if (permissionType != targetPermission) return;
    OnAuthorized.Raise();
    Save();
    logger.Info("Authorized Save Photo Permission");
}

void Saver::HandleOnPermissionRequestDenied(const std::string& permissionType) {
    if (permissionType != targetPermission) return;
    isSaving = false;
    OnDenied.Raise();
    logger.Info("Denied Save Photo Permission");
}

void Saver::HandleOnSaved(bool succeeded) {
    isSaving = false;
    succeeded ? OnSavedPhotoSucceed.Raise() : OnSavedPhotoFailed.Raise();
}
