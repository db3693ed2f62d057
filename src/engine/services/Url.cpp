/*
 * Splits an address into views of its parts by cutting at marks, and puts the parts together
 * again. Parse takes the fragment and query off the end first, then the scheme and authority off
 * the front, and what remains is the path. Escapes are decoded only when query parameters are
 * read, after the splitting, so an escaped "&" or "=" within a value does not split it.
 */
#include "engine/services/Url.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <fmt/core.h>

namespace {

constexpr auto npos = std::string_view::npos;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsLetterDigitOr(char c, std::string_view marks) {
    return IsLetter(c) || (c >= '0' && c <= '9') || marks.find(c) != npos;
}

bool IsScheme(std::string_view text) {
    return !text.empty() && IsLetter(text.front()) &&
           std::ranges::all_of(text, [](char c) { return IsLetterDigitOr(c, "+-."); });
}

/// Shortens `text` to what stands before the first `mark`, and returns what stands after it.
std::string_view CutAt(std::string_view& text, char mark) {
    const size_t at = text.find(mark);
    const std::string_view rest = at == npos ? std::string_view() : text.substr(at + 1);
    // Without the mark, `at` is npos, so `text` stays whole and the rest is empty.
    text = text.substr(0, at);
    return rest;
}

std::optional<char> EscapedByte(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Both characters must be hex digits: "%41" gives "A", while "%4g" stops the parse one short
    // and counts as no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

Url Url::Parse(std::string_view address) {
    Url url;
    // The fragment goes first because it may hold a "?": "a#b?c" has the fragment "b?c" and no
    // query.
    url.fragment = CutAt(address, '#');
    url.query = CutAt(address, '?');
    // The colon of a port is no scheme mark: in "//host:80" the text before it is "//host", which
    // fails IsScheme. A bare "host:80" does pass, as scheme "host" and path "80".
    if (const size_t colon = address.find(':'); colon != npos && IsScheme(address.substr(0, colon))) {
        url.scheme = ToLower(address.substr(0, colon));
        address.remove_prefix(colon + 1);
    }
    if (address.starts_with("//")) {
        address.remove_prefix(2);
        // Browsers end the host at a backslash too; a check of the host must see what they see.
        url.authority = address.substr(0, address.find_first_of("/\\"));
        address.remove_prefix(url.authority->size());
    }
    url.path = address;
    return url;
}

std::string Url::ToString() const {
    std::string text;
    if (!scheme.empty()) text += scheme + ':';
    if (authority) text += "//" + *authority;
    text += path;
    if (!query.empty()) text += '?' + query;
    if (!fragment.empty()) text += '#' + fragment;
    return text;
}

std::string Url::Host() const {
    if (!authority) return {};
    std::string_view host = *authority;
    // User information goes first, since it may hold a colon that would otherwise end the host:
    // "u:p@host:80" gives "host".
    if (const size_t at = host.rfind('@'); at != npos) host.remove_prefix(at + 1);
    // A bracketed IPv6 host has colons of its own, so it ends at the bracket: "[::1]:8080" gives
    // "[::1]". If the bracket is never closed, npos + 1 wraps to 0 and the host is empty.
    return ToLower(host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.find(':')));
}

bool Url::IsWeb() const {
    return (scheme == "http" || scheme == "https") && !Host().empty();
}

Url::Parameters Url::QueryParameters() const {
    Parameters parameters;
    for (std::string_view rest = query; !rest.empty();) {
        std::string_view key = rest;
        rest = CutAt(key, '&');
        if (key.empty()) continue;
        // Only the first "=" divides: "a=b=c" gives "a" and "b=c". Empty parts, as in "a=1&&b",
        // were skipped above.
        const std::string_view value = CutAt(key, '=');
        parameters.emplace_back(Unescape(key), Unescape(value));
    }
    return parameters;
}

std::optional<std::string> Url::QueryParameter(std::string_view key) const {
    for (const auto& [name, value] : QueryParameters())
        if (name == key) return value;
    return std::nullopt;
}

std::string Url::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsLetterDigitOr(c, "-._~"))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

std::string Url::Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto byte = EscapedByte(text);
        plain += byte.value_or(text.front());
        // Decoded output is not looked at again, so "%2541" becomes "%41" and not "A".
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

std::string Url::BuildQuery(const Parameters& parameters) {
    std::string query;
    for (const auto& [key, value] : parameters) {
        if (!query.empty()) query += '&';
        query += Escape(key) + '=' + Escape(value);
    }
    return query;
}
