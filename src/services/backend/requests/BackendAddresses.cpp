#include "services/backend/requests/BackendAddresses.h"

#include "engine/data/Settings.h"
#include "services/guard/test_mode/QZBaseTestMode.h"

namespace {

std::string Under(const std::string& rootSetting, std::string_view path) {
    std::string root(Trim(Settings::Get("backend." + rootSetting).TextOr()));
    while (root.ends_with('/')) root.pop_back();
    return root.empty() ? root : root.append(path);
}

std::string Tier() {
    return ToLower(EnumName(QZBaseTestMode::Instance()->TierType()));
}

std::string UnderTier(const std::string& region, std::string_view path) {
    const std::string tier = Tier();
    return Settings::Get("backend." + region).Has(tier) ? Under(region + "." + tier, path) : "";
}

} // namespace

std::string BackendAddresses::ChinaApi(std::string_view path) {
    return UnderTier("china", path);
}

std::string BackendAddresses::GlobalApi(std::string_view path) {
    return UnderTier("global", path);
}

std::string BackendAddresses::ChinaProductionApi(std::string_view path) {
    return Under("china.production", path);
}

std::string BackendAddresses::ChinaWebSite(std::string_view path) {
    return Under("chinaWebSite", path);
}
