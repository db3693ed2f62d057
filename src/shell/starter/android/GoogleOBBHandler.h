#pragma once

#include "services/guard/permissions/QZPermissionHelperAndroid.h"
#include "shell/starter/android/ExpansionFileDownloader.h"
#include "shell/starter/android/QZAndroidNativePopUp.h"

/// Gets access to the storage and sees to it that the expansion file is there. The game cannot run without the file,
/// so a user who declines ends the app.
class GoogleOBBHandler : public Component {
public:
    static void Describe(Type<GoogleOBBHandler>& type);
    /// The address of an entry inside the expansion file.
    static std::string GetFilePathInOBB(std::string_view name);

    void Initialize(ExpansionKeyData key);
    bool IsExternalStorageAllowed() const { return isExternalStorageAccessAllowed; }

    /// The file is there.
    Event<> OnDownloadComplete;

    void OnAppPaused(bool paused) override;

private:
    void HandleGranted(const std::string& permissionType);
    void HandleDenied(const std::string& permissionType);
    void Explain();
    void HandleExplanationAnswered(QZAndroidNativePopUpManager::UserResponse response);
    void BeginDownload();
    void Fetch();

    QZPermissionWriteExternalStorageDataAndroid permissionData;
    QZPermissionHelperAndroid androidPermissionHelper;
    QZAndroidNativePopUpManager popUpManager;
    bool isExternalStorageAccessAllowed = false;
    bool waitingForUserToManuallyEnablePermission = false;
};

/// Runs the expansion-file scene, and opens the next one when the file is there.
class OBBDownloadManager : public Component {
public:
    static constexpr std::string_view SceneName = "OBBloader";

    static void Describe(Type<OBBDownloadManager>& type);

    void OnFirstFrame() override;

private:
    void Finish();

    Ref<GoogleOBBHandler> googleOBBDownloadHandler;
};
