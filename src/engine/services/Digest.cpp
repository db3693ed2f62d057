/*
 * Computes digests with OpenSSL's one-shot calls, which fill a buffer big enough for any of its
 * digests and report the length used. A failed call throws.
 */
#include "engine/services/Digest.h"

#include <array>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <stdexcept>

namespace {

struct DigestBytes {
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
    unsigned size = 0;

    // Only the first `size` bytes count: 16 for MD5 give 32 characters, 20 for SHA-1 give 40. Two
    // digits for each byte keep the zero in "0a".
    std::string Hexadecimal() const {
        return fmt::format("{:02x}", fmt::join(bytes.begin(), bytes.begin() + size, ""));
    }
};

} // namespace

std::string Digest::Md5(std::string_view bytes) {
    DigestBytes digest;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.bytes.data(), &digest.size, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return digest.Hexadecimal();
}

std::string Digest::HmacSha1(std::string_view bytes, std::string_view key) {
    DigestBytes digest;
    // A null key would mean "the key of the last call" to the library.
    const char* keyBytes = key.empty() ? "" : key.data();
    if (!HMAC(EVP_sha1(), keyBytes, static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(bytes.data()),
              bytes.size(), digest.bytes.data(), &digest.size))
        throw std::runtime_error("HMAC-SHA1 is not available");
    return digest.Hexadecimal();
}
