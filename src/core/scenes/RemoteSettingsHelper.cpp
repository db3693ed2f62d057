/*
 * Reads settings from RemoteConfig and turns missing or empty answers into empty optionals or, for
 * the version numbers, -1. The store link and the live version go through Request, which builds a
 * key from topic, store and game; the season and holiday settings use plain keys. The store link
 * is also kept in the player prefs, so that a later empty answer can be bridged.
 */
#include "core/scenes/RemoteSettingsHelper.h"

#include "engine/services/RemoteConfig.h"
#include "shell/game/family/OddmereGameName.h"
#include "shell/game/services/OddmerePlayerPrefsHelper.h"

namespace {

constexpr std::string_view ClosedPortalString = "closed";
/// By PlatformType.
constexpr std::array StoreNames = {"iOS", "Google", "Amazon", "Huawei", "Oppo"};

/// None for an unknown platform.
std::optional<std::string> Request(std::string_view topic, PlatformType platform, Games game) {
    // The platform's value is the index, so StoreNames has to keep the order of PlatformType: IOS
    // is 0, Oppo is 4.
    if (!HasIndex(StoreNames, int(platform))) {
        Log::Info("Unknown platform, aborting...");
        return std::nullopt;
    }
    // LiveVersion for GOOGLE and Holiday asks for "LiveVersion_Google_Holiday".
    const std::string key = fmt::format("{}_{}_{}", topic, StoreNames[int(platform)], EnumName(game));
    Log::Info("Requesting remote setting : {}", key);
    return RemoteConfig::GetText(key);
}

} // namespace

std::optional<std::string> RemoteSettingsHelper::TryGetAppStoreLink(Games game, PlatformType targetPlatform) {
    std::optional<std::string> link = Request("StoreLink", targetPlatform, game);
    if (!link) return std::nullopt;
    if (link->empty()) {
        Log::Info("Failed to get remote setting, referencing last cached version.");
        link = OddmerePlayerPrefsHelper::Instance().GetCachedStoreLink(game);
    } else {
        // "closed" is cached like a link, so a closed page stays closed while later answers come
        // back empty.
        OddmerePlayerPrefsHelper::Instance().SaveStoreLink(game, *link);
    }
    return link->empty() || *link == ClosedPortalString ? std::nullopt : link;
}

std::optional<std::string> RemoteSettingsHelper::TryGetAppStoreVersion(PlatformType targetPlatform) {
    const std::optional<std::string> version = Request("LiveVersion", targetPlatform, OddmereGameName::GameName());
    return version && !version->empty() ? version : std::nullopt;
}

std::optional<OddmereSeason> RemoteSettingsHelper::TryGetOddmereSeason() {
    return TryConvertStringToOddmereSeason(RemoteConfig::GetText("OddmereSeason"));
}

std::optional<OddmereSeason> RemoteSettingsHelper::TryConvertStringToOddmereSeason(std::string_view text) {
    // "1" gives Halloween; "7" names no season and falls through to the lookup by name.
    if (const auto number = ParseInt(text); number && IsNamedValue(OddmereSeason(*number)))
        return OddmereSeason(*number);
    return ParseEnum<OddmereSeason>(text, true);
}

int RemoteSettingsHelper::TryGetOddmereSeasonVersion() {
    return RemoteConfig::GetInt("OddmereSeasonVersion", -1);
}

bool RemoteSettingsHelper::TryGetHolidayShowAtlantisAndDesert() {
    return RemoteConfig::GetBool("ShowAtlantisAndDesert");
}

int RemoteSettingsHelper::TryGetHolidayShowAtlantisAndDesertVersion() {
    return RemoteConfig::GetInt("ShowAtlantisAndDesertVersion", -1);
}
