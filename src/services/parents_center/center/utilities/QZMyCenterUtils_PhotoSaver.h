#pragma once

#include "engine/Prelude.h"
#include "services/guard/permissions/QZPermissionHandler.h"

class QZMyCenterUtils_GenericNativeCallbackHandler;

/// A platform's way of putting a picture among the user's photos.
class QZMyCenterUtils_PhotoSavingHelper : public Tracked {
public:
    static constexpr std::string_view SavePhotoSucceededMethodName = "HandleOnSuccess";
    static constexpr std::string_view SaveFailedMethodName = "HandleOnFailed";

    virtual std::string_view CLASS_NAME() const = 0;
    /// The permission that it needs, and how to ask for it; none where it needs none.
    const std::optional<QZPermissionData>& TargetPermissionData() const { return targetPermissionData; }
    const std::optional<QZPermissionRequestData>& TargetPermissionRequestData() const {
        return targetPermissionRequestData;
    }
    /// Makes the object to which the answers come.
    virtual void Initialize();
    /// Answers in a later frame.
    virtual void SavePhotoToDevice(const std::string& photoPath) = 0;
    /// "yyyyMMddHHmmss.png", by the local clock.
    static std::string FileNameForNow();

    Event<> OnSavedPhotoSucceed;
    Event<> OnSavedPhotoFailed;

protected:
    Ref<QZMyCenterUtils_GenericNativeCallbackHandler> callbackHandler;
    std::optional<QZPermissionData> targetPermissionData;
    std::optional<QZPermissionRequestData> targetPermissionRequestData;

private:
    void HandleOnSuccess();
    void HandleOnFailed();
};

class QZMyCenterUtilsPhotoSavingHelperAndroid : public QZMyCenterUtils_PhotoSavingHelper {
public:
    static constexpr std::string_view KotlinClassNamespace =
        "com.kestova.qzmycenter.utilities.photosaving.QZMyCenterUtils_PhotoSavingHelperAndroid";
    static constexpr std::string_view InitializeMethodName = "Initialize";
    static constexpr std::string_view SaveImageMethodName = "SaveImage";

    QZMyCenterUtilsPhotoSavingHelperAndroid();

    std::string_view CLASS_NAME() const override { return "QZMyCenterUtilsPhotoSavingHelperAndroid"; }
    void Initialize() override;
    void SavePhotoToDevice(const std::string& photoPath) override;
};

/// iOS has no way in yet, so each save fails.
class QZMyCenterUtilsPhotoSavingHelperIOS : public QZMyCenterUtils_PhotoSavingHelper {
public:
    QZMyCenterUtilsPhotoSavingHelperIOS();

    std::string_view CLASS_NAME() const override { return "QZMyCenterUtilsPhotoSavingHelperIOS"; }
    void SavePhotoToDevice(const std::string& photoPath) override;
};

/// Copies the picture into the user's pictures folder, under a name of its own.
class QZMyCenterUtilsPhotoSavingHelperDesktop : public QZMyCenterUtils_PhotoSavingHelper {
public:
    std::string_view CLASS_NAME() const override { return "QZMyCenterUtilsPhotoSavingHelperDesktop"; }
    void SavePhotoToDevice(const std::string& photoPath) override;
};

/// Saves a picture among the device's photos, once the permissions module has the permission for it. Each save ends
/// in one of the events.
class QZMyCenterUtils_PhotoSaver : public Tracked {
public:
    static constexpr std::string_view CLASS_NAME = "QZMyCenterUtils_PhotoSaver";

    QZMyCenterUtils_PhotoSaver();
    ~QZMyCenterUtils_PhotoSaver() override;

    /// Ignored while a save runs.
    void TrySavePhoto(const std::string& photoPath);
    bool IsSaving() const { return isSaving; }

    Event<> OnAuthorized;
    Event<> OnDenied;
    Event<> OnSavedPhotoSucceed;
    Event<> OnSavedPhotoFailed;

private:
    /// The module is made after the saver may be, so it is looked for again at each save.
    Ref<QZPermissionHandler> FollowPermissionHandler();
    void Save();
    void HandleOnPermissionRequestAuthorized(const std::string& permissionType);
    void HandleOnPermissionRequestDenied(const std::string& permissionType);
    void HandleOnSaved(bool succeeded);

    std::unique_ptr<QZMyCenterUtils_PhotoSavingHelper> photoSavingHelper;
    std::optional<QZPermissionData> targetPermissionData;
    std::optional<QZPermissionRequestData> targetPermissionRequestData;
    std::string photoPath;
    bool isSaving = false;
};
