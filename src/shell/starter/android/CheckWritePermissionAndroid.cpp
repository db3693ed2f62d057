/*
 * Decides on the first frame whether the write permission has to be asked for. If not, it goes
 * straight to the global start scene. Otherwise it shows a localised message, whose confirmation
 * sends the request, notes that it was made and loads that same scene.
 */
#include "shell/starter/android/CheckWritePermissionAndroid.h"

#include "core/scenes/ui/AndroidPermissionLocalizedText.h"
#include "engine/device/Device.h"
#include "engine/objects/Scenes.h"
#include "engine/services/Preferences.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/localisation/QZBaseLanguageManager.h"
#include "shell/starter/OddmereGlobalStart.h"
#include "shell/ui/popups/QZNativePopup.h"

namespace {
constexpr std::string_view AppNameSymbol = "[App Name]";
}

void CheckWritePermissionAndroid::Describe(Type<CheckWritePermissionAndroid>& type) {
    type.Base<Component>().Required("androidPermissionLocalizedText",
                                    &CheckWritePermissionAndroid::androidPermissionLocalizedText);
}

bool CheckWritePermissionAndroid::ShouldAsk() {
    if (!Device::IsAndroid() || androidPermissionHelper.HasPermission(permissionData)) return false;
    // With the stored value still 0 the question is put even if the helper cannot request. Once it
    // is 1, CanRequestPermission decides: 1 and false means the scene is skipped.
    return Preferences::GetInt(AskPermissionOnceKey) == 0 ||
           androidPermissionHelper.CanRequestPermission(permissionData);
}

void CheckWritePermissionAndroid::OnFirstFrame() {
    if (!ShouldAsk()) {
        Scenes::Load(OddmereGlobalStart::SceneName);
        return;
    }
    const QZBaseLanguage language = QZBaseLanguageManager::Instance().Language();
    const AndroidPermissionText texts = androidPermissionLocalizedText->GetPermissionText(language);
    // The symbol is replaced after the two texts are joined, so it may stand in either of them.
    const std::string message =
        ReplaceAll(texts.Content + "\n" + texts.Instruction, AppNameSymbol, OddmereGameName::GetTitleText(language));
    QZNativePopup::DisplayMessage(texts.Title, message, texts.Confirm, {this, &CheckWritePermissionAndroid::Ask});
}

void CheckWritePermissionAndroid::Ask() {
    androidPermissionHelper.RequestPermission(permissionData);
    Preferences::SetInt(AskPermissionOnceKey, 1);
    Preferences::Save();
    Scenes::Load(OddmereGlobalStart::SceneName);
}
