#pragma once

#include "engine/base/Callback.h"

#include <string>

/// Calls of the maker's account API, signed with "x-api-key": the MD5 digest of the API path, and of the body after
/// it for a POST. Each call answers once, with the body or with an empty text for a failure, unless its callback's
/// owner is gone by then.
namespace QZWeChatAPIRequest {

inline constexpr std::string_view ClassName = "QZWeChatAPIRequest";

using Text = const std::string&;
using TextCallback = Callback<Text>;

/// Unsigned, for a text or for bytes.
void GetRequest(Text url, TextCallback callback);
void GetRequest(Text url, std::string_view apiCall, Text token, TextCallback callback);
/// An empty token answers at once, without a request. A status of 500 passes the body on, as 200 does.
void PostRequest(Text url, std::string_view apiCall, Text requestBody, Text token, TextCallback callback);

/// The value of "x-api-key".
std::string Signature(std::string_view apiCall, std::string_view requestBody = {});

} // namespace QZWeChatAPIRequest
