#include "services/parents_center/center/utilities/QZMyCenterUtils_PhotoSaver.h"

#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/services/Files.h"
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

QZMyCenterUtilsPhotoSavingHelperAndroid::QZMyCenterUtilsPhotoSavingHelperAndroid() {
    targetPermissionData = QZPermissionWriteExternalStorageDataAndroid();
    targetPermissionRequestData = QZPermissionRequestWriteExternalStorageDataAndroid();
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

QZMyCenterUtilsPhotoSavingHelperIOS::QZMyCenterUtilsPhotoSavingHelperIOS() {
    targetPermissionData = QZPermissionPhotoLibraryDataIOS(QZPermissionPhotoLibraryAccessLevel::AddOnly);
    targetPermissionRequestData = QZPermissionRequestPhotoLibraryDataIOS();
}

void QZMyCenterUtilsPhotoSavingHelperIOS::SavePhotoToDevice(const std::string&) {
    Answer(callbackHandler, false, "Saving photos is not supported on iOS.");
}

void QZMyCenterUtilsPhotoSavingHelperDesktop::SavePhotoToDevice(const std::string& photoPath) {
    constexpr int MostSavesInOneSecond = 100;
    const std::filesystem::path folder = Device::PicturesFolder();
    const std::string name = FileNameForNow();
    std::filesystem::path target = folder / name;
    // Two saves within a second would have one name; the second one is numbered.
    const std::string stem = target.stem().string();
    for (int number = 2; Files::Exists(target) && number <= MostSavesInOneSecond; ++number)
        target = folder / fmt::format("{}-{}.png", stem, number);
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
    targetPermissionData = photoSavingHelper->TargetPermissionData();
    targetPermissionRequestData = photoSavingHelper->TargetPermissionRequestData();
    photoSavingHelper->OnSavedPhotoSucceed.Add(this, [this] { HandleOnSaved(true); });
    photoSavingHelper->OnSavedPhotoFailed.Add(this, [this] { HandleOnSaved(false); });
    FollowPermissionHandler();
}

Saver::~QZMyCenterUtils_PhotoSaver() = default;

Ref<QZPermissionHandler> Saver::FollowPermissionHandler() {
    const Ref<QZPermissionHandler> handler = QZPermissionHandler::Instance();
    if (!handler) return {};
    handler->OnPermissionRequestAuthorized.Bind(this, &Saver::HandleOnPermissionRequestAuthorized);
    handler->OnPermissionRequestDenied.Bind(this, &Saver::HandleOnPermissionRequestDenied);
    return handler;
}

void Saver::TrySavePhoto(const std::string& path) {
    if (isSaving) return;
    photoPath = path;
    if (!targetPermissionData || !targetPermissionRequestData) return Save();
    const std::string& type = targetPermissionData->permissionType;
    // Without the permissions module, as in a build that leaves it out, the device itself is asked.
    const Ref<QZPermissionHandler> handler = FollowPermissionHandler();
    if (handler ? handler->HasPermission(*targetPermissionData) : Device::HasPermission(type)) return Save();
    if (!(handler ? handler->CanRequestPermission(*targetPermissionData) : Device::CanRequestPermission(type))) {
        logger.Info("Can NOT request permission: {}", type);
        return HandleOnPermissionRequestDenied(type);
    }
    if (handler) return handler->RequestPermission(*targetPermissionRequestData);
    if (Device::RequestPermission(type))
        HandleOnPermissionRequestAuthorized(type);
    else
        HandleOnPermissionRequestDenied(type);
}

void Saver::Save() {
    if (Trim(photoPath).empty()) return;
    isSaving = true;
    photoSavingHelper->SavePhotoToDevice(photoPath);
}

void Saver::HandleOnPermissionRequestAuthorized(const std::string& permissionType) {
    if (!targetPermissionData || permissionType != targetPermissionData->permissionType) return;
    OnAuthorized.Raise();
    Save();
    logger.Info("Authorized Save Photo Permission");
}

void Saver::HandleOnPermissionRequestDenied(const std::string& permissionType) {
    if (!targetPermissionData || permissionType != targetPermissionData->permissionType) return;
    isSaving = false;
    OnDenied.Raise();
    logger.Info("Denied Save Photo Permission");
}

void Saver::HandleOnSaved(bool succeeded) {
    isSaving = false;
    succeeded ? OnSavedPhotoSucceed.Raise() : OnSavedPhotoFailed.Raise();
}
