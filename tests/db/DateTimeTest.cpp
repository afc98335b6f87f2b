/*
 * Tests the date helpers. A TDateTime counts days from 1899-12-30, with the fraction as the time
 * of day, and decoding rounds to milliseconds. Conversions to and from Unix time and XSD text go
 * through the process's local zone, while storage text is zone-free. The TimeZone guard sets TZ
 * for one scope and restores it on exit, so zone-dependent tests do not leak into others. Guards
 * nest: the inner one restores the outer zone when it is destroyed.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <cmath>
#include <string>

namespace kx {
namespace {

// Runs a test in a given time zone and restores the previous one.
class TimeZone {
 public:
  // Records whether TZ existed at all, so the destructor can unset it instead of setting it to an
  // empty value; tzset makes libc reread TZ after each change.
  explicit TimeZone(const char* tz) {
    const char* old = getenv("TZ");
    hadOld_ = old != nullptr;
    if (old) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~TimeZone() {
    if (hadOld_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool hadOld_ = false;
  std::string old_;
};

// Time fields default to midnight, so At(2024, 1, 15) is the start of that day.
TDateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return EncodeDateTime(DateTimeParts{y, mo, d, h, mi, s, ms});
}

// Worked values: 2024-02-29 12:00 is 45351.5, and 1899-12-29 06:00 is -1.25. The fraction of a
// negative value still counts forward from midnight: day -1 plus 0.25 of a day.
TEST(DateTime, DaysCountFrom18991230LikeTheErp) {
  struct Case {
    DateTimeParts parts;
    double value;
  } cases[] = {
      {{1899, 12, 30, 0, 0, 0, 0}, 0},     {{1899, 12, 31, 0, 0, 0, 0}, 1},
      {{1900, 1, 1, 0, 0, 0, 0}, 2},       {{2024, 2, 29, 12, 0, 0, 0}, 45351.5},
      {{1899, 12, 29, 6, 0, 0, 0}, -1.25}, {{1, 1, 1, 0, 0, 0, 0}, -693593},
      {{1899, 12, 30, 18, 0, 0, 0}, 0.75},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(EncodeDateTime(c.parts).value, c.value) << c.value;
    // The round trip checks the date and hour only.
    const DateTimeParts back = DecodeDateTime(TDateTime{c.value});
    EXPECT_EQ(back.year, c.parts.year);
    EXPECT_EQ(back.month, c.parts.month);
    EXPECT_EQ(back.day, c.parts.day);
    EXPECT_EQ(back.hour, c.parts.hour);
  }
}

TEST(DateTime, DecodeRoundsToMillisecondsAndCarriesMidnight) {
  const DateTimeParts p = DecodeDateTime(At(2024, 1, 15, 23, 59, 59, 999));
  EXPECT_EQ(p.millisecond, 999);
  EXPECT_EQ(p.second, 59);
  const DateTimeParts carried = DecodeDateTime(TDateTime{At(2024, 1, 15).value + 0.99999999999});
  EXPECT_EQ(carried.day, 16);
  EXPECT_EQ(carried.hour, 0);
  EXPECT_EQ(carried.millisecond, 0);
}

// In 2024 São Paulo is fixed at UTC-3, so local noon is 15:00 UTC, 1705330800. The Berlin guard
// gives +2 h in July and +1 h in January, then restores São Paulo when it is destroyed first.
TEST(DateTime, LocalAndUnixTimeUseTheServerZone) {
  TimeZone tz("America/Sao_Paulo");
  const TDateTime noon = At(2024, 1, 15, 12);
  EXPECT_EQ(LocalToUnix(noon), 1705330800);  // 15:00 UTC
  EXPECT_EQ(UnixToLocal(1705330800), noon);
  EXPECT_EQ(LocalOffsetSeconds(noon), -3 * 3600);
  TimeZone berlin("Europe/Berlin");
  EXPECT_EQ(LocalOffsetSeconds(At(2024, 7, 1, 12)), 2 * 3600);
  EXPECT_EQ(LocalOffsetSeconds(At(2024, 1, 1, 12)), 3600);
}

// One second of slack on each side covers truncation to whole seconds between the two calls.
TEST(DateTime, NowIsTheCurrentLocalTime) {
  TimeZone tz("America/Sao_Paulo");
  const int64_t before = time(nullptr);
  const int64_t now = LocalToUnix(Now());
  EXPECT_GE(now, before - 1);
  EXPECT_LE(now, time(nullptr) + 1);
}

// Each accepted text is 15:00 UTC, or carries an offset naming the same instant, and must equal
// local noon. A text without a zone counts as UTC, and surrounding blanks are accepted. 24:00:00Z
// is the next midnight UTC, which is 21:00 local on the 15th. Rejected texts include a one-digit
// offset hour, an offset beyond 14 h, a dot with no digits, a blank instead of T, and trailing
// text.
TEST(DateTime, ParseXsdConvertsToLocalTime) {
  TimeZone tz("America/Sao_Paulo");
  const TDateTime noon = At(2024, 1, 15, 12);
  for (const char* text :
       {"2024-01-15T15:00:00Z", "2024-01-15T15:00:00", "2024-01-15T12:00:00-03:00",
        "2024-01-15T17:00:00.987+02:00", " 2024-01-15T15:00:00.5Z "}) {
    auto parsed = ParseXsdDateTime(text);
    ASSERT_TRUE(parsed.has_value()) << text;
    EXPECT_EQ(*parsed, noon) << text;
  }
  EXPECT_EQ(ParseXsdDateTime("2024-01-15T24:00:00Z"), At(2024, 1, 15, 21));
  for (const char* bad :
       {"2024-01-15", "2024-13-01T00:00:00", "2024-02-30T00:00:00", "2024-01-15T25:00:00",
        "2024-01-15 15:00:00", "abc", "2024-01-15T15:00:00+3:00", "2024-01-15T15:00:00.Z",
        "2024-01-15T15:00:00+15:00", "24-01-15T15:00:00", "2024-01-15T15:00:00ZZ"})
    EXPECT_FALSE(ParseXsdDateTime(bad).has_value()) << bad;
}

// The local offset is appended with three millisecond digits: -03:00 for São Paulo, Z for a zero
// offset, and +05:30 for a half-hour zone.
TEST(DateTime, FormatXsdWithLocalOffset) {
  {
    TimeZone tz("America/Sao_Paulo");
    EXPECT_EQ(FormatXsdDateTime(At(2024, 1, 15, 12, 0, 0, 250)), "2024-01-15T12:00:00.250-03:00");
  }
  {
    TimeZone tz("UTC");
    EXPECT_EQ(FormatXsdDateTime(At(2024, 1, 15, 12, 5, 6)), "2024-01-15T12:05:06.000Z");
  }
  {
    TimeZone tz("Asia/Kolkata");
    EXPECT_EQ(FormatXsdDateTime(At(2024, 1, 15, 12)), "2024-01-15T12:00:00.000+05:30");
  }
}

// Storage text drops milliseconds without rounding, so .900 still prints second 15. A date alone
// reads as midnight, and a fraction is parsed. The T separator, 24:00, one-digit fields, an empty
// string and a trailing blank are all rejected.
TEST(DateTime, StorageText) {
  EXPECT_EQ(FormatStorageDateTime(At(2024, 2, 29, 13, 14, 15, 900)), "2024-02-29 13:14:15");
  EXPECT_EQ(FormatStorageDateTime(TDateTime{0}), "1899-12-30 00:00:00");
  EXPECT_EQ(ParseStorageDateTime("2024-02-29 13:14:15"), At(2024, 2, 29, 13, 14, 15));
  EXPECT_EQ(ParseStorageDateTime("2024-02-29"), At(2024, 2, 29));
  EXPECT_EQ(ParseStorageDateTime("2024-02-29 13:14:15.5"), At(2024, 2, 29, 13, 14, 15, 500));
  for (const char* bad : {"2024-02-30 00:00:00", "29/02/2024", "2024-02-29T13:14:15",
                          "2024-02-29 24:00:00", "2024-2-29", "", "2024-02-29 13:14:15 "})
    EXPECT_FALSE(ParseStorageDateTime(bad).has_value()) << bad;
}

}  // namespace
}  // namespace kx
