// The sandbox schema: the tables and columns the service uses, the ERP's rules on sizes and
// dates, its install rows, the database user, and how the file is created.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <ostream>
#include <string>

#include "base/Exception.h"
#include "erp/RetornoImportacao.h"
#include "erp/Sandbox.h"
#include "support/Sandbox.h"

namespace kx::test {
namespace {

// One entry per table: its required column names are held as a single space-separated string,
// split later by stream extraction, so the number of spaces or line wraps between names makes no
// difference.
struct TableColumns {
  const char* table;
  const char* columns;
};

// Every column the service's statements name, per table.
const TableColumns kRequired[] = {
    {"KXMARCA", "CODMARCA MARCA ATIVO"},
    {"KXSUBMARCA", "CODSUBMARCA DESCSUBMARCA"},
    {"KXFILIAL", "CODIGO RAZAOSOCIAL FANTASIA CGC ENDERECO CIDADE UF CEP"},
    {"KXPARAMFILIAL", "NOME CODFILIAL VALOR"},
    {"KXREGIAO", "NUMREGIAO CODFILIAL"},
    {"KXTABPR", "NUMREGIAO CODPROD PVENDA1 PERDESCMAX"},
    {"KXTABPRCLI", "CODCLI NUMREGIAO CODFILIALNF"},
    {"KXPRODUT",
     "CODEPTO CODSEC CODCATEGORIA CODSUBCATEGORIA CODPROD CODFAB GTINCODAUXILIAR CODAUXILIAR "
     "GTINCODAUXILIAR2 CODAUXILIAR2 DESCRICAO EMBALAGEM ALTURA ALTURATOTAL DIAMETROINTERNO "
     "DIAMETROEXTERNO UNIDADE QTUNITCX PESOBRUTO PESOLIQ NOMEECOMMERCE SUBTITULOECOMMERCE "
     "TITULOECOMMERCE INFORMACOESTECNICAS DADOSTECNICOS CODMARCA CODSUBMARCA LARGURAM3 ALTURAM3 "
     "COMPRIMENTOM3 NUMORIGINAL MULTIPLO OBS2 DTEXCLUSAO ENVIAECOMMERCE"},
    {"KXPRODUTOBS", "CODPROD TIPOOBS TEXTO"},
    {"KXDEPTO", "CODEPTO DESCRICAO ENVIAECOMMERCE"},
    {"KXSECAO", "CODSEC DESCRICAO CODEPTO ENVIAECOMMERCE"},
    {"KXCATEGORIA", "CODSEC CODCATEGORIA CATEGORIA ENVIAECOMMERCE"},
    {"KXSUBCATEGORIA", "CODSEC CODCATEGORIA CODSUBCATEGORIA SUBCATEGORIA ENVIAECOMMERCE"},
    {"KXEST", "CODFILIAL CODPROD QTESTGER QTBLOQUEADA QTRESERV QTPENDENTE"},
    {"KXCLIENT",
     "CODCLI CODCLIWEB EMAIL CLIENTE FANTASIA TIPOFJ CGCENT IMENT IEENT DTNASC TELENT TELCELENT "
     "TELCOM RG ORGAORG ENDERCOM NUMEROCOM COMPLEMENTOCOM BAIRROCOM CEPCOM MUNICCOM CODMUNICIPIO "
     "ESTCOM CODPAIS BLOQUEIO DTEXCLUSAO CODPRACA CODCOB CODPLPAG CODCIDADE CODUSUR1 UFRG CODATV1 "
     "CEPENT CEPCOB CGCENTREGA MUNICENT MUNICCOB BAIRROENT BAIRROCOB ENDERENT ENDERCOB NUMEROENT "
     "NUMEROCOB COMPLEMENTOENT COMPLEMENTOCOB ESTENT PAISENT TELCOB FAXCLI OBSENTREGA1 LIMCRED "
     "UTILIZAIESIMPLIFICADA CONSUMIDORFINAL CONTRIBUINTE CALCULAST CLIENTEFONTEST CGEENTAUX "
     "CODCLIPRINC EMAILNFE ENVIONFEEMAILCOM OBSERVACAO PONTOREFER ESTCOB FAXCOM OBS DTCADASTRO "
     "CODFILIALNF DTULTALTER"},
    {"KXPRACA", "CODPRACA PRACA CEPINICIAL CEPFINAL NUMREGIAO"},
    {"KXCIDADE", "CODCIDADE NOMECIDADE CODIBGE UF"},
    {"KXATIVI", "CODATIV"},
    {"KXPLPAG", "CODPLPAG PERTXFIM"},
    {"KXCOB", "CODCOB"},
    {"KXUSUARI", "CODUSUR"},
    {"KXCONSUM", "PROXNUMCLI"},
    {"KXPEDCTEMP",
     "NUMPEDWEB NUMPEDCLI NUMPEDRCA NUMPEDORIGEM TIPOINTEGRACAO INTEGRADORA CODFILIAL CODCLI "
     "CODUSUR DATA DTENTREGA CODCOB CODPLPAG OBSINTEGRACAO1 OBSINTEGRACAO2 IMPORTADO "
     "CODFORNECFRETE VLFRETE OBS1 OBS2 OBSENTREGA1 OBSENTREGA2 OBSENTREGA3 ORIGEMPED CODFILIALNF "
     "VLTROCO CONDVENDA PRAZOMEDIO CODADMCARTAO CODAUTORIZACAOTEFWEB VLDESCONTOCUPOM "
     "CUPOMDESCONTO NSUTEF VALIDARNIVELVENDA VLDESCONTOFINANCEIRO TRANSACAO DTABERTURAPEDPALM "
     "VLOUTRASDESP DESCINTERMEDIADOR CNPJINTERMEDIADOR IDCOB NUMPED CODRETORNO OBSERVACAO_KX "
     "DTIMPORTACAO"},
    {"KXPEDITEMP",
     "NUMPEDWEB NUMPEDCLI NUMPEDRCA TIPOINTEGRACAO CODCLI CODUSUR DATA CODPROD CODAUXILIAR QT "
     "NUMSEQ PVENDA PERDESC INTEGRADORA OBSINTEGRACAO2 IDVENDA CODRETORNO"},
    {"KXRETORNOIMPORTARVENDAS", "CODRETORNO TIPORETORNO DESCRICAO"},
    {"KXPEDC",
     "NUMPED NUMPEDWEB NUMPEDRCA NUMPEDCLI INTEGRADORA POSICAO DATA CODCLI CODUSUR CODFILIAL "
     "CODPLPAG CODCOB VLTOTAL NUMCAR NUMORCA NUMORCAFILIAL ORIGEMPED CONDVENDA TOTPESO TOTVOLUME "
     "NUMTRANSVENDA CODPOSTAGEM DTENTREGA"},
    {"KXPEDI", "NUMPED DATA CODPROD QT PVENDA PTABELA NUMSEQ PBASERCA CODAUXILIAR"},
    {"KXNFCAN",
     "DATAEMISSAO CODFUNCCANC DATACANC VLTOTAL CODCLI MOTIVO NUMPED NUMCAR CODROTINA DESCRICAO "
     "CODUSUR NUMORCA NUMORCAFILIAL NUMPEDRCA CODPLPAG CODCOB CODFILIAL ORIGEMPED CONDVENDA "
     "TOTPESO TOTVOLUME HORACANC NUMPEDCLI NUMTRANSVENDA"},
    {"KXNFCANITEM",
     "DATAEMISSAO CODFUNCCANC DATACANC CODPROD QT PVENDA PTABELA NUMSEQ CODCLI MOTIVO NUMPED "
     "NUMCAR DESCRICAO PBASERCA HORACANC CODAUXILIAR"},
    {"KXNFSAID",
     "NUMTRANSVENDA NUMPED NUMNOTA SERIE ESPECIE DTCANCEL DTSAIDA CONDVENDA VLTOTAL VLTOTGER "
     "TIPOVENDA CODCLI CODCLINF CODUSUR NUMCAR"},
    {"KXMOV", "NUMTRANSVENDA QT QTCONT QTDEVOL"},
    {"KXESTCOM", "NUMTRANSVENDA NUMTRANSENT"},
    {"KXNFENT", "NUMTRANSENT CODDEVOL DTEMISSAO"},
    {"KXTABDEV", "CODDEVOL MOTIVO TIPO"},
    {"KXCARREG", "NUMCAR"},
    {"KXDOCELETRONICO", "NUMTRANSACAO MOVIMENTO XMLNFE XMLCTE XMLCCE"},
    {"DUAL", "DUMMY"},
};

// gtest builds a new fixture object for every test, so each test constructs its own Sandbox
// member.
class SchemaTest : public ::testing::Test {
 protected:
  Sandbox sb;
};

TEST_F(SchemaTest, HoldsEveryTableAndColumnTheServiceUses) {
  for (const TableColumns& t : kRequired) {
    std::set<std::string> present;
    for (const auto& row : sb.Rows("SELECT name FROM pragma_table_info(?)", {t.table})) {
      present.insert(row[0].AsString());
    }
    EXPECT_FALSE(present.empty()) << "missing table " << t.table;
    std::istringstream wanted(t.columns);
    // Names are compared exactly, so a column declared in a different letter case counts as
    // missing.
    for (std::string column; wanted >> column;) {
      EXPECT_TRUE(present.count(column)) << "missing column " << t.table << "." << column;
    }
  }
}

// DUAL must hold exactly one row with DUMMY 'X', so a statement written as SELECT expression FROM
// DUAL returns a single value.
TEST_F(SchemaTest, DualHasOneRow) {
  auto rows = sb.Rows("SELECT DUMMY FROM DUAL");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0].AsString(), "X");
}

// Install rows: KXCONSUM must hold one row whose next customer number is 1, and each entry of
// erp::CatalogoRetornos must appear exactly once with the same type and description; the last
// check rejects any row whose type is neither 'C' nor 'I'.
TEST_F(SchemaTest, ComesWithTheCounterRowAndTheReturnCodeCatalogue) {
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXCONSUM").AsInteger(), 1);
  EXPECT_EQ(sb.Scalar("SELECT PROXNUMCLI FROM KXCONSUM").AsInteger(), 1);
  for (const erp::RetornoCatalogo& r : erp::CatalogoRetornos()) {
    auto rows = sb.Rows("SELECT TIPORETORNO, DESCRICAO FROM KXRETORNOIMPORTARVENDAS"
                        " WHERE CODRETORNO = ?", {int64_t{r.codigo}});
    ASSERT_EQ(rows.size(), 1u) << r.codigo;
    EXPECT_EQ(rows[0][0].AsString(), r.tipo);
    EXPECT_EQ(rows[0][1].AsString(), r.descricao);
  }
  EXPECT_EQ(sb.Scalar("SELECT COUNT(*) FROM KXRETORNOIMPORTARVENDAS"
                      " WHERE TIPORETORNO NOT IN ('C', 'I')").AsInteger(), 0);
}

struct SizeCase {
  const char* table;
  const char* column;
  int size;
};
// Lets gtest print a case as TABLE.COLUMN in failure messages instead of dumping the struct's
// bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.table << "." << c.column; }

// Inherits SchemaTest, so each parameter case also runs against a new Sandbox.
class ColumnSizeTest : public SchemaTest, public ::testing::WithParamInterface<SizeCase> {};

// Sizes the service relies on: it cuts these values to them on insert, and a longer value sent
// on update must fail as Oracle's does.
TEST_P(ColumnSizeTest, TakesItsSizeInCharactersAndRefusesOneMore) {
  const SizeCase& c = GetParam();
  const std::string insert = std::string("INSERT INTO ") + c.table + " (" + c.column + ") VALUES (?)";
  std::string fits;
  // Built from a two-byte character, so a limit counted in bytes would refuse the value at half
  // its size; for ESTCOM with size 2, the 2-character, 4-byte value must be accepted and the
  // 3-character, 5-byte one refused.
  for (int i = 0; i < c.size; ++i) fits += "Ç";  // two bytes, one character
  EXPECT_NO_THROW(sb.Exec(insert, {fits}));
  // The longer value must raise db::EDatabaseError naming TABLE.COLUMN; if no exception is thrown,
  // ADD_FAILURE records it, and an exception of any other type escapes and fails the test.
  try {
    sb.Exec(insert, {fits + "A"});
    ADD_FAILURE() << c.table << "." << c.column << " took " << c.size + 1 << " characters";
  } catch (const db::EDatabaseError& e) {
    EXPECT_NE(std::string(e.what()).find(std::string(c.table) + "." + c.column),
              std::string::npos)
        << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Customer, ColumnSizeTest,
    ::testing::Values(SizeCase{"KXCLIENT", "ENDERENT", 40}, SizeCase{"KXCLIENT", "ENDERCOM", 40},
                      SizeCase{"KXCLIENT", "NUMEROENT", 6}, SizeCase{"KXCLIENT", "COMPLEMENTOENT", 80},
                      SizeCase{"KXCLIENT", "BAIRROCOB", 40}, SizeCase{"KXCLIENT", "MUNICENT", 15},
                      SizeCase{"KXCLIENT", "ESTCOM", 2}, SizeCase{"KXCLIENT", "CEPENT", 9},
                      SizeCase{"KXCLIENT", "TELENT", 13}, SizeCase{"KXCLIENT", "TELCOM", 13},
                      SizeCase{"KXNFCAN", "MOTIVO", 100}, SizeCase{"KXPEDCTEMP", "CODFILIAL", 2}),
    [](const auto& info) {
      // The parameter name becomes the test name, for example KXCLIENT_ENDERENT, so each table and
      // column pair must be unique and contain only letters, digits and underscores.
      return std::string(info.param.table) + "_" + info.param.column;
    });

// DATA accepts only text of the form YYYY-MM-DD HH:MM:SS; a date without time, a day-first date,
// the T separator and a numeric string are each refused with a message naming KXPEDC.DATA, and a
// value bound as a double is refused as well, although its message is not checked.
TEST_F(SchemaTest, DatesMustBeStoredInTheirFullForm) {
  EXPECT_NO_THROW(sb.Exec("INSERT INTO KXPEDC (NUMPED, DATA) VALUES (1, ?)",
                          {"2024-05-02 00:00:00"}));
  for (const char* bad : {"2024-05-02", "02/05/2024 00:00:00", "2024-05-02T10:00:00", "45414.5"}) {
    try {
      sb.Exec("INSERT INTO KXPEDC (NUMPED, DATA) VALUES (2, ?)", {bad});
      ADD_FAILURE() << bad << " was stored";
    } catch (const db::EDatabaseError& e) {
      EXPECT_NE(std::string(e.what()).find("KXPEDC.DATA"), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(sb.Exec("INSERT INTO KXPEDC (NUMPED, DATA) VALUES (3, ?)", {45414.5}),
               db::EDatabaseError);
}

// Staged headers are unique per integrator and web order number: 7001 is accepted for integrator
// 19 and for integrator 7, but a second 19/7001 is refused; items of that order are refused when a
// NUMSEQ repeats.
TEST_F(SchemaTest, AStagedOrderExistsOncePerIntegrator) {
  const char* header = "INSERT INTO KXPEDCTEMP (INTEGRADORA, NUMPEDWEB) VALUES (?, ?)";
  sb.Exec(header, {int64_t{19}, 7001.0});
  sb.Exec(header, {int64_t{7}, 7001.0});
  EXPECT_THROW(sb.Exec(header, {int64_t{19}, 7001.0}), db::EDatabaseError);
  const char* item = "INSERT INTO KXPEDITEMP (INTEGRADORA, NUMPEDWEB, NUMSEQ) VALUES (19, 7001, ?)";
  sb.Exec(item, {int64_t{1}});
  sb.Exec(item, {int64_t{2}});
  EXPECT_THROW(sb.Exec(item, {int64_t{1}}), db::EDatabaseError);
}

// One VALOR per NOME and CODFILIAL: the same name on branch 2 is accepted, while a second row for
// branch 1 is refused even though its value differs.
TEST_F(SchemaTest, ParameterHasOneValuePerBranch) {
  const char* insert = "INSERT INTO KXPARAMFILIAL (NOME, CODFILIAL, VALOR) VALUES (?, ?, ?)";
  sb.Exec(insert, {"ECOMMERCE", "1", "S"});
  sb.Exec(insert, {"ECOMMERCE", "2", "S"});
  EXPECT_THROW(sb.Exec(insert, {"ECOMMERCE", "1", "N"}), db::EDatabaseError);
}

TEST_F(SchemaTest, FileIsInWalModeAndVersioned) {
  EXPECT_EQ(sb.Scalar("PRAGMA journal_mode").AsString(), "wal");
  EXPECT_EQ(sb.Scalar("PRAGMA user_version").AsInteger(), 1);
}

// Reads the whole file in binary; a file that cannot be opened yields an empty string, because the
// failed stream produces an empty iterator range.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The -wal file is read as well, because in WAL mode recent pages may exist only there. The
// non-empty assert stops the password check from passing on no data at all. The user name must
// appear in clear, the password must not, and SANDBOX_DBUSER must hold at least one row.
TEST(SandboxFileTest, KeepsTheUserButNeverItsPasswordInClear) {
  Sandbox sb;
  const std::string bytes = FileBytes(sb.Path()) + FileBytes(sb.Path() + "-wal");
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.find(Sandbox::kPassword), std::string::npos);
  EXPECT_NE(bytes.find(Sandbox::kUser), std::string::npos);
  EXPECT_GE(sb.Scalar("SELECT COUNT(*) FROM SANDBOX_DBUSER").AsInteger(), 1);
}

class SandboxFileCreationTest : public ::testing::Test {
 protected:
  // Options that CreateSandboxFile should accept, which each test then changes in one field to
  // provoke a failure or an overwrite.
  erp::SandboxOptions Options() {
    erp::SandboxOptions o;
    o.user = "ECOMMERCE";
    o.password = "outra-senha";
    return o;
  }
  // Collects the names of every entry in the directory, subdirectories included, so any leftover
  // temporary file shows up in the comparison.
  std::set<std::string> DirEntries() {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(sb.Dir())) {
      names.insert(e.path().filename().string());
    }
    return names;
  }
  // The directory already contains this Sandbox's erp-sandbox.db, which is why every expected
  // listing includes that name.
  Sandbox sb;  // provides the directory
};

// An existing file must make CreateSandboxFile throw and stay byte for byte unchanged. With
// overwrite set, the file is replaced by an SQLite database, shown by the header text at offset 0,
// and no extra file may remain beside it.
TEST_F(SandboxFileCreationTest, RefusesToReplaceAFileUnlessAsked) {
  const std::string path = sb.Dir() + "/outro.db";
  { std::ofstream(path) << "dados de outra pessoa"; }
  EXPECT_THROW(erp::CreateSandboxFile(path, Options()), Exception);
  EXPECT_EQ(FileBytes(path), "dados de outra pessoa");

  erp::SandboxOptions replace = Options();
  replace.overwrite = true;
  erp::CreateSandboxFile(path, replace);
  EXPECT_EQ(FileBytes(path).rfind("SQLite format 3", 0), 0u);
  EXPECT_EQ(DirEntries(), (std::set<std::string>{"erp-sandbox.db", "outro.db"}));
}

// Three failures are tried: an empty user, a parent directory that does not exist, and a path that
// is the directory itself. Afterwards only erp-sandbox.db may remain, so no partial file may be
// left behind.
TEST_F(SandboxFileCreationTest, FailureLeavesNoFileBehind) {
  erp::SandboxOptions noUser = Options();
  noUser.user.clear();
  EXPECT_THROW(erp::CreateSandboxFile(sb.Dir() + "/a.db", noUser), Exception);
  EXPECT_THROW(erp::CreateSandboxFile(sb.Dir() + "/nao-existe/b.db", Options()), Exception);
  EXPECT_THROW(erp::CreateSandboxFile(sb.Dir(), Options()), Exception);
  EXPECT_EQ(DirEntries(), std::set<std::string>{"erp-sandbox.db"});
}

}  // namespace
}  // namespace kx::test
