// The test fixture itself: what it creates, what it offers, and that it leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Sandbox.h"

namespace kx::test {
namespace {

// The inner block ends the Sandbox's life before the last check, so the directory must be gone
// once it is destroyed. The database file lies inside that directory, and the server string and
// INI text are built from its path.
TEST(SandboxFixtureTest, CreatesAFreshFileAndRemovesItsDirectory) {
  std::string dir;
  {
    Sandbox sb;
    dir = sb.Dir();
    EXPECT_TRUE(std::filesystem::exists(sb.Path()));
    EXPECT_EQ(sb.Path().rfind(dir + "/", 0), 0u);
    EXPECT_EQ(sb.Server(), "sqlite:" + sb.Path());
    EXPECT_EQ(sb.IniText(), "[BANCO]\nSERVIDOR=sqlite:" + sb.Path() +
                                "\nUSUARIO=ECOMMERCE\nSENHA=Sandbox#2024\n");
    // int64_t{7} makes the first argument bind as an integer.
    sb.Exec("INSERT INTO KXMARCA (CODMARCA, MARCA) VALUES (?, ?)", {int64_t{7}, "YPÊ"});
    EXPECT_EQ(sb.Scalar("SELECT MARCA FROM KXMARCA WHERE CODMARCA = ?", {int64_t{7}}).AsString(),
              "YPÊ");
  }
  EXPECT_FALSE(std::filesystem::exists(dir));
}

// The two sandboxes get separate directories. The schema-only one has no rows, and a scalar query
// over zero rows returns NULL rather than throwing. The demo data has six brands.
TEST(SandboxFixtureTest, SchemaOnlyOrWithDemoData) {
  Sandbox empty;
  Sandbox demo(Sandbox::Content::Demo);
  EXPECT_NE(empty.Dir(), demo.Dir());
  EXPECT_EQ(empty.Scalar("SELECT COUNT(*) FROM KXPRODUT").AsInteger(), 0);
  EXPECT_GT(demo.Scalar("SELECT COUNT(*) FROM KXPRODUT").AsInteger(), 0);
  EXPECT_TRUE(empty.Scalar("SELECT MARCA FROM KXMARCA").IsNull());
  EXPECT_EQ(demo.Rows("SELECT CODMARCA, MARCA FROM KXMARCA ORDER BY CODMARCA").size(), 6u);
}

TEST(SandboxFixtureTest, SetupErrorsAreReported) {
  Sandbox sb;
  EXPECT_THROW(sb.Exec("INSERT INTO NAO_EXISTE VALUES (1)"), db::EDatabaseError);
  // Two arguments for one placeholder are rejected with the same error type as invalid SQL.
  EXPECT_THROW(sb.Scalar("SELECT ?", {int64_t{1}, int64_t{2}}), db::EDatabaseError);
}

}  // namespace
}  // namespace kx::test
