/*
 * Answers which platform a build is for by parsing its name from the runtime core data, and sorts
 * platforms by two fixed lists. The name comes either from the running framework or straight from
 * QZBaseData.
 */
#include "shell/framework/QZBaseRuntimePlatformHelper.h"

#include "shell/framework/QZBase.h"

namespace QZBaseRuntimePlatformHelper {

namespace {

using enum QZPlatform;

// Of the enum's values only IOS, TencentIOS and Unknown are left out. A new Android store counts
// as one only once it is added here. Each B2B platform below is in this list too.
constexpr std::array AndroidPlatforms{Amazon, BaiduSEM,   Google, Huawei,  HuaweiKe, SamsungKids, TencentAndroid,
                                      Oppo,   B2BWebsite, Xiaomi, BuBuGao, Vivo,     Lenovo,      Jingdongfang};
constexpr std::array B2BPlatforms{BaiduSEM, HuaweiKe, B2BWebsite, BuBuGao, Vivo};

} // namespace

std::string GetTargetPlatformString() {
    return QZBase::Instance()->RuntimeCoreData().buildInformationData.platform;
}

std::optional<QZPlatform> GetTargetPlatform() {
    return ParseEnum<QZPlatform>(GetTargetPlatformString());
}

std::optional<QZPlatform> CurrentPlatform() {
    return ParseEnum<QZPlatform>(QZBaseData::GetRuntimeCoreData().buildInformationData.platform);
}

bool IsAndroidPlatform(std::optional<QZPlatform> platform) {
    return Contains(AndroidPlatforms, platform);
}

bool IsB2BPlatform(std::optional<QZPlatform> platform) {
    return Contains(B2BPlatforms, platform);
}

bool IsCurrentPlatformAndroid() {
    return IsAndroidPlatform(GetTargetPlatform());
}

bool IsCurrentPlatformB2B() {
    return IsB2BPlatform(GetTargetPlatform());
}

} // namespace QZBaseRuntimePlatformHelper
