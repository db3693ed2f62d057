/*
 * Leads the user from the storage question to a present expansion file, then opens the next scene.
 * OBBDownloadManager subscribes to OnDownloadComplete before it calls Initialize, because a file
 * that is already there raises the event within that call. In the handler a grant leads to
 * BeginDownload and a refusal to Explain, whose answer leads to another request, the app settings
 * or the end of the app. OnAppPaused takes the flow up again when the user comes back.
 */
#include "shell/starter/android/GoogleOBBHandler.h"

#include "common/helpers/QZLogger.h"
#include "engine/device/Device.h"
#include "engine/objects/Scenes.h"

namespace {

constexpr std::string_view Tag = "OBB";

std::optional<std::string> MainFile() {
    return ExpansionFileDownloader::GetMainOBBPath(ExpansionFileDownloader::GetExpansionFilePath());
}

} // namespace

void GoogleOBBHandler::Describe(Type<GoogleOBBHandler>& type) {
    type.Base<Component>();
}

std::string GoogleOBBHandler::GetFilePathInOBB(std::string_view name) {
    return fmt::format("jar:file://{}!/{}", MainFile().value_or(""), name);
}

void GoogleOBBHandler::Initialize(ExpansionKeyData key) {
    QZLogger::Log(Tag, "GoogleOBBHandler is initialized");
    ExpansionFileDownloader::SetKeyData(std::move(key));
    // The answers are bound before any request or pop-up is started, so none can arrive without a
    // handler.
    androidPermissionHelper.OnAuthorized.Bind(this, &GoogleOBBHandler::HandleGranted);
    androidPermissionHelper.OnDenied.Bind(this, &GoogleOBBHandler::HandleDenied);
    popUpManager.Initialize(QZAndroidNativePopUpLocalisation::GetPopUpLocalisation());
    popUpManager.userResponseValue.Bind(this, &GoogleOBBHandler::HandleExplanationAnswered);

    if (androidPermissionHelper.HasPermission(permissionData)) {
        QZLogger::Log(
            "The permission is already granted to the app. The isExternalStorageAccessAllowed value is :- True");
        return BeginDownload();
    }
    QZLogger::Log("asking for storage access");
    // When the permission can no longer be requested, the explanation comes first, and its yes
    // leads to the app settings.
    if (androidPermissionHelper.CanRequestPermission(permissionData))
        androidPermissionHelper.RequestPermission(permissionData);
    else
        Explain();
    QZLogger::Log("External storage access is not allowed OBB Download will NOT happen.");
}

void GoogleOBBHandler::HandleGranted(const std::string& permissionType) {
    QZLogger::Log("Permission is granted for " + permissionType);
    BeginDownload();
}

void GoogleOBBHandler::HandleDenied(const std::string& permissionType) {
    QZLogger::Log("Permission denied for " + permissionType);
    Explain();
}

void GoogleOBBHandler::Explain() {
    QZLogger::Log("You need to allow storage access for playing this game");
    popUpManager.TriggerNativePopUp();
}

void GoogleOBBHandler::HandleExplanationAnswered(QZAndroidNativePopUpManager::UserResponse response) {
    QZLogger::Log("User response is " + EnumName(response));
    if (response == QZAndroidNativePopUpManager::UserResponse::NO) {
        QZLogger::Log("QUIT application is called in the Android Device");
        return Engine::RequestQuit();
    }
    Log::Info("yes clicked, calling CheckForExternalStoragePermission");
    if (androidPermissionHelper.CanRequestPermission(permissionData))
        return androidPermissionHelper.RequestPermission(permissionData);
    // Set before the settings open, so that OnAppPaused knows to check the permission on the way
    // back.
    waitingForUserToManuallyEnablePermission = true;
    androidPermissionHelper.ShowAppSettings();
}

void GoogleOBBHandler::BeginDownload() {
    QZLogger::Log(Tag, "External storage is allowed. Proceeding with download");
    // From here on, each return to the app goes to Fetch and no longer to the permission check.
    isExternalStorageAccessAllowed = true;
    ExpansionFileDownloader::Initialize();
    Fetch();
}

void GoogleOBBHandler::Fetch() {
    Log::Info("OBBDownloader.FetchOBB");
    // With the file missing, this starts the downloader and raises nothing. The file is looked for
    // again when the app resumes.
    if (!MainFile()) return ExpansionFileDownloader::FetchOBB();
    QZLogger::Log("DispatchComplete is called");
    QZLogger::Log(OnDownloadComplete.HasHandlers() ? "OnDownloadComplete is NOT null"
                                                   : "OnDownloadComplete is came out as NULL");
    OnDownloadComplete.Raise();
}

void GoogleOBBHandler::OnAppPaused(bool paused) {
    if (paused) return;
    if (isExternalStorageAccessAllowed) return Fetch();
    // The flag is cleared as it is read, so one trip to the settings gets one check. A resume
    // without such a trip, such as the one after a system dialog, does nothing here.
    if (!std::exchange(waitingForUserToManuallyEnablePermission, false)) return;
    androidPermissionHelper.HasPermission(permissionData) ? BeginDownload() : Explain();
}

void OBBDownloadManager::Describe(Type<OBBDownloadManager>& type) {
    type.Base<Component>().Required("googleOBBDownloadHandler", &OBBDownloadManager::googleOBBDownloadHandler);
}

void OBBDownloadManager::OnFirstFrame() {
    if (!Device::IsAndroid()) return Finish();
    QZLogger::Log(Tag, "OBBDownloader scene is fired up.");
    googleOBBDownloadHandler->OnDownloadComplete.Add(this, &OBBDownloadManager::Finish);
    const ExpansionKeyData key = ExpansionKeyData::Load();
    QZLogger::Log(Tag, fmt::format("ExpansionKeyData is for {} version {}", key.packageName, key.bundleVersionNumber));
    googleOBBDownloadHandler->Initialize(key);
}

void OBBDownloadManager::Finish() {
    // A later resume can run Fetch again and raise the event once more; without this the next
    // scene could be loaded twice.
    googleOBBDownloadHandler->OnDownloadComplete.RemoveAll(this);
    // The next scene is found by its place in the build list: from index 1 this loads index 2.
    // Reordering the list changes where the flow goes.
    Scenes::Load(Scenes::Active()->BuildIndex() + 1);
}
