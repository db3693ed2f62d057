/*
 * Holds small helpers that do not depend on each other: type lookup, digests, tablet detection and
 * text to bool. Tablet detection has the most steps. It goes from the device model on iOS to a
 * screen diagonal on Android, and asks the platform for exact densities only when the diagonal is
 * near the limit.
 */
#include "common/helpers/QZBaseHelpers.h"

#include "common/helpers/QZLogger.h"
#include "engine/device/Device.h"
#include "engine/device/Plugin.h"
#include "engine/drawing/Screen.h"
#include "engine/services/Digest.h"

std::vector<const TypeInfo*> QZBaseReflectionHelper::GetInterfaceImplementers(const TypeInfo& type) {
    auto family = type.Family();
    // The interface itself is dropped along with types that cannot be created, because
    // CreateInstance calls Create on everything left in this list.
    std::erase_if(family, [&](const TypeInfo* member) { return member == &type || !member->CanCreate(); });
    return family;
}

std::string QZBaseCryptoHelper::MD5Hash(std::string_view text) {
    return Digest::Md5(text);
}

std::string QZBaseCryptoHelper::HMACSHA1Text(std::string_view text, std::string_view key) {
    return Digest::HmacSha1(text, key);
}

bool QZBaseDeviceInformationHelper::IsTablet() {
    if (Device::IsIOS()) return ContainsText(Device::Profile().model, "iPad");
    return Device::IsAndroid() && IsAndroidTablet();
}

bool QZBaseDeviceInformationHelper::IsAndroidTablet() {
    // Between these diagonals the rounded density that the system reports is too rough to tell.
    constexpr float SurelyPhoneInches = 6, LargestPhoneInches = 6.5f;
    const float dpi = Device::Profile().dpi;
    // Without a usable density there is no diagonal to compute, so the device counts as a tablet.
    if (dpi <= 0) return true;
    const float inches = glm::length(Screen::Size()) / dpi;
    if (inches < SurelyPhoneInches) return false;
    // For example, 1080 by 2400 pixels at 420 dpi give about 6.27 inches, which leaves the answer
    // to the per-axis densities. Above 6.5 inches the platform is not asked.
    return inches > LargestPhoneInches || glm::length(Screen::Size() / GetAndroidDeviceDPI()) > LargestPhoneInches;
}

Vec2 QZBaseDeviceInformationHelper::GetAndroidDeviceDPI() {
    const auto read = [](std::string_view field) {
        const PluginResult result = Plugin("android.util.DisplayMetrics").Call(field);
        // Text that is no number falls back to the rounded density of the profile.
        return float(ParseNumber(result.TextOr()).value_or(Device::Profile().dpi));
    };
    const Vec2 dpi{read("xdpi"), read("ydpi")};
    QZLogger::Log("QZBaseDeviceInformationHelper", fmt::format("Android xdpi:{} ydpi:{}", dpi.x, dpi.y));
    return dpi;
}

bool QZBaseBoolConverter::ToBoolean(std::string_view text) {
    const std::string lower = ToLower(text);
    if (lower == "true" || lower == "t" || lower == "1") return true;
    if (lower == "false" || lower == "f" || lower == "0" || lower.empty()) return false;
    Fail("You can't cast a weird value to a bool!");
}
