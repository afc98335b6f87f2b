/*
 * Stores and checks sandbox logins as PBKDF2-HMAC-SHA256 hashes in the table SANDBOX_DBUSER.
 * SetUserPassword normalises the name, draws a fresh random salt and writes salt, iteration count
 * and hash as one row per name, replacing any earlier row. CheckLogin reads that row back, derives
 * the hash again from the stored salt and count, and compares the two in constant time. HmacSha256
 * absorbs the key pads once, so the many rounds that DeriveHash runs never hash the key block
 * again. CreateUserTable must have run on the file before either call can succeed.
 */
#include "db/sqlite/SandboxUsers.h"

// The digest's low-level interface runs without the library's provider set-up, which would cost
// a CGI process more than the whole rest of a small request.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cstring>

#include "base/Text.h"
#include "db/sqlite/Connection.h"
#include "db/sqlite/Extensions.h"

namespace kx::db::sqlite {

namespace {

// A new salt is drawn on every SetUserPassword, so equal passwords still give different rows.
constexpr size_t kSaltSize = 16;
constexpr size_t kHashSize = 32;
// The same text serves an unknown name and a wrong password, so the answer does not show which of
// the two failed.
constexpr const char* kLogonDenied = "ORA-01017: INVALID USERNAME/PASSWORD; LOGON DENIED";

using Hash = std::array<unsigned char, kHashSize>;

// HMAC-SHA256 with the key's inner and outer pads already absorbed.
class HmacSha256 {
 public:
  // Follows HMAC's key rule: a key longer than one 64-byte block is first hashed to 32 bytes, and
  // a shorter key is zero-padded. The block starts zeroed, so the padding needs no extra step.
  explicit HmacSha256(std::string_view key) {
    unsigned char block[SHA256_CBLOCK] = {};
    if (key.size() > sizeof block) {
      SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), block);
    } else {
      std::memcpy(block, key.data(), key.size());
    }
    unsigned char pad[SHA256_CBLOCK];
    // The inner and outer pads come from the same padded key, each absorbed once into its own
    // saved state.
    for (size_t i = 0; i < sizeof pad; ++i) pad[i] = block[i] ^ 0x36;
    SHA256_Init(&inner_);
    SHA256_Update(&inner_, pad, sizeof pad);
    for (size_t i = 0; i < sizeof pad; ++i) pad[i] = block[i] ^ 0x5c;
    SHA256_Init(&outer_);
    SHA256_Update(&outer_, pad, sizeof pad);
  }
  // Copies the pre-keyed states instead of re-hashing the key. out may be the same buffer as a, as
  // DeriveHash uses it, because a is fully absorbed before out is first written.
  void Mac(const unsigned char* a, size_t an, const unsigned char* b, size_t bn,
           unsigned char out[SHA256_DIGEST_LENGTH]) const {
    SHA256_CTX c = inner_;
    SHA256_Update(&c, a, an);
    // Skipped when b is empty, so a null b is never read.
    if (bn) SHA256_Update(&c, b, bn);
    SHA256_Final(out, &c);
    // The inner digest, still held in out, becomes the whole message of the outer hash.
    c = outer_;
    SHA256_Update(&c, out, SHA256_DIGEST_LENGTH);
    SHA256_Final(out, &c);
  }

 private:
  SHA256_CTX inner_, outer_;
};

// PBKDF2-HMAC-SHA256 with one output block (the hash is exactly one digest long).
Hash DeriveHash(std::string_view password, const unsigned char* salt, size_t saltSize, int iterations) {
  static_assert(kHashSize == SHA256_DIGEST_LENGTH);
  const HmacSha256 hmac(password);
  // Big-endian block number 1, the first and only output block.
  const unsigned char blockIndex[4] = {0, 0, 0, 1};
  unsigned char u[SHA256_DIGEST_LENGTH];
  hmac.Mac(salt, saltSize, blockIndex, sizeof blockIndex, u);
  Hash hash{};
  std::memcpy(hash.data(), u, kHashSize);
  for (int i = 1; i < iterations; ++i) {
    hmac.Mac(u, sizeof u, nullptr, 0, u);
    for (size_t k = 0; k < kHashSize; ++k) hash[k] ^= u[k];
  }
  return hash;
}


// Oracle keeps unquoted user names in upper case.
std::string NormalUserName(std::string_view user) { return UpperAscii(TrimView(user)); }

// SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be freed once the bind
// returns.
void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

// Public entry to the same derivation; the salt's bytes are taken as they are.
std::array<unsigned char, 32> DerivePasswordHash(std::string_view password, std::string_view salt,
                                                 int iterations) {
  return DeriveHash(password, reinterpret_cast<const unsigned char*>(salt.data()), salt.size(),
                    iterations);
}

// IF NOT EXISTS lets this run on a file that already has the table.
void CreateUserTable(sqlite3* db) {
  if (sqlite3_exec(db,
                   "CREATE TABLE IF NOT EXISTS SANDBOX_DBUSER ("
                   " USERNAME TEXT NOT NULL PRIMARY KEY,"
                   " SALT BLOB NOT NULL,"
                   " ITERATIONS INTEGER NOT NULL,"
                   " HASH BLOB NOT NULL)",
                   nullptr, nullptr, nullptr) != SQLITE_OK)
    ThrowSqliteError(db, "creating SANDBOX_DBUSER");
}

void SetUserPassword(sqlite3* db, std::string_view user, std::string_view password) {
  SetUserPassword(db, user, password, kDefaultPasswordIterations);
}

void SetUserPassword(sqlite3* db, std::string_view user, std::string_view password,
                     int iterations) {
  const std::string name = NormalUserName(user);
  // Both checks run before any random bytes or hashing are spent.
  if (name.empty()) throw EDatabaseError("a sandbox user needs a name");
  if (iterations < 1) throw EDatabaseError("a password hash needs at least one iteration");
  std::array<unsigned char, kSaltSize> salt{};
  if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
    throw EDatabaseError("no random salt available");
  const Hash hash = DeriveHash(password, salt.data(), salt.size(), iterations);
  // USERNAME is the primary key, so OR REPLACE swaps in the new row for a name that already has
  // one.
  Statement stmt(db,
                 "INSERT OR REPLACE INTO SANDBOX_DBUSER (USERNAME, SALT, ITERATIONS, HASH) VALUES "
                 "(?, ?, ?, ?)");
  BindText(stmt.get(), 1, name);
  sqlite3_bind_blob(stmt.get(), 2, salt.data(), static_cast<int>(salt.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(stmt.get(), 3, iterations);
  sqlite3_bind_blob(stmt.get(), 4, hash.data(), static_cast<int>(hash.size()), SQLITE_TRANSIENT);
  stmt.Step();
}

void CheckLogin(sqlite3* db, std::string_view user, std::string_view password) {
  Statement stmt;
  // Preparing fails when the table is missing, for example; that case gets its own message, apart
  // from a logon denial.
  try {
    stmt = Statement(db, "SELECT SALT, ITERATIONS, HASH FROM SANDBOX_DBUSER WHERE USERNAME = ?");
  } catch (const EDatabaseError& e) {
    throw EDatabaseError("the sandbox database has no usable user table: " + e.Message());
  }
  // Normalised the same way as in SetUserPassword, so the lookup matches the stored key.
  BindText(stmt.get(), 1, NormalUserName(user));
  if (!stmt.Step()) {
    // Same work as for a known user, so that the answer time does not tell which names exist.
    const unsigned char salt[kSaltSize] = {};
    // The zero salt and the result are thrown away; only the time spent matters here.
    DeriveHash(password, salt, sizeof salt, kDefaultPasswordIterations);
    throw EDatabaseError(kLogonDenied);
  }
  const auto* salt = static_cast<const unsigned char*>(sqlite3_column_blob(stmt.get(), 0));
  const int saltSize = sqlite3_column_bytes(stmt.get(), 0);
  const int iterations = sqlite3_column_int(stmt.get(), 1);
  const auto* stored = static_cast<const unsigned char*>(sqlite3_column_blob(stmt.get(), 2));
  const int storedSize = sqlite3_column_bytes(stmt.get(), 2);
  // Rejects a row whose values cannot be used: no salt, a count below one, or a stored hash of the
  // wrong length.
  if (!salt || iterations < 1 || storedSize != static_cast<int>(kHashSize))
    throw EDatabaseError("SANDBOX_DBUSER holds a malformed entry for this user");
  const Hash hash = DeriveHash(password, salt, static_cast<size_t>(saltSize), iterations);
  // CRYPTO_memcmp takes the same time wherever the first difference lies.
  if (CRYPTO_memcmp(hash.data(), stored, kHashSize) != 0) throw EDatabaseError(kLogonDenied);
}

}  // namespace kx::db::sqlite
