// Bulk rows for volume work on the sandbox ERP: products (with a price in every price region and
// stock in every e-commerce branch) and customers (natural and legal persons with valid
// CPF/CNPJ check digits, addresses inside a sales area's postal-code range). Rows refer to the
// registers already in the file (brands, hierarchy, regions, sales areas, cities) and get codes
// above the highest in use. The generator is seeded, so the same call gives the same rows. The
// caller owns the transaction; each statement is prepared once and rebound per row.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "erp/ParamFilial.h"
#include "erp/Sandbox.h"
#include "erp/Statement.h"
#include "erp/Utf8.h"

namespace kx::erp {

namespace {

// Every value in a run comes from one engine in a fixed sequence, so adding, removing or
// reordering any draw changes every row generated after it.
class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}
  // Returns a value in [0, n) from the engine output taken modulo n; callers must pass a positive
  // n.
  int64_t Below(int64_t n) { return static_cast<int64_t>(engine_() % static_cast<uint64_t>(n)); }
  template <typename T>
  const T& Pick(const std::vector<T>& v) { return v[static_cast<size_t>(Below(static_cast<int64_t>(v.size())))]; }
  // True for a draw below percent out of 100: Chance(0) is never true and Chance(100) always is.
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  std::mt19937_64 engine_;
};

// Reads the first column of the first row, or 0 when the query yields no row.
int64_t MaxCode(sqlite3* db, const char* sql) {
  Statement q(db, sql);
  return q.Step() ? q.Int(0) : 0;
}

// Collects the first column of every row in query order, so callers that need two lists to line up
// give both queries the same filter and ORDER BY.
std::vector<int64_t> Codes(sqlite3* db, const char* sql) {
  std::vector<int64_t> codes;
  Statement q(db, sql);
  while (q.Step()) codes.push_back(q.Int(0));
  return codes;
}

// Same as Codes, but reads the first column as text.
std::vector<std::string> Texts(sqlite3* db, const char* sql) {
  std::vector<std::string> texts;
  Statement q(db, sql);
  while (q.Step()) texts.push_back(q.Text(0));
  return texts;
}

// Appends the check digit of an EAN-13 to its first twelve digits.
int64_t Ean13(int64_t first12) {
  // Weights alternate 3 and 1 starting from the rightmost digit; for 400638133393 the weighted sum
  // is 89, so the check digit is (10 - 9) % 10 = 1, giving 4006381333931.
  int sum = 0;
  int64_t n = first12;
  for (int i = 0; i < 12; ++i, n /= 10) sum += static_cast<int>(n % 10) * (i % 2 == 0 ? 3 : 1);
  return first12 * 10 + (10 - sum % 10) % 10;
}

// Each pass weights the leading digits and appends one digit, mod 11 with remainders 0 and 1
// giving 0; the second weight list is one longer, so it also covers the digit the first pass
// appended.
std::string WithCheckDigits(std::string digits, const std::vector<int>& firstWeights,
                            const std::vector<int>& secondWeights) {
  for (const auto* weights : {&firstWeights, &secondWeights}) {
    int sum = 0;
    for (size_t i = 0; i < weights->size(); ++i) sum += (digits[i] - '0') * (*weights)[i];
    const int rest = sum % 11;
    digits += static_cast<char>('0' + (rest < 2 ? 0 : 11 - rest));
  }
  return digits;
}

// Nine random digits plus two check digits; for base 123456789 the sums 210 and 255 leave
// remainders 1 and 2, giving digits 0 and 9 and "123.456.789-09".
std::string Cpf(Random& r) {
  std::string base;
  for (int i = 0; i < 9; ++i) base += static_cast<char>('0' + r.Below(10));
  const std::string d = WithCheckDigits(base, {10, 9, 8, 7, 6, 5, 4, 3, 2},
                                        {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
  return d.substr(0, 3) + "." + d.substr(3, 3) + "." + d.substr(6, 3) + "-" + d.substr(9);
}

// Eight random digits, then the fixed block 0001, then two check digits from the 12- and 13-weight
// lists, formatted as NN.NNN.NNN/NNNN-NN.
std::string Cnpj(Random& r) {
  std::string base;
  for (int i = 0; i < 8; ++i) base += static_cast<char>('0' + r.Below(10));
  base += "0001";
  const std::string d = WithCheckDigits(base, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2},
                                        {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
  return d.substr(0, 2) + "." + d.substr(2, 3) + "." + d.substr(5, 3) + "/" + d.substr(8, 4) +
         "-" + d.substr(12);
}

// Keeps only ASCII digits: "01.234-567" becomes "01234567"; an input without digits gives "".
std::string Digits(const std::string& s) {
  std::string d;
  for (char c : s) {
    if (c >= '0' && c <= '9') d += c;
  }
  return d;
}

// Lower-case ASCII form of a name for an e-mail address: Portuguese accented capitals lose their
// accents, blanks become dots, anything else is dropped.
std::string EmailName(const std::string& s) {
  // Only upper-case accented letters are listed, so lower-case accented letters and any other
  // non-ASCII character produce nothing.
  static const struct {
    const char* utf8;
    char ascii;
  } kFolds[] = {{"Á", 'a'}, {"À", 'a'}, {"Â", 'a'}, {"Ã", 'a'}, {"É", 'e'}, {"Ê", 'e'},
                {"Í", 'i'}, {"Ó", 'o'}, {"Ô", 'o'}, {"Õ", 'o'}, {"Ú", 'u'}, {"Ü", 'u'},
                {"Ç", 'c'}};
  std::string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // ASCII letters come out lower-case and a blank becomes a dot; digits and punctuation fall
    // through and are dropped.
    if (c >= 'A' && c <= 'Z') out += static_cast<char>(c - 'A' + 'a');
    else if (c >= 'a' && c <= 'z') out += static_cast<char>(c);
    else if (c == ' ') out += '.';
    // A single-byte character is done here; only lead bytes of multi-byte sequences go on to the
    // fold lookup.
    if (c < 0x80) {
      ++i;
      continue;
    }
    // Sequence length comes from the lead byte's high bits; a byte that matches no lead pattern,
    // such as a stray continuation byte, counts as length 1 and is skipped.
    const size_t length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    for (const auto& f : kFolds) {
      // Compares exactly length bytes at i with the fold's UTF-8 text, so "Ç" becomes 'c' and an
      // unlisted sequence adds nothing.
      if (s.compare(i, length, f.utf8) == 0) out += f.ascii;
    }
    i += length;
  }
  return out;
}

// The four codes of one subcategory: its section's department, the section, the category and the
// subcategory.
struct Hierarchy {
  int64_t depto, secao, categoria, subcategoria;
};

// One entry per subcategory row whose section exists; the join supplies the department, which the
// subcategory row lacks.
std::vector<Hierarchy> Hierarchies(sqlite3* db) {
  std::vector<Hierarchy> h;
  Statement q(db,
              "SELECT S.CODEPTO, SC.CODSEC, SC.CODCATEGORIA, SC.CODSUBCATEGORIA"
              " FROM KXSUBCATEGORIA SC JOIN KXSECAO S ON S.CODSEC = SC.CODSEC");
  while (q.Step()) h.push_back({q.Int(0), q.Int(1), q.Int(2), q.Int(3)});
  return h;
}

}  // namespace

// A count of zero or less writes nothing.
void AddBulkProducts(sqlite3* db, int64_t count) {
  if (count <= 0) return;
  // Each function builds its own engine, so product rows do not depend on whether customers were
  // generated first.
  Random r(20240501);
  // Codes start at 100001 at the lowest, and otherwise just above the highest existing product.
  const int64_t first = std::max<int64_t>(MaxCode(db, "SELECT MAX(CODPROD) FROM KXPRODUT"), 100000) + 1;
  const std::vector<Hierarchy> hierarchies = Hierarchies(db);
  // Active, named brands, in the same order for codes and names.
  const char* activeBrands =
      " FROM KXMARCA WHERE MARCA IS NOT NULL AND IFNULL(ATIVO, 'S') = 'S' ORDER BY CODMARCA";
  // Both lists use the same WHERE and ORDER BY, so brands[i] and brandNames[i] describe the same
  // brand; a NULL ATIVO counts as active.
  const std::vector<int64_t> brands = Codes(db, (std::string("SELECT CODMARCA") + activeBrands).c_str());
  const std::vector<std::string> brandNames =
      Texts(db, (std::string("SELECT MARCA") + activeBrands).c_str());
  const std::vector<int64_t> regions = Codes(db, "SELECT NUMREGIAO FROM KXREGIAO");
  // Stock rows go only to branches whose ECOMMERCE parameter is 'S'.
  const std::vector<std::string> branches = Texts(
      db, "SELECT CODFILIAL FROM KXPARAMFILIAL WHERE NOME = 'ECOMMERCE' AND VALOR = 'S'");

  struct Kind {
    const char* name;
    const char* unit;
    std::vector<const char*> sizes;
  };
  // Each kind fixes the product noun and unit; the size is picked from that kind's own list.
  const std::vector<Kind> kinds = {
      {"BISCOITO", "PC", {"90G", "140G", "200G"}},     {"SUCO", "UN", {"200ML", "1L", "1,5L"}},
      {"ARROZ", "PC", {"1KG", "2KG", "5KG"}},           {"FEIJÃO", "PC", {"500G", "1KG"}},
      {"MACARRÃO", "PC", {"500G", "1KG"}},              {"ÓLEO DE SOJA", "UN", {"900ML"}},
      {"AZEITE", "UN", {"250ML", "500ML"}},             {"SABONETE", "UN", {"85G", "90G"}},
      {"SHAMPOO", "UN", {"200ML", "400ML"}},            {"DESINFETANTE", "UN", {"500ML", "2L"}},
      {"AMACIANTE", "UN", {"500ML", "2L", "5L"}},       {"ESPONJA", "PC", {"3UN", "4UN"}},
      {"COPO DESCARTÁVEL", "PC", {"50UN", "100UN"}},    {"GUARDANAPO", "PC", {"50UN"}},
      {"MOLHO DE TOMATE", "UN", {"300G", "340G"}},      {"CHOCOLATE", "UN", {"90G", "170G"}},
      {"FARINHA DE TRIGO", "PC", {"1KG", "5KG"}},       {"AÇÚCAR", "PC", {"1KG", "5KG"}},
      {"SAL", "PC", {"1KG"}},                            {"VINAGRE", "UN", {"750ML"}},
      {"CAFÉ", "PC", {"250G", "500G"}},                  {"LEITE", "UN", {"1L"}}};
  const std::vector<std::string> variants = {"INTEGRAL", "TRADICIONAL", "LIGHT", "PREMIUM",
                                             "ORGÂNICO", "ZERO", "EXTRA", "ESPECIAL", "CLÁSSICO"};
  const std::vector<std::string> packages = {"PACOTE", "FRASCO", "CAIXA", "GARRAFA", "SACHÊ"};

  // GTINCODAUXILIAR and MULTIPLO are literals, so parameters 8 to 11 are the hierarchy, 12 the
  // brand, 18 OBS2, 19 ENVIAECOMMERCE and 20 NOMEECOMMERCE.
  Statement product(
      db,
      "INSERT INTO KXPRODUT (CODPROD, DESCRICAO, EMBALAGEM, UNIDADE, QTUNITCX, CODFAB,"
      " CODAUXILIAR, GTINCODAUXILIAR, CODEPTO, CODSEC, CODCATEGORIA, CODSUBCATEGORIA, CODMARCA,"
      " PESOBRUTO, PESOLIQ, LARGURAM3, ALTURAM3, COMPRIMENTOM3, MULTIPLO, OBS2, ENVIAECOMMERCE,"
      " NOMEECOMMERCE, DTCADASTRO)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, 13, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?,"
      " '2024-01-15 00:00:00')");
  // One price row per region, each with PERDESCMAX 10.
  Statement price(db,
                  "INSERT INTO KXTABPR (NUMREGIAO, CODPROD, PVENDA1, PERDESCMAX) VALUES (?, ?, ?, 10)");
  // QTBLOQUEADA and QTPENDENTE are always 0; only total and reserved stock vary.
  Statement stock(db,
                  "INSERT INTO KXEST (CODFILIAL, CODPROD, QTESTGER, QTBLOQUEADA, QTRESERV,"
                  " QTPENDENTE) VALUES (?, ?, ?, 0, ?, 0)");

  // Codes run from first to first + count - 1 with no gaps.
  for (int64_t code = first; code < first + count; ++code) {
    // The brand index is drawn only when brands exist; otherwise it stays 0 and is never read.
    const size_t brandIndex = brands.empty() ? 0 : static_cast<size_t>(r.Below(static_cast<int64_t>(brands.size())));
    const Kind& kind = r.Pick(kinds);
    const std::string size = kind.sizes[static_cast<size_t>(r.Below(static_cast<int64_t>(kind.sizes.size())))];
    std::string description = std::string(kind.name) + " " + r.Pick(variants);
    if (!brands.empty()) description += " " + brandNames[brandIndex];
    // The size is appended before cutting, so a long name can lose the size; the 60 limit applies
    // to the whole description.
    description = TruncateUtf8(description + " " + size, 60);
    // Gross weight runs from 0.050 to 5.049; net weight is 95% of it.
    const double weight = static_cast<double>(r.Below(5000) + 50) / 1000.0;

    // Reset clears the previous row's execution before the new values are bound to the same
    // prepared statement.
    product.Reset();
    product.Bind(1, code).Bind(2, description).Bind(3, TruncateUtf8(r.Pick(packages) + " " + size, 20));
    product.Bind(4, kind.unit);
    // QTUNITCX runs from 1 to 24; CODFAB is "F" followed by the product code.
    product.Bind(5, static_cast<int64_t>(1 + r.Below(24))).Bind(6, "F" + std::to_string(code));
    // The prefix plus code % 1000000000 stays at twelve digits; code 100001 gives 789000100001
    // before its check digit is appended.
    product.Bind(7, Ean13(789000000000 + code % 1000000000));
    // Without any subcategory, all four hierarchy columns are NULL rather than partly filled.
    if (hierarchies.empty()) {
      for (int i = 8; i <= 11; ++i) product.Bind(i, nullptr);
    } else {
      const Hierarchy& h = r.Pick(hierarchies);
      product.Bind(8, h.depto).Bind(9, h.secao).Bind(10, h.categoria).Bind(11, h.subcategoria);
    }
    if (brands.empty()) product.Bind(12, nullptr);
    else product.Bind(12, brands[brandIndex]);
    product.Bind(13, weight).Bind(14, weight * 0.95);
    // Each of the three dimensions runs from 0.05 to 0.44.
    product.Bind(15, 0.05 + static_cast<double>(r.Below(40)) / 100.0);
    product.Bind(16, 0.05 + static_cast<double>(r.Below(40)) / 100.0);
    product.Bind(17, 0.05 + static_cast<double>(r.Below(40)) / 100.0);
    product.Bind(18, r.Chance(3) ? "FL" : "");
    // About 10% 'N'; otherwise an even split between 'S' and "", so 'S' and "" each come to about
    // 45%; the second draw happens only when the first fails.
    product.Bind(19, r.Chance(10) ? "N" : (r.Chance(50) ? "S" : ""));
    product.Bind(20, TruncateUtf8(description, 100)).Run();

    // Base price runs from 0.99 to 500.98.
    const double base = static_cast<double>(r.Below(50000) + 99) / 100.0;
    for (size_t i = 0; i < regions.size(); ++i) {
      price.Reset();
      // Region index i adds 2% per step and truncates to cents: base 9.99 at i = 1 gives 1018.98,
      // cut to 10.18.
      price.BindAll(regions[i], code, static_cast<double>(static_cast<int64_t>(
                                          base * (1.0 + 0.02 * static_cast<double>(i)) * 100)) /
                                          100.0)
          .Run();
    }
    for (const std::string& branch : branches) {
      stock.Reset();
      // Total stock runs from 0 to 499 and reserved stock from 0 to 4.
      stock.BindAll(branch, code, r.Below(500), r.Below(5)).Run();
    }
  }
}

void AddBulkCustomers(sqlite3* db, int64_t count) {
  if (count <= 0) return;
  Random r(19700101);
  // Customer codes start right after the highest existing one, or at 1 in an empty table.
  const int64_t first = MaxCode(db, "SELECT MAX(CODCLI) FROM KXCLIENT") + 1;

  // Sales area with its postal-code range as plain integers.
  struct Area {
    int64_t codpraca;
    std::string nome;
    int64_t cepFrom, cepTo;
  };
  std::vector<Area> areas;
  {
    Statement q(db,
                "SELECT CODPRACA, PRACA, CEPINICIAL, CEPFINAL FROM KXPRACA"
                " WHERE CEPINICIAL IS NOT NULL AND CEPFINAL IS NOT NULL");
    while (q.Step()) {
      // Postal codes are reduced to digits, so "08000-000" and "07000000" both parse, to 8000000
      // and 7000000.
      const std::string from = Digits(q.Text(2)), to = Digits(q.Text(3));
      // An area whose code has no digits at all is left out of the draw.
      if (from.empty() || to.empty()) continue;
      areas.push_back({q.Int(0), q.Text(1), std::stoll(from), std::stoll(to)});
    }
  }
  // City register row; ibge goes to CODMUNICIPIO.
  struct City {
    int64_t codcidade, ibge;
    std::string nome, uf;
  };
  std::vector<City> cities;
  {
    Statement q(db, "SELECT CODCIDADE, CODIBGE, NOMECIDADE, UF FROM KXCIDADE");
    while (q.Step()) cities.push_back({q.Int(0), q.Int(1), q.Text(2), q.Text(3)});
  }
  // The city a sales area is named after ("SÃO PAULO - ZONA LESTE" lies in SÃO PAULO).
  auto cityOf = [&](const std::string& area) -> const City* {
    const City* best = nullptr;
    for (const City& c : cities) {
      // Prefix test; the longest matching city name wins, so "SÃO PAULO - ZONA LESTE" picks SÃO
      // PAULO even if a shorter name also matches.
      if (area.rfind(c.nome, 0) == 0 && (!best || c.nome.size() > best->nome.size())) best = &c;
    }
    if (best) return best;
    // A random city is drawn only when no name matches, which adds one draw to the sequence for
    // that customer.
    return cities.empty() ? nullptr : &r.Pick(cities);
  };
  // Ordered by code because only the first activity is used.
  const std::vector<int64_t> activities = Codes(db, "SELECT CODATIV FROM KXATIVI ORDER BY CODATIV");
  const std::vector<std::string> charges = Texts(db, "SELECT CODCOB FROM KXCOB");
  const std::vector<int64_t> plans = Codes(db, "SELECT CODPLPAG FROM KXPLPAG");
  // The storefront seller from the general parameters; when it is absent, CODUSUR1 is bound as
  // NULL.
  const auto seller = ValorParametro(db, "USUARIOECOMMERCE", "99");

  const std::vector<std::string> firstNames = {
      "ANA", "BRUNO", "CARLA", "DANIEL", "EDUARDA", "FELIPE", "GABRIELA", "HUGO", "ISABELA",
      "JOSÉ", "LARISSA", "MATEUS", "NATÁLIA", "OTÁVIO", "PATRÍCIA", "RAFAEL", "SÍLVIA", "TIAGO",
      "VANESSA", "WAGNER"};
  const std::vector<std::string> surnames = {
      "SILVA", "SANTOS", "OLIVEIRA", "SOUZA", "RODRIGUES", "FERREIRA", "ALVES", "PEREIRA",
      "LIMA", "GOMES", "COSTA", "RIBEIRO", "MARTINS", "CARVALHO", "ARAÚJO", "MELO", "BARBOSA"};
  const std::vector<std::string> trades = {"MERCEARIA", "PADARIA", "RESTAURANTE", "DISTRIBUIDORA",
                                           "FARMÁCIA", "EMPÓRIO", "LANCHONETE", "HOTEL"};
  const std::vector<std::string> streets = {"RUA DAS FLORES", "AV BRASIL", "RUA SETE DE SETEMBRO",
                                            "RUA TIRADENTES", "AV SANTOS DUMONT", "RUA DA PAZ",
                                            "RUA SÃO JOÃO", "AV INDEPENDÊNCIA"};
  const std::vector<std::string> districts = {"CENTRO", "JARDIM AMÉRICA", "VILA NOVA",
                                              "BELA VISTA", "SANTA CRUZ", "BOA VISTA"};

  // Numbered parameters are reused: ?1 fills CODCLI and CODCLIPRINC, ?9 both e-mail columns, and
  // ?23 to ?29 the delivery, commercial and billing addresses alike.
  Statement insert(
      db,
      "INSERT INTO KXCLIENT (CODCLI, CLIENTE, FANTASIA, TIPOFJ, CGCENT, CGEENTAUX, IEENT, DTNASC,"
      " EMAIL, EMAILNFE, ENVIONFEEMAILCOM, CODCLIWEB, CODCLIPRINC, CODUSUR1, CODPRACA, CODCIDADE,"
      " CODMUNICIPIO, CODPAIS, CODATV1, CODCOB, CODPLPAG, LIMCRED, BLOQUEIO, DTEXCLUSAO,"
      " CONSUMIDORFINAL, CONTRIBUINTE, OBS, DTCADASTRO,"
      " ENDERENT, NUMEROENT, BAIRROENT, MUNICENT, ESTENT, CEPENT, TELENT,"
      " ENDERCOM, NUMEROCOM, BAIRROCOM, MUNICCOM, ESTCOM, CEPCOM, TELCOM,"
      " ENDERCOB, NUMEROCOB, BAIRROCOB, MUNICCOB, ESTCOB, CEPCOB, TELCOB)"
      " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?9, 'S', ?10, ?1, ?11, ?12, ?13, ?14, 1058,"
      " ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, 'CLIENTE E-COMMERCE NOVO', '2024-02-01 00:00:00',"
      " ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?23, ?24, ?25, ?26, ?27, ?28, ?29,"
      " ?23, ?24, ?25, ?26, ?27, ?28, ?29)");

  for (int64_t code = first; code < first + count; ++code) {
    // About one customer in five is a legal person.
    const bool company = r.Chance(20);
    const std::string surname = r.Pick(surnames);
    // Persons get a first name, a random surname and the drawn surname; companies get a trade, the
    // surname and "LTDA".
    const std::string name = company ? r.Pick(trades) + " " + surname + " LTDA"
                                     : r.Pick(firstNames) + " " + r.Pick(surnames) + " " + surname;
    const std::string document = company ? Cnpj(r) : Cpf(r);
    const Area* area = areas.empty() ? nullptr : &r.Pick(areas);
    const City* city = area ? cityOf(area->nome) : (cities.empty() ? nullptr : &r.Pick(cities));
    char cep[32] = "";
    if (area) {
      // Draws from cepFrom up to cepTo - 1; the max keeps Below's argument positive, so an empty
      // or inverted range yields cepFrom.
      const int64_t value = area->cepFrom + r.Below(std::max<int64_t>(1, area->cepTo - area->cepFrom));
      // Five digits, a hyphen and the last three: 8012345 becomes "08012-345"; with no area the
      // code stays "".
      std::snprintf(cep, sizeof cep, "%05lld-%03lld", static_cast<long long>(value / 1000),
                    static_cast<long long>(value % 1000));
    }
    char phone[32];
    // The area code is always (11); the first four digits run from 3000 to 9999.
    std::snprintf(phone, sizeof phone, "(11)%04lld-%04lld", static_cast<long long>(3000 + r.Below(7000)),
                  static_cast<long long>(r.Below(10000)));
    char birth[40];
    // Years 1950 to 2004, and days capped at 28 so every month gives a valid date.
    std::snprintf(birth, sizeof birth, "%04lld-%02lld-%02lld 00:00:00",
                  static_cast<long long>(1950 + r.Below(55)), static_cast<long long>(1 + r.Below(12)),
                  static_cast<long long>(1 + r.Below(28)));

    insert.Reset();
    // The trade name draws a second trade, which may differ from the one in the company name.
    insert.Bind(1, code).Bind(2, TruncateUtf8(name, 60)).Bind(3, company ? TruncateUtf8(r.Pick(trades) + " " + surname, 40) : "");
    insert.Bind(4, company ? "J" : "F").Bind(5, document).Bind(6, Digits(document));
    // Companies get a twelve-digit registration from 100000000000 to 999999999998; persons get
    // "ISENTO".
    insert.Bind(7, company ? std::to_string(100000000000 + r.Below(899999999999)) : "ISENTO");
    insert.Bind(8, company ? "" : birth);
    insert.Bind(9, EmailName(TruncateUtf8(name, 30)) + std::to_string(code) + "@exemplo.com.br");
    insert.Bind(10, 10000000 + code);
    if (seller) insert.Bind(11, *seller);
    else insert.Bind(11, nullptr);
    if (area) insert.Bind(12, area->codpraca);
    else insert.Bind(12, nullptr);
    if (city) insert.Bind(13, city->codcidade).Bind(14, city->ibge);
    else insert.Bind(13, nullptr).Bind(14, nullptr);
    // Every generated customer takes the lowest activity code.
    if (activities.empty()) insert.Bind(15, nullptr);
    else insert.Bind(15, activities.front());
    // Without charge types, CODCOB is bound as "" rather than NULL.
    insert.Bind(16, charges.empty() ? std::string() : r.Pick(charges));
    if (plans.empty()) insert.Bind(17, nullptr);
    else insert.Bind(17, r.Pick(plans));
    insert.Bind(18, company ? 2000.0 : 500.0);
    // About 2% are blocked, and separately about 1% get an exclusion date.
    insert.Bind(19, r.Chance(2) ? "S" : "N");
    insert.Bind(20, r.Chance(1) ? "2024-03-01 00:00:00" : "");
    // Persons are final consumers and not taxpayers; companies are the reverse.
    insert.Bind(21, company ? "N" : "S").Bind(22, company ? "S" : "N");
    insert.Bind(23, r.Pick(streets)).Bind(24, std::to_string(1 + r.Below(3000)));
    insert.Bind(25, r.Pick(districts)).Bind(26, city ? TruncateUtf8(city->nome, 15) : "");
    // City name and state stay "" when no city register exists.
    insert.Bind(27, city ? city->uf : "").Bind(28, std::string(cep)).Bind(29, std::string(phone));
    insert.Run();
  }
  // Raises the next customer number to one past the last code written, never lowers it, and treats
  // NULL as 1; first 8 with count 100 gives 108.
  Statement counter(db, "UPDATE KXCONSUM SET PROXNUMCLI = ?1 WHERE IFNULL(PROXNUMCLI, 1) < ?1");
  counter.Bind(1, first + count).Run();
}

}  // namespace kx::erp
