/*
 * Converts between TDateTime day counts, calendar parts, Unix seconds and two text forms.
 * EncodeDateTime and DecodeDateTime are the core: both use the proleptic Gregorian day arithmetic
 * in the anonymous namespace, shifted by kUnixEpochDay. The local-time conversions rely on the C
 * library's time zone (mktime, localtime_r), so their results follow the server's zone setting.
 * The XSD parser works out UTC seconds first and only then converts to local time, while the XSD
 * formatter decodes and appends the local offset in force at that instant. The storage parser and
 * formatter stay in local time and never consult the zone.
 */
#include "base/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "base/Text.h"

namespace kx {

namespace {

constexpr int64_t kMsPerDay = 86400000;
// Days from 1899-12-30 (day 0 of TDateTime) to 1970-01-01 (day 0 of Unix time).
constexpr int64_t kUnixEpochDay = 25569;

// Proleptic Gregorian calendar conversions (days relative to 1970-01-01).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // January and February are counted as the end of the previous year, so a leap day falls last in
  // its year and needs no special case.
  y -= m <= 2;
  // Rounds toward minus infinity for negative years, e.g. y=-1 gives (-400)/400 = -1 rather than
  // 0.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Day of the year counted from March 1: March 1 gives (153*0+2)/5 + 0 = 0.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Trace for 1970-01-01: y=1969, era=4, yoe=369, doy=306, doe=135080, and 584388+135080-719468 =
  // 0, so results count days from 1970-01-01.
  return era * 146097 + doe - 719468;
}

// Inverse of DaysFromCivil: z=0 gives 1970-01-01. It uses the same March-based year and shifts it
// back at the end.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // (m <= 2) moves January and February back into the calendar year they belong to.
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return (m == 2 && IsLeap(y)) ? 29 : kDays[m - 1];
}

bool ValidDate(int y, int m, int d) {
  // The month range is checked first, so DaysInMonth only ever sees 1 to 12 here; year 0 and
  // earlier are rejected.
  return y >= 1 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

// Reads exactly n decimal digits at pos.
bool ReadDigits(std::string_view s, size_t& pos, size_t n, int& out) {
  // On a short or non-digit run it fails without moving pos, so callers chain calls with || and
  // stop at the first miss.
  if (pos + n > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < n; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  pos += n;
  return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
  if (pos < s.size() && s[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

// tm counts years from 1900 and months from 0. millisecond keeps its default of 0.
DateTimeParts PartsFromTm(const std::tm& tm) {
  DateTimeParts p;
  p.year = tm.tm_year + 1900;
  p.month = tm.tm_mon + 1;
  p.day = tm.tm_mday;
  p.hour = tm.tm_hour;
  p.minute = tm.tm_min;
  p.second = tm.tm_sec;
  return p;
}

}  // namespace

TDateTime EncodeDateTime(const DateTimeParts& p) {
  const int64_t days = DaysFromCivil(p.year, p.month, p.day) + kUnixEpochDay;
  // Example: 1899-12-29 12:00 has days -1 and time 0.5, giving -1.5, which DecodeDateTime splits
  // back into day -1 and half a day.
  const double time =
      static_cast<double>(((p.hour * 60LL + p.minute) * 60 + p.second) * 1000 + p.millisecond) /
      kMsPerDay;
  // Before day 0 the whole part counts backwards and the fraction is still the time of day.
  return TDateTime{days >= 0 ? static_cast<double>(days) + time : static_cast<double>(days) - time};
}

DateTimeParts DecodeDateTime(TDateTime t) {
  // NaN and infinities decode to the default parts, 1899-12-30 00:00:00.
  if (!std::isfinite(t.value)) return DateTimeParts{};
  // trunc goes toward zero and fabs drops the sign, so for negative values the fraction is still
  // the time of day. Rounding to whole milliseconds absorbs binary error, e.g. a fraction of 0.5
  // gives 43200000.
  int64_t days = static_cast<int64_t>(std::trunc(t.value));
  int64_t ms = std::llround(std::fabs(t.value - static_cast<double>(days)) * kMsPerDay);
  if (ms >= kMsPerDay) {  // rounding reached midnight: that is the next day in time
    ms -= kMsPerDay;
    days += 1;
  }
  DateTimeParts p;
  // Moves back to the 1970-01-01 base that CivilFromDays expects.
  CivilFromDays(days - kUnixEpochDay, p.year, p.month, p.day);
  p.hour = static_cast<int>(ms / 3600000);
  p.minute = static_cast<int>(ms / 60000 % 60);
  p.second = static_cast<int>(ms / 1000 % 60);
  p.millisecond = static_cast<int>(ms % 1000);
  return p;
}

// Milliseconds are dropped. tm_isdst -1 lets mktime decide daylight saving, and the C library
// resolves local times that are skipped or repeated.
int64_t LocalToUnix(TDateTime t) {
  const DateTimeParts p = DecodeDateTime(t);
  std::tm tm{};
  tm.tm_year = p.year - 1900;
  tm.tm_mon = p.month - 1;
  tm.tm_mday = p.day;
  tm.tm_hour = p.hour;
  tm.tm_min = p.minute;
  tm.tm_sec = p.second;
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm));
}

// Keeps only the wall clock: localtime_r applies the zone offset, and the resulting TDateTime
// carries no zone.
TDateTime UnixToLocal(int64_t unixSeconds) {
  std::time_t tt = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return EncodeDateTime(PartsFromTm(tm));
}

// Goes through LocalToUnix so the offset is the one in force at t, not now. tm_gmtoff counts
// seconds east of UTC, e.g. -10800 for three hours behind.
int LocalOffsetSeconds(TDateTime t) {
  std::time_t tt = static_cast<std::time_t>(LocalToUnix(t));
  std::tm tm{};
  localtime_r(&tt, &tm);
  return static_cast<int>(tm.tm_gmtoff);
}

TDateTime Now() {
  std::timespec ts{};
  // Seconds go through localtime_r as in UnixToLocal, and milliseconds come from tv_nsec.
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm tm{};
  localtime_r(&ts.tv_sec, &tm);
  DateTimeParts p = PartsFromTm(tm);
  p.millisecond = static_cast<int>(ts.tv_nsec / 1000000);
  return EncodeDateTime(p);
}

std::optional<TDateTime> ParseXsdDateTime(std::string_view text) {
  const std::string_view s = TrimView(text);
  size_t pos = 0;
  // The year has at least four digits.
  size_t yearEnd = 0;
  while (yearEnd < s.size() && s[yearEnd] >= '0' && s[yearEnd] <= '9') ++yearEnd;
  // Nine digits at most keep the value within int while ReadDigits accumulates it. No sign is
  // read, so years before 1 cannot be parsed.
  if (yearEnd < 4 || yearEnd > 9) return std::nullopt;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!ReadDigits(s, pos, yearEnd, year)) return std::nullopt;
  if (!Expect(s, pos, '-') || !ReadDigits(s, pos, 2, month) || !Expect(s, pos, '-') ||
      !ReadDigits(s, pos, 2, day) || !Expect(s, pos, 'T') || !ReadDigits(s, pos, 2, hour) ||
      !Expect(s, pos, ':') || !ReadDigits(s, pos, 2, minute) || !Expect(s, pos, ':') ||
      !ReadDigits(s, pos, 2, second))
    return std::nullopt;
  if (Expect(s, pos, '.')) {  // fractions of a second are dropped
    size_t digits = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') ++pos, ++digits;
    // A dot must be followed by at least one digit.
    if (digits == 0) return std::nullopt;
  }
  // With no zone the offset stays 0, so the text is read as UTC.
  int offsetSeconds = 0;
  if (pos < s.size()) {
    if (s[pos] == 'Z') {
      ++pos;
    } else if (s[pos] == '+' || s[pos] == '-') {
      const int sign = s[pos] == '-' ? -1 : 1;
      ++pos;
      int oh = 0, om = 0;
      if (!ReadDigits(s, pos, 2, oh) || !Expect(s, pos, ':') || !ReadDigits(s, pos, 2, om))
        return std::nullopt;
      // Offsets are limited to ±14:00, the range XML Schema allows.
      if (oh > 14 || om > 59 || (oh == 14 && om != 0)) return std::nullopt;
      // Example: "-03:00" gives -10800, and subtracting it below turns 10:00 at that offset into
      // 13:00 UTC.
      offsetSeconds = sign * (oh * 3600 + om * 60);
    } else {
      return std::nullopt;
    }
  }
  // Any trailing text, such as a second zone, rejects the whole value.
  if (pos != s.size()) return std::nullopt;
  if (!ValidDate(year, month, day) || minute > 59 || second > 59) return std::nullopt;
  // 24:00:00 is accepted and, through the arithmetic below, lands on 00:00 of the next day.
  if (hour > 24 || (hour == 24 && (minute != 0 || second != 0))) return std::nullopt;
  // Seconds since 1970-01-01 UTC, computed without the C library so the server's zone plays no
  // part until UnixToLocal.
  const int64_t utc = DaysFromCivil(year, month, day) * 86400 + hour * 3600LL + minute * 60LL +
                      second - offsetSeconds;
  return UnixToLocal(utc);
}

std::string FormatXsdDateTime(TDateTime t) {
  const DateTimeParts p = DecodeDateTime(t);
  char buf[64];
  // Milliseconds are always written, padded to three digits.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", p.year, p.month, p.day,
                p.hour, p.minute, p.second, p.millisecond);
  // Copied out before buf is reused for the offset suffix.
  std::string text(buf);
  const int offset = LocalOffsetSeconds(t);
  if (offset == 0) return text + "Z";
  // Leftover seconds below a whole minute are dropped; -10800 gives 180 minutes and "-03:00".
  const int minutes = std::abs(offset) / 60;
  std::snprintf(buf, sizeof buf, "%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return text + buf;
}

std::string FormatStorageDateTime(TDateTime t) {
  // Milliseconds are dropped, not rounded, because DecodeDateTime rounds only to the millisecond.
  const DateTimeParts p = DecodeDateTime(t);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour,
                p.minute, p.second);
  return buf;
}

// Unlike ParseXsdDateTime, nothing is trimmed and no zone is read: the text is local time as
// written, and the year has exactly four digits.
std::optional<TDateTime> ParseStorageDateTime(std::string_view s) {
  // "YYYY-MM-DD", optionally followed by " HH:MM", ":SS" and ".fff" (milliseconds).
  size_t pos = 0;
  DateTimeParts p;
  if (!ReadDigits(s, pos, 4, p.year) || !Expect(s, pos, '-') || !ReadDigits(s, pos, 2, p.month) ||
      !Expect(s, pos, '-') || !ReadDigits(s, pos, 2, p.day))
    return std::nullopt;
  p.hour = p.minute = p.second = p.millisecond = 0;
  // A time is optional, but once present it needs hours and minutes; seconds, and then a fraction,
  // may follow only in that order.
  if (pos < s.size()) {
    if (!Expect(s, pos, ' ') || !ReadDigits(s, pos, 2, p.hour) || !Expect(s, pos, ':') ||
        !ReadDigits(s, pos, 2, p.minute))
      return std::nullopt;
    if (Expect(s, pos, ':')) {
      if (!ReadDigits(s, pos, 2, p.second)) return std::nullopt;
      if (Expect(s, pos, '.')) {
        int ms = 0;
        size_t digits = 0;
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
          // Only the first three fraction digits count and later ones are skipped, so ".1239"
          // gives 123.
          if (digits < 3) ms = ms * 10 + (s[pos] - '0');
          ++pos, ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Short fractions are scaled up: ".5" gives 500 and ".05" gives 50.
        for (size_t i = digits; i < 3; ++i) ms *= 10;
        p.millisecond = ms;
      }
    }
  }
  if (pos != s.size()) return std::nullopt;
  // Unlike the XSD form, hour 24 is rejected here.
  if (!ValidDate(p.year, p.month, p.day) || p.hour > 23 || p.minute > 59 || p.second > 59)
    return std::nullopt;
  return EncodeDateTime(p);
}

}  // namespace kx
