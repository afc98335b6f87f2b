// Decoding of arguments and the literal layout of responses, on the brand lookup's types.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <ctime>

#include "catalog/KXMarca.h"
#include "soap/ArgumentDecoder.h"
#include "soap/RequestEnvelope.h"
#include "soap/ResponseEncoder.h"
#include "support/Xml.h"

namespace kx {
namespace {

// Runs the body with the server's zone fixed at UTC-3 (no daylight saving).
class UtcMinus3 : public ::testing::Test {
 protected:
  // Saves TZ and whether it was set at all, so TearDown can restore or unset it. tzset makes the C
  // library reread the zone. In "<-03>3", the brackets quote the zone name, 3 is hours west of
  // UTC, and no daylight-saving part follows.
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    saved_ = tz ? tz : "";
    had_ = tz != nullptr;
    ::setenv("TZ", "<-03>3", 1);
    ::tzset();
  }
  void TearDown() override {
    if (had_) ::setenv("TZ", saved_.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::string saved_;
  bool had_ = false;
};

// DecodeInteger trims blanks and reaches INT32_MIN. Booleans accept true and false in any case, as
// well as 1 and 0. Doubles accept the NaN and -INF spellings.
TEST(ArgumentDecoding, ScalarsConvertExactly) {
  EXPECT_EQ(soap::DecodeInteger(" 12 "), 12);
  EXPECT_EQ(soap::DecodeInteger("-2147483648"), INT32_MIN);
  EXPECT_TRUE(soap::DecodeBoolean("TRUE"));
  EXPECT_TRUE(soap::DecodeBoolean("1"));
  EXPECT_FALSE(soap::DecodeBoolean(" False "));
  EXPECT_FALSE(soap::DecodeBoolean("0"));
  EXPECT_DOUBLE_EQ(soap::DecodeDouble("1234.5"), 1234.5);
  EXPECT_DOUBLE_EQ(soap::DecodeDouble(" -0.25 "), -0.25);
  EXPECT_TRUE(std::isnan(soap::DecodeDouble("NaN")));
  EXPECT_EQ(soap::DecodeDouble("-INF"), -HUGE_VAL);
}

// Each of these must throw SoapFault: texts that are not integers, 2147483648 (one past
// INT32_MAX), an empty string, "yes", a comma as decimal separator, month 13, and free text given
// as a date.
TEST(ArgumentDecoding, TextsThatDoNotConvertAreFaults) {
  const std::vector<std::function<void()>> bad = {
      [] { soap::DecodeInteger("abc"); },     [] { soap::DecodeInteger("12.5"); },
      [] { soap::DecodeInteger("1e999"); },   [] { soap::DecodeInteger("2147483648"); },
      [] { soap::DecodeInteger(""); },        [] { soap::DecodeBoolean("yes"); },
      [] { soap::DecodeDouble("1,5"); },      [] { soap::DecodeDouble("abc"); },
      [] { soap::DecodeDateTime("2024-13-01T00:00:00"); },
      [] { soap::DecodeDateTime("yesterday"); },
  };
  for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_THROW(bad[i](), soap::SoapFault) << i;
}

// Argument lookup ignores case, so "P" finds <p>. Whitespace-only text and surrounding blanks are
// kept, and entity and character references resolve to UTF-8. CDATA is joined and comments are
// dropped. xsi:nil and a missing element both give no value.
TEST(RequestDecoding, ArgumentTextsKeepWhatWasSent) {
  struct Case {
    std::string element, expected;
  };
  const std::vector<Case> cases = {
      {"<p>  </p>", "  "},
      {"<p> a &amp; b &lt;c&gt; &quot;&apos; </p>", " a & b <c> \"' "},
      {"<p>&#233;&#xE9;&#x41;</p>", "\xC3\xA9\xC3\xA9" "A"},
      {"<p><![CDATA[a&b <x>]]><!-- & --></p>", "a&b <x>"},
      {"<p xsi:nil=\"true\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">x</p>", "<absent>"},
      {"<q>x</q>", "<absent>"},
  };
  for (const auto& c : cases) {
    auto env = soap::RequestEnvelope::Parse(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><Op>" +
        c.element + "</Op></s:Body></s:Envelope>");
    EXPECT_EQ(env.OperationName(), "Op");
    EXPECT_EQ(env.Argument("P").value_or("<absent>"), c.expected) << c.element;
  }
}

// Example: "10:00:00.999+01:00" is 09:00 UTC, which is 06:00 at UTC-3, and the fraction is
// dropped. A time with no zone is read as UTC, so it also becomes 07:00.
TEST_F(UtcMinus3, DateTimesAreConvertedToLocalTime) {
  struct Case {
    const char* text;
    int hour;
  };
  const Case cases[] = {{"2024-03-01T10:00:00", 7},
                        {"2024-03-01T10:00:00-03:00", 10},
                        {"2024-03-01T10:00:00Z", 7},
                        {"2024-03-01T10:00:00.999+01:00", 6}};
  for (const auto& c : cases) {
    DateTimeParts p = DecodeDateTime(soap::DecodeDateTime(c.text));
    EXPECT_EQ(p.hour, c.hour) << c.text;
    EXPECT_EQ(p.minute, 0);
    EXPECT_EQ(p.second, 0) << "fractions are dropped";
    EXPECT_EQ(p.millisecond, 0);
  }
}

// Doubles use up to 15 significant digits, so one third prints fifteen 3s. 1e20 and 1.5e-7 get an
// upper-case E exponent. Date-times are written in local time, with milliseconds and the zone
// offset.
TEST_F(UtcMinus3, ValuesAreWrittenInTheirWireFormats) {
  double d = 1234.5, zero = 0.0, big = 1e20, small = 1.5e-7, third = 1.0 / 3.0;
  bool f = false;
  int32_t i = -7;
  TDateTime t = EncodeDateTime({2024, 3, 1, 10, 5, 9, 0});
  EXPECT_EQ(soap::ScalarText(soap::DoubleType(), &d), "1234.5");
  EXPECT_EQ(soap::ScalarText(soap::DoubleType(), &zero), "0");
  EXPECT_EQ(soap::ScalarText(soap::DoubleType(), &big), "1E20");
  EXPECT_EQ(soap::ScalarText(soap::DoubleType(), &small), "1.5E-7");
  EXPECT_EQ(soap::ScalarText(soap::DoubleType(), &third), "0.333333333333333");
  EXPECT_EQ(soap::ScalarText(soap::BooleanType(), &f), "false");
  EXPECT_EQ(soap::ScalarText(soap::IntegerType(), &i), "-7");
  EXPECT_EQ(soap::ScalarText(soap::DateTimeType(), &t), "2024-03-01T10:05:09.000-03:00");
}

// Encodes r as the response of the port's first operation, which the expected PesquisarResponse
// element shows to be Pesquisar.
std::string Encode(const TResultadoMarca& r) {
  const auto& port = TKX_Marca::PortType();
  OutputBuffer out;
  soap::EncodeResponse(out, port, port.operations[0], &r);
  return out.ToString();
}

TEST(ResponseLayout, ElementsLandInTheirTypesNamespaces) {
  TResultadoMarca r(nullptr);
  auto m = std::make_unique<TMarca>();
  m->codigo_marca = 3;
  m->marca = "ACME & <Co>";
  r.Dados.push_back(std::move(m));
  auto unnamed = std::make_unique<TMarca>();
  // Only ativo is set on this second brand, so it shows which empty fields are left out.
  unnamed->ativo = false;
  r.Dados.push_back(std::move(unnamed));
  std::string body = Encode(r);
  test::Xml xml(body);

  struct Case {
    const char* element;
    const char* ns;
  };
  // Each element is written in the namespace of the type that declares it. The wrapper, the
  // result, the status and the brand fields each get their own URN.
  const Case cases[] = {{"PesquisarResponse", "urn:uKXMarcaIntf-KX_Marca"},
                        {"return", "urn:uResultadoMarca"},
                        {"StatusRetorno", "urn:uResultadoMarca"},
                        {"Dados", "urn:uResultadoMarca"},
                        {"TMarca", "urn:uResultadoMarca"},
                        {"Codigo", "urn:uRequisicao"},
                        {"Mensagem", "urn:uRequisicao"},
                        {"codigo_marca", "urn:uMarca"},
                        {"marca", "urn:uMarca"},
                        {"ativo", "urn:uMarca"}};
  for (const auto& c : cases) {
    auto all = xml.All(c.element);
    ASSERT_FALSE(all.empty()) << c.element;
    for (const auto& e : all) EXPECT_EQ(e.ns, c.ns) << c.element;
  }
  auto items = xml.All("TMarca");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].childNames, (std::vector<std::string>{"codigo_marca", "marca", "ativo"}));
  EXPECT_EQ(items[1].childNames, (std::vector<std::string>{"codigo_marca", "ativo"}))
      << "an empty text is left out";
  EXPECT_EQ(xml.All("marca")[0].text, "ACME & <Co>");
  EXPECT_EQ(xml.All("ativo")[1].text, "false");
  // Literal layout: no xsi:type attributes and no SOAP-encoded array types, with the XML
  // declaration at the very start.
  EXPECT_EQ(body.find("xsi:type"), std::string::npos);
  EXPECT_EQ(body.find("arrayType"), std::string::npos);
  EXPECT_EQ(body.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
}

// An empty Mensagem and an empty Dados array are both omitted, leaving StatusRetorno as the only
// child of return.
TEST(ResponseLayout, EmptyMessageAndEmptyArrayAreLeftOut) {
  TResultadoMarca r(nullptr);
  r.StatusRetorno->Codigo = 7;
  r.StatusRetorno->Mensagem = "";
  test::Xml xml(Encode(r));
  EXPECT_EQ(xml.Text("Codigo"), "7");
  EXPECT_FALSE(xml.Has("Mensagem"));
  EXPECT_FALSE(xml.Has("Dados"));
  EXPECT_EQ(xml.All("return")[0].childNames, std::vector<std::string>{"StatusRetorno"});
}

// XML parsing turns a raw carriage return into a line feed, so the encoder must write it in a form
// that survives. The "\rStackTrace" texts of the -99 messages depend on this.
TEST(ResponseLayout, CarriageReturnSurvivesParsing) {
  TResultadoMarca r(nullptr);
  r.StatusRetorno->Mensagem = "a\rb";
  test::Xml xml(Encode(r));
  EXPECT_EQ(xml.Text("Mensagem"), "a\rb");
}

}  // namespace
}  // namespace kx
