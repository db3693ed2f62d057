/*
 * Picks the scene a run begins in, and boots the global game manager once the start component is
 * created.
 */
#include "shell/starter/OddmereGlobalStart.h"

#include "core/scenes/LinkerGameGlobalManager.h"
#include "engine/device/Device.h"
#include "shell/starter/android/CheckWritePermissionAndroid.h"
#include "shell/starter/android/GoogleOBBHandler.h"

void OddmereGlobalStart::Describe(Type<OddmereGlobalStart>& type) {
    type.Base<Component>();
}

std::string_view OddmereGlobalStart::FirstSceneName() {
    if (!Device::IsAndroid()) return SceneName;
    // A build with an empty store key has no expansion file to fetch, so only the write permission
    // is asked for.
    return ExpansionKeyData::Load().storeKey.empty() ? CheckWritePermissionAndroid::SceneName
                                                     : OBBDownloadManager::SceneName;
}

void OddmereGlobalStart::OnCreated() {
    LinkerGameGlobalManager::Instance()->Initialize();
}
