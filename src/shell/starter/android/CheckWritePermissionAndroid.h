#pragma once

#include "engine/Prelude.h"
#include "services/guard/permissions/QZPermissionHelperAndroid.h"

class AndroidPermissionLocalizedText;

/// Explains why the game wants the storage, asks for it, and goes on to the global start whatever the answer.
class CheckWritePermissionAndroid : public Component {
public:
    static constexpr std::string_view SceneName = "AndroidPermission";
    static constexpr std::string_view AskPermissionOnceKey = "AkdPermissionOnce";

    static void Describe(Type<CheckWritePermissionAndroid>& type);

    void OnFirstFrame() override;

private:
    bool ShouldAsk();
    void Ask();

    Ref<AndroidPermissionLocalizedText> androidPermissionLocalizedText;
    QZPermissionWriteExternalStorageDataAndroid permissionData;
    QZPermissionHelperAndroid androidPermissionHelper;
};
