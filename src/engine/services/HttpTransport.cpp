/*
 * Builds the response for a request that got no complete answer, and looks headers up in list
 * order, so the first of several with one name counts.
 */
#include "engine/services/HttpTransport.h"

#include "engine/base/Strings.h"

HttpResponse HttpResponse::NetworkError(std::string error) {
    return {.error = std::move(error), .isNetworkError = true};
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    return FindHeader(headers, name);
}

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (EqualsIgnoringCase(key, name)) return value;
    return std::nullopt;
}
