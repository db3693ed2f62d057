#pragma once

#include "engine/data/Enum.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

template <class T> class Type;

NAMED_ENUM(DevicePlatform, Linux, Android, IOS);
NAMED_ENUM(Reachability, None, Cellular, Wifi);
NAMED_ENUM(CellularData, Unknown, Restricted, Unrestricted);
NAMED_ENUM(ScreenOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation);

/// One of the four ways in which a screen can stand.
inline bool IsFixed(ScreenOrientation orientation) {
    return orientation != ScreenOrientation::Unknown && orientation != ScreenOrientation::AutoRotation;
}

/// Where a permission stands, and what the user will say when asked for it.
NAMED_ENUM(PermissionState, Granted, WillGrant, WillDeny, DeniedForGood);

/// The pixels along each edge of the screen that a notch or a system bar covers.
struct SafeAreaInsets {
    static void Describe(Type<SafeAreaInsets>& type);

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A text that a plug-in sends to a method of a named object.
struct PluginMessage {
    static void Describe(Type<PluginMessage>& type);

    std::string object{};
    std::string method{};
    std::string text{};
};

/// How a plug-in answers one of its methods.
struct PluginAnswer {
    static void Describe(Type<PluginAnswer>& type);

    std::string plugin{};
    std::string method{};
    /// Applies only to calls whose arguments begin with these.
    std::vector<std::string> when{};

    /// What the call returns.
    std::optional<std::string> result{};
    /// What the caller's callback receives in a later frame.
    std::optional<std::string> reply{};
    /// Sent in a later frame.
    std::vector<PluginMessage> messages{};
    /// The call throws with this text.
    std::optional<std::string> failure{};
};

/// The phone, tablet or desktop that the game believes it runs on. See assets/config/devices.
struct DeviceProfile {
    static void Describe(Type<DeviceProfile>& type);

    DevicePlatform platform = DevicePlatform::Linux;
    /// Whose build this is: "Google", "Amazon", "Huawei", "Oppo", "Xiaomi", "IOS"... Empty: as packaged.
    std::string store;
    std::string osVersion;
    /// Android's API level.
    int apiLevel = 0;
    std::string model = "Desktop";
    std::string identifier = "desktop";
    int processorCount = 4;
    int processorMegahertz = 2000;
    /// The graphics shader model, times ten.
    int shaderLevel = 50;

    /// Language, then script and region where there are any: "en_US", "zh_Hant_HK", "de".
    std::string locale = "en_US";
    /// Two capitals; the locale's region unless the file says otherwise.
    std::string country = "US";

    /// 0: what the window reports.
    float dpi = 0;
    SafeAreaInsets safeArea;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;

    Reachability reachability = Reachability::Wifi;
    CellularData cellularData = CellularData::Unknown;

    /// Package ids. Nothing: the four apps of the family, which are this one program, and no other.
    std::optional<std::vector<std::string>> installedApps;
    /// By the platform's short name ("CAMERA", "PhotoLibrary"). One that is not listed is `WillGrant`.
    std::map<std::string, PermissionState> permissions;
    /// The first answer that fits a call is used.
    std::vector<PluginAnswer> plugins;

    /// This computer, in the user's language.
    static DeviceProfile Desktop();
    /// Throws an error that names the file and the line.
    static DeviceProfile Load(const std::filesystem::path& file);

    /// Takes "pt-BR" and "de_DE.UTF-8@euro" too, and sets the country when the locale has a region.
    /// False, with no change, for a text that names no language, such as "C".
    bool SetLocale(std::string_view text);
    /// The locale's first part: "en", "zh".
    std::string Language() const;
};
