#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// An absolute or relative address, split into its parts. The parts stay escaped as they were written.
struct Url {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// In lower case; empty in a relative address.
    std::string scheme;
    /// What follows "//": user, host and port.
    std::optional<std::string> authority;
    std::string path;
    /// Without its "?".
    std::string query;
    /// Without its "#".
    std::string fragment;

    /// Any text splits; ask the parts whether they are what you need.
    static Url Parse(std::string_view address);
    std::string ToString() const;

    /// In lower case, without user and port.
    std::string Host() const;
    /// An http or https address with a host.
    bool IsWeb() const;

    /// The query's pairs in order, unescaped. A part without "=" has an empty value.
    Parameters QueryParameters() const;
    std::optional<std::string> QueryParameter(std::string_view key) const;

    /// Percent-escapes everything but letters, digits and "-._~".
    static std::string Escape(std::string_view text);
    /// Decodes percent escapes. A "+" and a broken escape stay as they are.
    static std::string Unescape(std::string_view text);
    /// "a=1&b=2", with keys and values escaped.
    static std::string BuildQuery(const Parameters& parameters);
};
