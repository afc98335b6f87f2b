// The sandbox's password hash is PBKDF2-HMAC-SHA256: known vectors pin it down, so files created
// by one build keep verifying in the next.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "db/sqlite/SandboxUsers.h"

namespace kx::db::sqlite {
namespace {

std::string Hex(const std::array<unsigned char, 32>& h) {
  std::string out;
  char buf[3];
  for (unsigned char c : h) {
    std::snprintf(buf, sizeof buf, "%02x", c);
    out += buf;
  }
  return out;
}

TEST(PasswordHash, MatchesPbkdf2HmacSha256Vectors) {
  struct Case {
    const char *password, *salt;
    int iterations;
    const char* hex;
  };
  const Case cases[] = {
      {"password", "salt", 1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
      {"password", "salt", 2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
      {"password", "salt", 4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Hex(DerivePasswordHash(c.password, c.salt, c.iterations)), c.hex) << c.iterations;
  // A key longer than the hash block is hashed first.
  EXPECT_NE(Hex(DerivePasswordHash(std::string(100, 'k'), "salt", 1)),
            Hex(DerivePasswordHash(std::string(99, 'k'), "salt", 1)));
}

}  // namespace
}  // namespace kx::db::sqlite
