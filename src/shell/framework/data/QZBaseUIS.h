#pragma once

#include "shell/framework/data/QZBaseRegion.h"

/// Picks the address of the maker's services from those that the backend sent. Without them it logs an error.
namespace QZBaseUIS {

/// For the player's region; empty when there is none.
std::string GetRegionBasedUrl();
/// None when the backend sent no addresses at all, and empty when it sent none for this region.
std::optional<std::string> GetForcedRegionUrl(QZBaseRegion region);
/// Nobody can sign in, so this is always empty.
std::string GetUrlBasedOnAccountType();

} // namespace QZBaseUIS
