/*
 * Unit tests for db::Value: how a null value reads through each accessor, how integer, float, text
 * and date-time values convert to one another, and which conversions throw EConvertError with what
 * message. A case table drives the conversion checks, its expected string doubling as the failure
 * label.
 */
#include "db/Value.h"

#include <gtest/gtest.h>

#include "base/Exception.h"

namespace kx::db {
namespace {

TEST(Value, NullReadsAsZeroEmptyOrDateZero) {
  const Value v;
  EXPECT_TRUE(v.IsNull());
  EXPECT_EQ(v.AsInteger(), 0);
  EXPECT_EQ(v.AsFloat(), 0.0);
  EXPECT_EQ(v.AsString(), "");
  EXPECT_EQ(v.AsDateTime().value, 0.0);
  // Empty text is stored as null, so it reads exactly like a default-constructed Value.
  EXPECT_TRUE(Value::Text("").IsNull());
}

TEST(Value, Conversions) {
  // A date-time is a day count with the time of day as the fraction: noon on 2024-02-29 is day
  // 45351 plus 0.5, which the DateTime row expects from AsInteger and AsFloat.
  const TDateTime leapNoon = EncodeDateTime({2024, 2, 29, 12, 0, 0, 0});
  struct Case {
    Value value;
    int64_t asInteger;
    double asFloat;
    const char* asString;
  } cases[] = {
      {Value::Integer(-42), -42, -42.0, "-42"},
      {Value::Float(12.75), 12, 12.75, "12.75"},
      {Value::Float(-12.75), -12, -12.75, "-12.75"},  // toward zero
      {Value::Float(1e20 / 1e5), 1000000000000000, 1e15, "1E15"},
      {Value::Text("17"), 17, 17.0, "17"},
      {Value::Text(" 17 "), 17, 17.0, " 17 "},
      {Value::DateTime(leapNoon), 45351, 45351.5, "2024-02-29 12:00:00"},
  };
  // Float to integer truncates toward zero (12.75 gives 12, -12.75 gives -12); text with
  // surrounding spaces still converts to 17 while AsString keeps the spaces; 1e15 as a float
  // prints as "1E15".
  for (const Case& c : cases) {
    EXPECT_EQ(c.value.AsInteger(), c.asInteger) << c.asString;
    EXPECT_DOUBLE_EQ(c.value.AsFloat(), c.asFloat) << c.asString;
    EXPECT_EQ(c.value.AsString(), c.asString);
  }
  // AsDateTime reads back the same "YYYY-MM-DD hh:mm:ss" text AsString produces, and takes a float
  // as the day count.
  EXPECT_EQ(Value::Text("2024-02-29 12:00:00").AsDateTime(), leapNoon);
  EXPECT_EQ(Value::Float(45351.5).AsDateTime(), leapNoon);
}

TEST(Value, TextThatIsNotANumberOrDateFails) {
  try {
    Value::Text("abc").AsFloat();
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    EXPECT_STREQ(e.ClassName(), "EConvertError");
  }
  // A fraction cannot be read as an integer, a comma is not a decimal separator, only the
  // ISO-style date text converts, and a float beyond the 64-bit range throws instead of wrapping.
  EXPECT_THROW(Value::Text("12.5").AsInteger(), EConvertError);
  EXPECT_THROW(Value::Text("1,5").AsFloat(), EConvertError);
  EXPECT_THROW(Value::Text("15/01/2024").AsDateTime(), EConvertError);
  EXPECT_THROW(Value::Float(1e300).AsInteger(), EConvertError);
}

}  // namespace
}  // namespace kx::db
