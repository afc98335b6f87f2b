// The ERP tables of the sandbox, declared compactly and turned into SQLite DDL.
//
// Column types follow the ERP's Oracle types:
//   I      NUMBER holding codes and counts         -> INTEGER
//   N      NUMBER holding amounts and quantities   -> NUMERIC
//   V<n>   VARCHAR2(n)                             -> TEXT, at most n characters
//   D      DATE, stored as "YYYY-MM-DD HH:MM:SS"   -> TEXT in that exact form
//   C      CLOB                                    -> TEXT
// Oracle refuses a value larger than its column and a malformed date; the sandbox does the same
// through named CHECK constraints, so the error names the column, on the tables that the service
// itself writes. The registers it only reads go without them: every connection parses the whole
// schema, and a request opens one or two connections.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "erp/RetornoImportacao.h"
#include "erp/Sandbox.h"
#include "erp/Statement.h"

namespace kx::erp {

namespace {

// One index to create on a table: columns is a comma-separated list copied verbatim into CREATE
// INDEX and also turned into the index name by IndexName, and unique selects CREATE UNIQUE INDEX.
struct Index {
  const char* columns;
  bool unique = false;
};

// One table in compact form: columns is split by ParseColumns into a name and a type code per
// column, primaryKey names one column, several separated by commas, or is empty, and indexes are
// created right after the table by CreateSchema.
struct Table {
  const char* name;
  const char* columns;     // "NAME TYPE, NAME TYPE, ..."
  const char* primaryKey;  // column list, or "" for none
  std::vector<Index> indexes;
};

// Built once on first call and kept for the program's life; DDL is generated from these strings on
// each CreateSchema call, and a type letter other than I, N, V, D or C makes schema creation
// throw.
const std::vector<Table>& Tables() {
  static const std::vector<Table> tables = {
      // Catalogue registers
      {"KXMARCA", "CODMARCA I, MARCA V40, ATIVO V1", "CODMARCA", {}},
      {"KXSUBMARCA", "CODSUBMARCA I, DESCSUBMARCA V40, CODMARCA I", "CODSUBMARCA", {}},
      {"KXDEPTO", "CODEPTO I, DESCRICAO V40, ENVIAECOMMERCE V1", "CODEPTO", {}},
      {"KXSECAO", "CODSEC I, CODEPTO I, DESCRICAO V40, ENVIAECOMMERCE V1", "CODSEC",
       {{"CODEPTO"}}},
      {"KXCATEGORIA", "CODSEC I, CODCATEGORIA I, CATEGORIA V40, ENVIAECOMMERCE V1",
       "CODSEC, CODCATEGORIA", {{"CODCATEGORIA"}}},
      {"KXSUBCATEGORIA",
       "CODSEC I, CODCATEGORIA I, CODSUBCATEGORIA I, SUBCATEGORIA V40, ENVIAECOMMERCE V1",
       "CODSEC, CODCATEGORIA, CODSUBCATEGORIA", {}},
      {"KXPRODUT",
       "CODPROD I, DESCRICAO V60, EMBALAGEM V20, UNIDADE V2, QTUNITCX N, CODFAB V20, "
       "CODAUXILIAR I, GTINCODAUXILIAR I, CODAUXILIAR2 I, GTINCODAUXILIAR2 I, "
       "CODEPTO I, CODSEC I, CODCATEGORIA I, CODSUBCATEGORIA I, CODMARCA I, CODSUBMARCA I, "
       "PESOBRUTO N, PESOLIQ N, ALTURA N, ALTURATOTAL N, DIAMETROINTERNO N, DIAMETROEXTERNO N, "
       "LARGURAM3 N, ALTURAM3 N, COMPRIMENTOM3 N, MULTIPLO N, NUMORIGINAL V30, OBS2 V2, "
       "DTCADASTRO D, DTEXCLUSAO D, ENVIAECOMMERCE V1, NOMEECOMMERCE V100, "
       "TITULOECOMMERCE V200, SUBTITULOECOMMERCE V200, INFORMACOESTECNICAS C, DADOSTECNICOS C",
       "CODPROD", {{"CODMARCA"}, {"CODEPTO"}, {"CODSEC, CODCATEGORIA, CODSUBCATEGORIA"}}},
      {"KXPRODUTOBS", "CODPROD I, TIPOOBS V2, TEXTO V4000", "", {{"CODPROD, TIPOOBS"}}},
      // Branches, parameters, prices and stock
      {"KXFILIAL",
       "CODIGO V2, RAZAOSOCIAL V60, FANTASIA V40, CGC V18, IE V15, ENDERECO V60, BAIRRO V40, "
       "CIDADE V40, UF V2, CEP V10, TELEFONE V20, CODCIDADE I",
       "CODIGO", {}},
      {"KXPARAMFILIAL", "NOME V50, CODFILIAL V2, VALOR V1000, TITULO V300", "",
       {{"NOME, CODFILIAL", true}}},
      {"KXREGIAO", "NUMREGIAO I, REGIAO V40, CODFILIAL V2", "NUMREGIAO", {}},
      {"KXTABPR", "NUMREGIAO I, CODPROD I, PVENDA1 N, PERDESCMAX N, DTULTALTPVENDA D",
       "NUMREGIAO, CODPROD", {{"CODPROD"}}},
      {"KXTABPRCLI", "CODCLI I, NUMREGIAO I, CODFILIALNF V2", "", {{"CODCLI"}}},
      {"KXEST",
       "CODFILIAL V2, CODPROD I, QTESTGER N, QTRESERV N, QTBLOQUEADA N, QTPENDENTE N, "
       "DTULTENT D",
       "CODFILIAL, CODPROD", {{"CODPROD"}}},
      // Customers and their registers
      {"KXCLIENT",
       "CODCLI I, CLIENTE V60, FANTASIA V40, TIPOFJ V1, CGCENT V18, CGEENTAUX V18, IEENT V15, "
       "IMENT V15, RG V15, ORGAORG V10, UFRG V2, DTNASC D, EMAIL V100, EMAILNFE V100, "
       "ENVIONFEEMAILCOM V1, CODCLIWEB N, CODCLIPRINC I, CODUSUR1 I, CODPRACA I, CODCIDADE I, "
       "CODMUNICIPIO I, CODPAIS I, CODATV1 I, CODCOB V4, CODPLPAG I, LIMCRED N, BLOQUEIO V1, "
       "DTEXCLUSAO D, DTCADASTRO D, DTULTALTER D, OBS V80, OBSERVACAO V200, OBSENTREGA1 V75, "
       "PONTOREFER V60, CONSUMIDORFINAL V1, CONTRIBUINTE V1, UTILIZAIESIMPLIFICADA V1, "
       "CALCULAST V1, CLIENTEFONTEST V1, CODFILIALNF V2, CGCENTREGA V18, "
       "ENDERENT V40, NUMEROENT V6, COMPLEMENTOENT V80, BAIRROENT V40, MUNICENT V15, "
       "ESTENT V2, CEPENT V9, PAISENT V20, TELENT V13, TELCELENT V20, FAXCLI V13, "
       "ENDERCOM V40, NUMEROCOM V6, COMPLEMENTOCOM V80, BAIRROCOM V40, MUNICCOM V15, "
       "ESTCOM V2, CEPCOM V9, TELCOM V13, FAXCOM V13, "
       "ENDERCOB V40, NUMEROCOB V6, COMPLEMENTOCOB V80, BAIRROCOB V40, MUNICCOB V15, "
       "ESTCOB V2, CEPCOB V9, TELCOB V13",
       "CODCLI", {{"CODCLIWEB"}, {"CGCENT"}}},
      {"KXPRACA", "CODPRACA I, PRACA V25, NUMREGIAO I, CEPINICIAL V10, CEPFINAL V10, SITUACAO V1",
       "CODPRACA", {}},
      {"KXCIDADE", "CODCIDADE I, NOMECIDADE V40, CODIBGE I, UF V2", "CODCIDADE", {{"CODIBGE"}}},
      {"KXATIVI", "CODATIV I, RAMO V40", "CODATIV", {}},
      {"KXCOB", "CODCOB V4, COBRANCA V40", "CODCOB", {}},
      {"KXPLPAG", "CODPLPAG I, DESCRICAO V40, NUMDIAS I, PERTXFIM N, VLMINPEDIDO N", "CODPLPAG",
       {}},
      {"KXUSUARI",
       "CODUSUR I, NOME V40, EMAIL V100, CODFILIAL V2, PERCENT N, BLOQUEIO V1, DTTERMINO D",
       "CODUSUR", {}},
      {"KXCONSUM",
       "PROXNUMCLI I, PROXNUMPED I, PROXNUMTRANSVENDA I, PROXNUMTRANSENT I, PROXNUMNOTA I, "
       "PROXNUMCAR I",
       "", {}},
      // Staged storefront orders
      {"KXPEDCTEMP",
       "NUMPEDWEB N, NUMPEDCLI V15, NUMPEDRCA N, NUMPEDORIGEM N, NUMPED N, TIPOINTEGRACAO V1, "
       "INTEGRADORA I, IMPORTADO V1, CODFILIAL V2, CODFILIALNF V2, CODCLI I, CODUSUR I, "
       "CODFORNECFRETE I, CONDVENDA I, DATA D, DTENTREGA D, DTABERTURAPEDPALM D, "
       "DTIMPORTACAO D, CODCOB V4, CODPLPAG I, OBS1 V100, OBS2 V100, OBSINTEGRACAO1 V100, "
       "OBSINTEGRACAO2 V100, OBSENTREGA1 V75, OBSENTREGA2 V75, OBSENTREGA3 V75, IDCOB N, "
       "VLFRETE N, ORIGEMPED V1, VLTROCO N, VLOUTRASDESP N, PRAZOMEDIO I, CODADMCARTAO V20, "
       "CODAUTORIZACAOTEFWEB V40, NSUTEF V40, TRANSACAO N, VALIDARNIVELVENDA V1, "
       "VLDESCONTOFINANCEIRO N, CUPOMDESCONTO V40, VLDESCONTOCUPOM N, DESCINTERMEDIADOR V60, "
       "CNPJINTERMEDIADOR V18, CODRETORNO V200, OBSERVACAO_KX V1000",
       "", {{"INTEGRADORA, NUMPEDWEB", true}, {"NUMPED"}}},
      {"KXPEDITEMP",
       "NUMPEDWEB N, NUMPEDCLI V15, NUMPEDRCA N, TIPOINTEGRACAO V1, INTEGRADORA I, CODCLI I, "
       "CODUSUR I, DATA D, CODPROD I, CODAUXILIAR I, QT N, NUMSEQ I, PVENDA N, PERDESC N, "
       "OBSINTEGRACAO2 V100, IDVENDA I, CODRETORNO V200",
       "", {{"INTEGRADORA, NUMPEDWEB, NUMSEQ", true}}},
      {"KXRETORNOIMPORTARVENDAS", "CODRETORNO I, TIPORETORNO V1, DESCRICAO V200", "CODRETORNO",
       {}},
      // ERP orders and their cancellation
      {"KXPEDC",
       "NUMPED I, NUMPEDWEB N, NUMPEDRCA N, NUMPEDCLI V15, INTEGRADORA I, POSICAO V1, DATA D, "
       "DTABERTURAPEDPALM D, CODCLI I, CODUSUR I, CODEMITENTE I, CODFILIAL V2, CODFILIALNF V2, "
       "CODCOB V4, CODPLPAG I, CODPRACA I, NUMREGIAO I, CONDVENDA I, ORIGEMPED V1, VLTOTAL N, "
       "VLATEND N, VLTABELA N, VLFRETE N, VLOUTRASDESP N, VLDESCONTO N, NUMITENS I, TOTPESO N, "
       "TOTVOLUME N, NUMCAR I, NUMORCA I, NUMORCAFILIAL V2, NUMTRANSVENDA I, CODPOSTAGEM V40, "
       "DTFAT D, DTENTREGA D, OBS1 V100, OBS2 V100, OBSENTREGA1 V75, OBSENTREGA2 V75, "
       "OBSENTREGA3 V75, CUPOMDESCONTO V40, NSUTEF V40, CODAUTORIZACAOTEFWEB V40, "
       "DESCINTERMEDIADOR V60, CNPJINTERMEDIADOR V18",
       "NUMPED", {{"NUMPEDWEB, INTEGRADORA"}, {"NUMPEDRCA"}, {"NUMTRANSVENDA"}}},
      {"KXPEDI",
       "NUMPED I, NUMSEQ I, CODPROD I, CODAUXILIAR I, QT N, PVENDA N, PTABELA N, PBASERCA N, "
       "PERDESC N, DATA D, CODCLI I, CODUSUR I, POSICAO V1, CODFILIALRETIRA V2",
       "", {{"NUMPED"}}},
      {"KXNFCAN",
       "NUMPED I, NUMPEDRCA N, NUMPEDCLI V15, NUMTRANSVENDA I, NUMNOTA I, DATAEMISSAO D, "
       "DATACANC D, HORACANC D, CODFUNCCANC I, MOTIVO V100, DESCRICAO V100, CODROTINA I, "
       "VLTOTAL N, CODCLI I, CODUSUR I, CODFILIAL V2, CODPLPAG I, CODCOB V4, ORIGEMPED V1, "
       "CONDVENDA I, NUMCAR I, NUMORCA I, NUMORCAFILIAL V2, TOTPESO N, TOTVOLUME N",
       "", {{"NUMPED"}, {"NUMPEDRCA"}}},
      {"KXNFCANITEM",
       "NUMPED I, NUMSEQ I, CODPROD I, CODAUXILIAR I, QT N, PVENDA N, PTABELA N, PBASERCA N, "
       "CODCLI I, NUMCAR I, DATAEMISSAO D, DATACANC D, HORACANC D, CODFUNCCANC I, "
       "MOTIVO V100, DESCRICAO V100",
       "", {{"NUMPED"}}},
      // Invoicing, loads, returns and electronic documents
      {"KXNFSAID",
       "NUMTRANSVENDA I, NUMNOTA I, SERIE V3, ESPECIE V2, CHAVENFE V44, SITUACAONFE I, "
       "NUMPED I, CODCLI I, CODCLINF I, CODUSUR I, CODUSUR2 I, CODSUPERVISOR I, CODFILIAL V2, "
       "CODFILIALNF V2, CONDVENDA I, TIPOVENDA V2, VLTOTAL N, VLTOTGER N, VLFRETE N, "
       "TOTPESO N, NUMCAR I, UF V2, DTSAIDA D, DTENTREGA D, DTCANCEL D, CODFUNCCANC I, "
       "FUNCCANC V30, MOTIVOCANC V200",
       "NUMTRANSVENDA", {{"NUMPED"}, {"NUMNOTA, SERIE"}}},
      {"KXMOV",
       "NUMTRANSVENDA I, NUMTRANSENT I, NUMPED I, NUMNOTA I, NUMSEQ I, CODPROD I, CODFILIAL V2, "
       "CODOPER V2, CODCLI I, DTMOV D, QT N, QTCONT N, QTDEVOL N, PUNIT N, DTCANCEL D",
       "", {{"NUMTRANSVENDA"}, {"NUMTRANSENT"}}},
      {"KXCARREG",
       "NUMCAR I, DESTINO V60, DTSAIDA D, DTFECHA D, DTRETORNO D, CODMOTORISTA I, "
       "NOMEMOTORISTA V40, PLACA V8, TOTPESO N, VLTOTAL N",
       "NUMCAR", {}},
      {"KXESTCOM", "NUMTRANSVENDA I, NUMTRANSENT I, DTESTORNO D, VLESTORNO N", "",
       {{"NUMTRANSVENDA"}, {"NUMTRANSENT"}}},
      {"KXNFENT",
       "NUMTRANSENT I, NUMNOTA I, SERIE V3, ESPECIE V2, DTEMISSAO D, DTENT D, CODDEVOL I, "
       "CODFILIAL V2, CODFORNEC I, TIPODESCARGA V1, VLTOTAL N, OBS V100",
       "NUMTRANSENT", {}},
      {"KXTABDEV", "CODDEVOL I, MOTIVO V100, TIPO V2", "CODDEVOL", {}},
      {"KXDOCELETRONICO",
       "NUMTRANSACAO I, MOVIMENTO V1, CHAVE V44, XMLNFE C, XMLCTE C, XMLCCE C, DTGERACAO D", "",
       {{"NUMTRANSACAO, MOVIMENTO"}}},
      // Oracle's one-row table
      {"DUAL", "DUMMY V1", "", {}},
  };
  return tables;
}

// One parsed column: the name as written and a type code such as I, N, C, D or V40, whose first
// character picks the SQL type and, for V, whose rest is the size.
struct Column {
  std::string name;
  std::string type;
};

// Splits on commas, then lets stream extraction skip the blanks around each part, so " CODMARCA I"
// yields name CODMARCA and type I. Words after the type are ignored; an item with no type, such as
// one between two adjacent commas, yields an empty type that ColumnDefinition rejects by throwing.
std::vector<Column> ParseColumns(std::string_view text) {
  std::vector<Column> columns;
  std::istringstream in{std::string(text)};
  std::string item;
  while (std::getline(in, item, ',')) {
    std::istringstream parts(item);
    Column c;
    parts >> c.name >> c.type;
    columns.push_back(c);
  }
  return columns;
}

// Exact, case-sensitive match against each comma-separated key part after trimming blanks:
// InKey("CODSEC, CODCATEGORIA", "CODCATEGORIA") is true through the second part. An empty key has
// no parts and gives false.
bool InKey(std::string_view key, std::string_view column) {
  std::istringstream in{std::string(key)};
  std::string part;
  while (std::getline(in, part, ',')) {
    std::istringstream trimmed(part);
    std::string name;
    trimmed >> name;
    if (name == column) return true;
  }
  return false;
}

// Tables the service writes (customer registration, order staging and cancellation, counters).
bool WrittenByTheService(std::string_view table) {
  // Linear scan with exact, case-sensitive comparison; a table missing from this list gets no size
  // or date checks.
  static constexpr std::string_view kWritten[] = {"KXCLIENT", "KXCONSUM",    "KXPEDCTEMP",
                                                  "KXPEDITEMP", "KXPEDC",    "KXPEDI",
                                                  "KXNFCAN",  "KXNFCANITEM"};
  for (std::string_view w : kWritten)
    if (w == table) return true;
  return false;
}

std::string ColumnDefinition(const Table& t, const Column& c, bool integerKey) {
  const std::string qualified = std::string(t.name) + "." + c.name;
  std::string def = c.name + " ";
  // On read-only registers, V and D columns become bare TEXT with no CHECK, while I, N and C go
  // through the switch as on written tables; the early return must still add NOT NULL for key
  // columns, so KXFILIAL.CODIGO V2 becomes CODIGO TEXT NOT NULL.
  if (!WrittenByTheService(t.name) && (c.type[0] == 'D' || c.type[0] == 'V')) {
    def += "TEXT";
    if (!integerKey && InKey(t.primaryKey, c.name)) def += " NOT NULL";
    return def;
  }
  switch (c.type[0]) {
    case 'I':
      def += integerKey ? "INTEGER PRIMARY KEY" : "INTEGER";
      break;
    case 'N':
      def += "NUMERIC";
      break;
    case 'C':
      def += "TEXT";
      break;
    case 'D':
      // The GLOB checks only the shape, digit by digit: four digits, dash, two digits, dash, two
      // digits, a space, then hours, minutes and seconds joined by colons and nothing more, so a
      // value with fractional seconds or a T separator fails. A NULL passes, since a CHECK that
      // yields NULL does not fail.
      def += "TEXT CONSTRAINT \"invalid date for column " + qualified +
             " (expected YYYY-MM-DD HH:MM:SS)\" CHECK (" + c.name + " GLOB " +
             "'[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-5][0-9]')";
      break;
    case 'V': {
      // The size is the text after the letter, so V40 gives CHECK (length(NAME) <= 40), and
      // SQLite's length counts characters of text, not bytes. On a written table, KXCLIENT.CLIENTE
      // V60 fails past 60 characters with "value too large for column KXCLIENT.CLIENTE (maximum:
      // 60)".
      const std::string size = c.type.substr(1);
      def += "TEXT CONSTRAINT \"value too large for column " + qualified + " (maximum: " +
             size + ")\" CHECK (length(" + c.name + ") <= " + size + ")";
      break;
    }
    default:
      // Any letter outside I, N, C, D and V stops schema creation with this error before any SQL
      // for the table runs, since the whole CREATE TABLE text is built first.
      throw db::EDatabaseError("unknown column type " + c.type + " for " + qualified);
  }
  // Composite key columns land here: KXTABPR's NUMREGIAO and CODPROD become INTEGER NOT NULL, and
  // the key itself is declared after the columns.
  if (!integerKey && InKey(t.primaryKey, c.name)) def += " NOT NULL";
  return def;
}

std::string CreateTableSql(const Table& t) {
  const std::vector<Column> columns = ParseColumns(t.columns);
  // A single integer key becomes the rowid, so lookups and ordered scans on it need no index.
  const bool integerKey = std::string_view(t.primaryKey).find(',') == std::string_view::npos &&
                          *t.primaryKey != '\0';
  std::string sql = "CREATE TABLE " + std::string(t.name) + " (\n";
  bool keyInline = false;
  for (size_t i = 0; i < columns.size(); ++i) {
    // integerKey only says the key is one column; the column must also be typed I, so KXFILIAL's
    // V2 key CODIGO stays an ordinary column and goes to the trailing clause.
    const bool isKey = integerKey && columns[i].name == t.primaryKey && columns[i].type == "I";
    keyInline = keyInline || isKey;
    sql += "  " + ColumnDefinition(t, columns[i], isKey);
    // No separator after the last column; the trailing PRIMARY KEY clause brings its own leading
    // comma.
    sql += (i + 1 < columns.size()) ? ",\n" : "";
  }
  // Covers composite keys and single non-integer keys; a key naming a column absent from the list
  // also lands here and fails when SQLite runs the DDL.
  if (*t.primaryKey != '\0' && !keyInline) {
    sql += ",\n  PRIMARY KEY (" + std::string(t.primaryKey) + ")";
  }
  sql += "\n)";
  return sql;
}

// Table name, an underscore, then the column list with blanks dropped and commas turned into
// underscores: KXPRODUT with "CODSEC, CODCATEGORIA, CODSUBCATEGORIA" gives
// KXPRODUT_CODSEC_CODCATEGORIA_CODSUBCATEGORIA. Two indexes on the same column list of one table
// would share a name and make CREATE INDEX fail.
std::string IndexName(const Table& t, std::string_view columns) {
  std::string name = std::string(t.name) + "_";
  for (char ch : columns) {
    if (ch == ',') name += '_';
    else if (ch != ' ') name += ch;
  }
  return name;
}

// Seeds the rows a fresh schema needs: DUAL's single row, KXCONSUM's single counter row with every
// next number at 1, and one KXRETORNOIMPORTARVENDAS row for each entry of CatalogoRetornos. A
// failing insert throws EDatabaseError out of the loop, leaving earlier rows in place unless a
// caller's transaction undoes them.
void InsertInstallRows(sqlite3* db) {
  ExecScript(db,
             "INSERT INTO DUAL (DUMMY) VALUES ('X');"
             "INSERT INTO KXCONSUM (PROXNUMCLI, PROXNUMPED, PROXNUMTRANSVENDA, PROXNUMTRANSENT,"
             " PROXNUMNOTA, PROXNUMCAR) VALUES (1, 1, 1, 1, 1, 1);");
  // Prepared once and reused for every catalogue entry rather than prepared per row.
  Statement insert(db,
                   "INSERT INTO KXRETORNOIMPORTARVENDAS (CODRETORNO, TIPORETORNO, DESCRICAO) "
                   "VALUES (?, ?, ?)");
  for (const RetornoCatalogo& r : CatalogoRetornos()) {
    // Rewinds the statement that Run left finished so it can run again; BindAll then replaces all
    // three values.
    insert.Reset();
    insert.BindAll(r.codigo, r.tipo, r.descricao).Run();
  }
}

}  // namespace

// Creates each table followed at once by its indexes, then the install rows, which need DUAL,
// KXCONSUM and KXRETORNOIMPORTARVENDAS to exist. It opens no transaction itself, so a failure part
// way leaves the objects made so far unless the caller wraps the call; running it where these
// tables already exist fails on the first CREATE TABLE.
void CreateSchema(sqlite3* db) {
  for (const Table& t : Tables()) {
    ExecScript(db, CreateTableSql(t).c_str());
    for (const Index& index : t.indexes) {
      const std::string sql = std::string(index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                              IndexName(t, index.columns) + " ON " + t.name + " (" +
                              index.columns + ")";
      ExecScript(db, sql.c_str());
    }
  }
  InsertInstallRows(db);
}

}  // namespace kx::erp
