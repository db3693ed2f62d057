#pragma once

#include "engine/data/Enum.h"

/// The stores and partner channels that a build can be made for.
NAMED_ENUM(QZPlatform, Amazon, B2BWebsite, BaiduSEM, BuBuGao, Google, Huawei, HuaweiKe, IOS, Jingdongfang, Lenovo, Oppo,
           SamsungKids, TencentAndroid, TencentIOS, Unknown, Vivo, Xiaomi);

/// Whose build this is. A name that is no platform gives none, which is neither Android nor B2B.
namespace QZBaseRuntimePlatformHelper {

// These boot the framework.
std::string GetTargetPlatformString();
std::optional<QZPlatform> GetTargetPlatform();
bool IsCurrentPlatformAndroid();
bool IsCurrentPlatformB2B();

/// As packaged, without the framework.
std::optional<QZPlatform> CurrentPlatform();
bool IsAndroidPlatform(std::optional<QZPlatform> platform);
bool IsB2BPlatform(std::optional<QZPlatform> platform);

} // namespace QZBaseRuntimePlatformHelper
