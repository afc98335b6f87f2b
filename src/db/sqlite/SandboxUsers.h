// SandboxUsers: the login check of a sandbox file against its table SANDBOX_DBUSER (the table and
// its passwords are written with CreateUserTable and SetUserPassword of Extensions.h).
#pragma once

#include <sqlite3.h>

#include <array>
#include <string_view>

namespace kx::db::sqlite {

// Iterations of PBKDF2 for a new password: about a third of a millisecond per login.
inline constexpr int kDefaultPasswordIterations = 1000;

// PBKDF2-HMAC-SHA256 of the password with one 32-byte output block.
std::array<unsigned char, 32> DerivePasswordHash(std::string_view password, std::string_view salt,
                                                 int iterations);

// Raises EDatabaseError "ORA-01017: INVALID USERNAME/PASSWORD; LOGON DENIED" for an unknown user
// or a wrong password, and another EDatabaseError when the file has no user table.
void CheckLogin(sqlite3* db, std::string_view user, std::string_view password);

}  // namespace kx::db::sqlite
