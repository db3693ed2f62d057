/*
 * Compares MD5 and HMAC-SHA1 with well-known results in lowercase hexadecimal; HmacSha1 takes the
 * message first and the key second.
 */
#include "engine/services/Digest.h"

#include <gtest/gtest.h>

TEST(Digest, MatchesThePublishedExamples) {
    EXPECT_EQ(Digest::Md5({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::HmacSha1("what do ya want for nothing?", "Jefe"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(Digest::HmacSha1({}, {}), "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d");
}
