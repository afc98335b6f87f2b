// TDateTime: a point in local time counted in days (with fraction) since 1899-12-30 00:00, the
// representation the ERP and the wire share. Date-time 0 is 1899-12-30 00:00:00.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kx {

struct TDateTime {
  double value = 0.0;
  friend bool operator==(TDateTime a, TDateTime b) { return a.value == b.value; }
};

struct DateTimeParts {
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0, millisecond = 0;
};

TDateTime EncodeDateTime(const DateTimeParts& p);
DateTimeParts DecodeDateTime(TDateTime t);

// Seconds since the Unix epoch for a local TDateTime, and back (uses the server's time zone).
int64_t LocalToUnix(TDateTime t);
TDateTime UnixToLocal(int64_t unixSeconds);
// Offset of local time from UTC, in seconds, at the given local time.
int LocalOffsetSeconds(TDateTime t);
TDateTime Now();

// XML Schema dateTime: parses with or without zone (no zone means UTC) and converts to local
// time, dropping fractions of a second. Returns nullopt when the text is not a dateTime.
std::optional<TDateTime> ParseXsdDateTime(std::string_view text);
// "YYYY-MM-DDTHH:MM:SS.mmm" followed by the local offset "+hh:mm"/"-hh:mm", or "Z" at offset 0.
std::string FormatXsdDateTime(TDateTime t);

// Storage form "YYYY-MM-DD HH:MM:SS" (sorts and compares as a date; exact to the second).
std::string FormatStorageDateTime(TDateTime t);
std::optional<TDateTime> ParseStorageDateTime(std::string_view text);

}  // namespace kx
