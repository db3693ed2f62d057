#pragma once

#include <string>
#include <string_view>

/// The addresses of the maker's services, from assets/config/backend.yaml. Each gives its root with `path` behind
/// it, or an empty text, which no request is sent to, when that root is not set.
namespace BackendAddresses {

// For the tier that the test mode has chosen.
std::string ChinaApi(std::string_view path);
std::string GlobalApi(std::string_view path);

std::string ChinaProductionApi(std::string_view path);
std::string ChinaWebSite(std::string_view path);

} // namespace BackendAddresses
