#pragma once

#include "core/scenes/ids/Games.h"

/// The values that can be changed from the server.
class RemoteSettingsHelper {
public:
    /// The remote link, else the one cached last. None when there is neither, or the page is closed.
    static std::optional<std::string> TryGetAppStoreLink(Games game, PlatformType targetPlatform);
    /// The version of this app that is live in the store.
    static std::optional<std::string> TryGetAppStoreVersion(PlatformType targetPlatform);

    static std::optional<OddmereSeason> TryGetOddmereSeason();
    /// From a name in any case, or a number.
    static std::optional<OddmereSeason> TryConvertStringToOddmereSeason(std::string_view text);
    static int TryGetOddmereSeasonVersion();
    static bool TryGetHolidayShowAtlantisAndDesert();
    static int TryGetHolidayShowAtlantisAndDesertVersion();
};
