/*
 * Describes this app to the remote configuration when the object is made, then answers each
 * question by looking up its key. The switches and the pop-out count carry a local default, while
 * the four texts about the assigned set pass none.
 */
#include "shell/game/services/OddmereRemoteConfig.h"

#include "engine/services/RemoteConfig.h"
#include "shell/framework/QZBase.h"
#include "shell/framework/QZBaseRuntimePlatformHelper.h"
#include "shell/game/services/OddmereGameSettings.h"

OddmereRemoteConfig& OddmereRemoteConfig::Instance() {
    return RunValue<OddmereRemoteConfig>();
}

OddmereRemoteConfig::OddmereRemoteConfig() {
    // These attributes are taken once, at construction. The test mode starts as false, so
    // OddmereGameSettings::Setup has to run before the first use of this class for the right value
    // to be sent.
    RemoteConfig::Fetch({{"BundleVersion", QZBase::Instance()->RuntimeCoreData().buildInformationData.bundleVersion},
                         {"IsAndroid", QZBaseRuntimePlatformHelper::IsCurrentPlatformAndroid() ? "true" : "false"},
                         {"IsTestMode", OddmereGameSettings::IsTestMode() ? "true" : "false"}});
}

bool OddmereRemoteConfig::IsLinkToStoreEnabled() const {
    // Store links are off by default, unlike the pop-out switches below, which default to on.
    return RemoteConfig::GetBool("IsStoreLinkEnabled", false);
}

bool OddmereRemoteConfig::ShouldShowLinkToVastholmPopOut() const {
    return RemoteConfig::GetBool("HasLinkToVastholmPopOut", true);
}

int OddmereRemoteConfig::GetExpectedPopOutShowTimes() const {
    return RemoteConfig::GetInt("LinkToVastholmPopOutTimes", 5);
}

bool OddmereRemoteConfig::ShouldFirstSessionShowPopOut() const {
    return RemoteConfig::GetBool("ShouldFirstSessionPlayShowLinkToVastholmPopOut", true);
}

std::string OddmereRemoteConfig::Env() const {
    return RemoteConfig::GetText("_Env");
}

std::string OddmereRemoteConfig::Rule() const {
    return RemoteConfig::GetText("_Rule");
}

std::string OddmereRemoteConfig::Variant() const {
    return RemoteConfig::GetText("_Variant");
}

std::string OddmereRemoteConfig::AssignmentID() const {
    return RemoteConfig::GetText("_AssignmentID");
}
