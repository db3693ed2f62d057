#pragma once

#include <string>
#include <string_view>

/// The addresses that the backend's data is fetched from, and the memory of which region answered first.
namespace QZBaseDataFetcherUrlManager {

inline constexpr std::string_view CachedFirstSucceedRequestUrlRegionKeyName =
    "QZBaseCachedFirstSucceedRequestUrlRegion";
inline constexpr std::string_view CNRegionCode = "CN";
inline constexpr std::string_view USRegionCode = "US";

// Empty when the region has no address.
std::string GetCNUrl();
std::string GetUSUrl();

/// Empty when no region is remembered.
std::string GetCachedFirstSucceedRequestUrl();
std::string GetCachedRegionCode();
/// Only when none is remembered yet.
void CacheFirstSucceedRequestUrl(std::string_view regionCode);
void ClearCachedFirstSucceedRequestUrl();

} // namespace QZBaseDataFetcherUrlManager
