#pragma once

#include <string>
#include <string_view>

/// Message digests, as lower-case hexadecimal text.
class Digest {
public:
    static std::string Md5(std::string_view bytes);
    static std::string HmacSha1(std::string_view bytes, std::string_view key);
};
