#pragma once

#include "common/helpers/ModuleLog.h"
#include "engine/data/Data.h"
#include "engine/services/Url.h"

constexpr ModuleLog QZWebRequestLogger(std::string_view tag) {
    return {"teal", tag};
}

namespace QZWebRequestUtils {

/// The new parameters come first and replace old ones of the same key. The value of "q" is not escaped.
std::string AddParametersToUrl(std::string_view url, const Url::Parameters& parameters);
/// In order and unescaped. Of a key that occurs twice, the first counts.
Url::Parameters GetUrlParameters(std::string_view url);
/// One flat JSON object, in which a null is an empty text.
std::string DictionaryToJSONString(Data map);

// For the log: without tokens, ids and the like.
std::string MaskUrl(std::string_view url);
/// Only the size of what is not a short JSON document.
std::string MaskBody(std::string_view body);

} // namespace QZWebRequestUtils
